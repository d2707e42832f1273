#include "platform/user_folders.h"

#include "base/wide_text_win.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

namespace {

// The known folder's path, or "" when the shell has none for this user.
std::string KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path)
        folder = Utf8FromWide(path, wcslen(path));
    ::CoTaskMemFree(path);
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

// The full path of the running program, of any length.
std::wstring ModulePath() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return {};
        if (n < buf.size())
            return std::wstring(buf.data(), n);
        buf.resize(buf.size() * 2); // cut off: try a larger buffer
    }
}

} // namespace

std::string HomeFolder() {
    std::string home = KnownFolder(FOLDERID_Profile);
    if (home.empty()) {
        const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
        if (profile && *profile)
            home = Utf8FromWide(profile, wcslen(profile));
    }
    return home.empty() ? std::string(".") : home;
}

std::string ConfigFolder() {
    const std::string roaming = KnownFolder(FOLDERID_RoamingAppData);
    return roaming.empty() ? HomeFolder() + "\\AppData\\Roaming" : roaming;
}

// Empty when the user has no documents folder: the settings file then stays beside the program.
std::string DocumentsFolder() {
    return KnownFolder(FOLDERID_Documents);
}

std::string ExecutablePath() {
    return Utf8FromWide(ModulePath());
}

std::string ExecutableFolder() {
    const std::wstring path = ModulePath();
    const size_t at = path.find_last_of(L"\\/");
    if (at == std::wstring::npos)
        return ".";
    // "C:\Tickora.exe" lies in "C:\", not in "C:".
    if (at > 0 && path[at - 1] == L':')
        return Utf8FromWide(path.substr(0, at + 1));
    return Utf8FromWide(path.substr(0, at));
}
