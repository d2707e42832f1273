// Starting with Windows: the Run key value.
#include "win_test_support.h"

#include "platform/autostart.h"

#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/msw/registry.h>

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

} // namespace
