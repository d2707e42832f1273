#pragma once

// A private temporary folder for the Windows tests, optionally with a Chinese name (as a Chinese
// user name puts one in every profile path).

#include "base/wide_text_win.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A fresh folder under the temporary folder, removed afterwards. Paths are UTF-8 with '\'.
class TempFolder {
public:
    explicit TempFolder(const std::string& nameUtf8 = "tickora-test") {
        wchar_t base[MAX_PATH + 1];
        const DWORD n = ::GetTempPathW(MAX_PATH + 1, base);
        std::string root = Utf8FromWide(base, n);
        if (!root.empty() && root.back() != '\\')
            root += '\\';
        for (unsigned i = ::GetTickCount() % 100000;; ++i) {
            path_ = root + nameUtf8 + "-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(i);
            if (::CreateDirectoryW(WideFromUtf8(path_).c_str(), nullptr))
                break;
            if (::GetLastError() != ERROR_ALREADY_EXISTS)
                std::abort();
        }
    }
    ~TempFolder() { RemoveTree(L"\\\\?\\" + WideFromUtf8(path_)); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // name may use '/' between folders.
    std::string File(const std::string& name) const {
        std::string file = path_ + "\\" + name;
        for (char& c : file)
            if (c == '/')
                c = '\\';
        return file;
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(Fs(File(name)).parent_path());
        std::ofstream(Fs(File(name)), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Fs(File(name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const {
        return ::GetFileAttributesW(WideFromUtf8(File(name)).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Names of the entries of a folder (UTF-8).
    std::vector<std::string> List(const std::string& folder = "") const {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(Fs(folder.empty() ? path_ : File(folder))))
            names.push_back(Utf8FromWide(entry.path().filename().wstring()));
        return names;
    }

    static std::filesystem::path Fs(const std::string& utf8) {
        return std::filesystem::path(WideFromUtf8(utf8));
    }

private:
    // Removes a folder with everything in it, read-only files and paths beyond MAX_PATH included
    // (path has the "\\?\" prefix).
    static void RemoveTree(const std::wstring& path) {
        WIN32_FIND_DATAW entry{};
        const HANDLE find = ::FindFirstFileW((path + L"\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring full = path + L"\\" + name;
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                    !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                    RemoveTree(full);
                } else {
                    ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                    ::DeleteFileW(full.c_str());
                }
            } while (::FindNextFileW(find, &entry));
            ::FindClose(find);
        }
        ::RemoveDirectoryW(path.c_str());
    }

    std::string path_;
};
