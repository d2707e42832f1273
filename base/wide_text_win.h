#pragma once

// Windows only (included by the *_win.cpp files): the program keeps paths and texts as UTF-8; the
// W functions of Windows take UTF-16. Invalid UTF-8 becomes U+FFFD rather than an empty text.

#include <windows.h>

#include <string>

inline std::wstring WideFromUtf8(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring wide(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

inline std::string Utf8FromWide(const wchar_t* wide, size_t length) {
    if (length == 0)
        return {};
    const int size = static_cast<int>(length);
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string utf8(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

inline std::string Utf8FromWide(const std::wstring& wide) {
    return Utf8FromWide(wide.data(), wide.size());
}
