#include "platform/autostart.h"

#include "platform/user_folders.h"

#include <windows.h>

#include <wx/log.h>
#include <wx/msw/registry.h>

#include <vector>

namespace {

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kValueName[] = L"Tickora";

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
        // A value that is not there is as good as one removed.
        if (!on)
            return !key.Exists() || !key.HasValue(kValueName) || key.DeleteValue(kValueName);
        const wxString path = wxString::FromUTF8(ExecutablePath());
        if (path.empty() || !key.Exists())
            return false;
        return key.SetValue(kValueName, "\"" + path + "\"");
    } catch (...) {
        return false;
    }
}
