#pragma once

// Windows only: the calls ReplaceFileAtomically makes to put its temporary file in the file's place
// or to remove it, replaceable by tests (a scanner that holds a new file makes them fail in ways a
// test cannot bring about with real files).

#include <windows.h>

struct FileReplaceCalls {
    BOOL(WINAPI* replaceFile)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) = &::ReplaceFileW;
    BOOL(WINAPI* moveFile)(LPCWSTR, LPCWSTR, DWORD) = &::MoveFileExW;
    BOOL(WINAPI* deleteFile)(LPCWSTR) = &::DeleteFileW;
};

// Installs calls (the default-made struct: the system's) and returns the ones installed before.
// Only while no file is being written.
FileReplaceCalls SetFileReplaceCalls(const FileReplaceCalls& calls);
