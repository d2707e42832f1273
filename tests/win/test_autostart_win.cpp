// Starting with Windows: the Run key value.
#include "win_test_support.h"

#include "platform/autostart.h"

#include <gtest/gtest.h>

#include <sddl.h>
#include <wx/log.h>
#include <wx/msw/registry.h>

#include <string>
#include <vector>

namespace {

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The user's own "Tickora" value, put back when the test ends.
class SavedRunValue {
public:
    SavedRunValue() {
        wxLogNull quiet;
        wxRegKey key(wxRegKey::HKCU, kRunKey);
        had_ = key.Exists() && key.HasValue("Tickora") && key.QueryValue("Tickora", value_);
    }
    ~SavedRunValue() {
        wxLogNull quiet;
        wxRegKey key(wxRegKey::HKCU, kRunKey);
        if (had_)
            key.SetValue("Tickora", value_);
        else if (key.Exists() && key.HasValue("Tickora"))
            key.DeleteValue("Tickora");
    }

private:
    bool had_ = false;
    wxString value_;
};

std::optional<wxString> RunValue() {
    wxLogNull quiet;
    wxRegKey key(wxRegKey::HKCU, kRunKey);
    wxString value;
    if (!key.Exists() || !key.HasValue("Tickora") || !key.QueryValue("Tickora", value))
        return std::nullopt;
    return value;
}

std::string ModulePath() {
    std::vector<wchar_t> buf(32768);
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    return Utf8FromWide(buf.data(), n);
}

TEST(AutostartWin, RunKeyValueWrittenAndRemoved) {
    SavedRunValue saved;
    EXPECT_EQ(AutostartEntryPath(),
              "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Tickora");
    {
        wxLogNull quiet;
        wxRegKey key(wxRegKey::HKCU, kRunKey);
        ASSERT_TRUE(key.Create(true));
    }
    ASSERT_TRUE(SetAutoRun(true));
    EXPECT_EQ(RunValue().value_or("?"), "\"" + wxString::FromUTF8(ModulePath()) + "\"");
    ASSERT_TRUE(SetAutoRun(true)); // again: the same value
    EXPECT_EQ(RunValue().value_or("?"), "\"" + wxString::FromUTF8(ModulePath()) + "\"");
    EXPECT_TRUE(SetAutoRun(false));
    EXPECT_FALSE(RunValue().has_value());
    EXPECT_TRUE(SetAutoRun(false)); // nothing to remove is no failure
}

// HKEY_CURRENT_USER of this process mapped to a scratch key for one test, holding a Run key whose
// values may be read but not changed (and the "Tickora" value when present); put back and removed
// afterwards.
class LockedRunKey {
public:
    explicit LockedRunKey(bool present) {
        RegCreateKeyExW(HKEY_CURRENT_USER, scratch_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_,
                        nullptr);
        RegCreateKeyExW(root_, kRunKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &run_, nullptr);
        if (present) {
            const wchar_t value[] = L"\"C:\\Tickora\\tickora.exe\"";
            RegSetValueExW(run_, L"Tickora", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
        }
        SetAccess(L"D:P(A;;KR;;;WD)"); // everyone may read, nobody may write
        RegOverridePredefKey(HKEY_CURRENT_USER, root_);
    }
    ~LockedRunKey() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        SetAccess(L"D:(A;;KA;;;WD)"); // the handle opened before the lock may still change it
        RegCloseKey(run_);
        RegCloseKey(root_);
        RegDeleteTreeW(HKEY_CURRENT_USER, scratch_.c_str());
    }
    LockedRunKey(const LockedRunKey&) = delete;
    LockedRunKey& operator=(const LockedRunKey&) = delete;

    // Whether the Run key, as the program sees it, refuses changes.
    bool Holds() const {
        HKEY key = nullptr;
        const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key);
        if (status == ERROR_SUCCESS)
            RegCloseKey(key);
        return status == ERROR_ACCESS_DENIED;
    }

private:
    void SetAccess(const wchar_t* sddl) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                                 nullptr)) {
            RegSetKeySecurity(run_, DACL_SECURITY_INFORMATION, descriptor);
            LocalFree(descriptor);
        }
    }

    const std::wstring scratch_ = L"Software\\TickoraTest-" + std::to_wstring(GetCurrentProcessId());
    HKEY root_ = nullptr, run_ = nullptr;
};

TEST(AutostartWin, RunValueThatCannotBeRemovedFails) {
    SavedRunValue saved;
    for (const bool present : {true, false}) {
        LockedRunKey locked(present);
        ASSERT_TRUE(locked.Holds());
        EXPECT_EQ(SetAutoRun(false), !present) << present; // nothing to remove is no failure
        EXPECT_EQ(RunValue().has_value(), present) << present;
    }
}

} // namespace
