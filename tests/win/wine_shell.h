#pragma once

// Running Linux programs from a Windows test under Wine. Wine starts a Unix program when asked
// to, though without a process handle to wait on or stop: a shell starts it and notes its process
// id, another shell stops it.

#include "base/wide_text_win.h"

#include <windows.h>

#include <string>

// The Unix path of a Windows path, as Wine maps it; empty outside Wine.
inline std::string UnixPath(const std::string& windowsPath) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!toUnix)
        return {};
    char* unixPath = toUnix(WideFromUtf8(windowsPath).c_str());
    if (!unixPath)
        return {};
    std::string path(unixPath);
    HeapFree(GetProcessHeap(), 0, unixPath);
    return path;
}

// Runs "/bin/sh -c script" and waits for the shell to finish.
inline bool RunShell(const std::string& script) {
    std::wstring command = L"/bin/sh -c \"" + WideFromUtf8(script) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    if (process.hProcess) {
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    return true;
}
