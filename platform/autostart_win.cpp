#include "platform/autostart.h"

#include <windows.h>

#include <wx/log.h>
#include <wx/msw/registry.h>

#include <vector>

namespace {

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kValueName[] = L"Tickora";

// The full path of the running program, of any length; empty when it cannot be read.
wxString ExecutablePath() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return {};
        if (n < buf.size())
            return wxString(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

} // namespace

std::string AutostartEntryPath() {
    return wxString::Format(L"HKEY_CURRENT_USER\\%s\\%s", kRunKey, kValueName).utf8_string();
}

bool SetAutoRun(bool on) {
    try {
        // wxRegKey reports failures through the log, which would show a message box: the result
        // is all the caller needs.
        wxLogNull quiet;
        wxRegKey key(wxRegKey::HKCU, kRunKey);
        if (!on) {
            if (key.Exists() && key.HasValue(kValueName))
                key.DeleteValue(kValueName);
            return true;
        }
        const wxString path = ExecutablePath();
        if (path.empty() || !key.Exists())
            return false;
        return key.SetValue(kValueName, "\"" + path + "\"");
    } catch (...) {
        return false;
    }
}
