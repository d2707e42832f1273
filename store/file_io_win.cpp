#include "store/file_io_win.h"
#include "store/file_io.h"

#include "base/wide_text_win.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileReplaceCalls replaceCalls;

// A scanner or indexer that opened the new file a moment ago holds it for a short while: a step
// refused for that is tried again, a bounded number of times (a second at most).
constexpr int kTries = 20;
constexpr DWORD kTryPauseMs = 50;

template <class Step> bool WithRetries(Step step) {
    for (int attempt = 1;; ++attempt) {
        if (step())
            return true;
        const DWORD error = ::GetLastError();
        if (attempt == kTries || (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION &&
                                  error != ERROR_ACCESS_DENIED))
            return false;
        ::Sleep(kTryPauseMs);
    }
}

size_t LastSeparator(const std::string& path) {
    return path.find_last_of("\\/");
}

// The folder part of a path; "C:\" stays whole, a bare name lies in the current folder.
std::string FolderOf(const std::string& path) {
    const size_t at = LastSeparator(path);
    if (at == std::string::npos)
        return ".";
    if (at == 0 || path[at - 1] == ':')
        return path.substr(0, at + 1);
    return path.substr(0, at);
}

std::string NameOf(const std::string& path) {
    const size_t at = LastSeparator(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The wide path for the W functions. A long absolute path gets the "\\?\" prefix that lifts the
// limit of MAX_PATH characters (it also turns off the rewriting of '/', so those become '\').
std::wstring OsPath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    if (wide.size() < MAX_PATH - 12 || wide.compare(0, 4, L"\\\\?\\") == 0)
        return wide;
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    if (wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\')
        return L"\\\\?\\" + wide;
    if (wide.compare(0, 2, L"\\\\") == 0)
        return L"\\\\?\\UNC\\" + wide.substr(2);
    return wide;
}

DWORD AttributesOf(const std::string& path) {
    return ::GetFileAttributesW(OsPath(path).c_str());
}

bool WriteAll(HANDLE file, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!::WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            return false;
        p += written;
        left -= written;
    }
    return true;
}

// Six letters or digits for a temporary file's name. CREATE_NEW refuses a name that exists, so
// these need to differ only most of the time.
std::string TempSuffix() {
    static std::atomic<unsigned long long> counter{0};
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    unsigned long long x = static_cast<unsigned long long>(now.QuadPart) ^
                           (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^
                           (++counter * 0x9E3779B97F4A7C15ull);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += kChars[x % 62];
        x /= 62;
    }
    return suffix;
}

// A new, empty temporary file beside path, open for writing; INVALID_HANDLE_VALUE when none can be
// made.
HANDLE CreateTempFile(const std::string& path, std::wstring& tmp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = OsPath(path + ".tmp-" + TempSuffix());
        const HANDLE file =
            ::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    return INVALID_HANDLE_VALUE;
}

// Puts the written temporary file in the file's place. ReplaceFileW keeps the replaced file's
// attributes and security; when it cannot finish, the file may be gone already: without a backup
// name, ERROR_UNABLE_TO_MOVE_REPLACEMENT leaves it deleted and ERROR_UNABLE_TO_MOVE_REPLACEMENT_2
// under another name, the new file under its temporary name in both. The new file is then moved
// into place, as it is for a file that does not exist (or went away meanwhile).
bool PutInPlace(const std::wstring& target, const std::wstring& tmp, bool exists) {
    if (exists) {
        if (WithRetries([&] {
                return replaceCalls.replaceFile(target.c_str(), tmp.c_str(), nullptr,
                                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
            }))
            return true;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
            error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            return false;
    }
    return WithRetries([&] {
        return replaceCalls.moveFile(tmp.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
}

} // namespace

FileStamp StampOfFile(const std::string& path) {
    // No access asked: the file's information can be read even while another program writes it.
    const HANDLE file = ::CreateFileW(OsPath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(file, &info);
    ::CloseHandle(file);
    if (!ok)
        return {};
    const auto join = [](DWORD high, DWORD low) {
        return static_cast<long long>((static_cast<unsigned long long>(high) << 32) | low);
    };
    return {join(info.nFileSizeHigh, info.nFileSizeLow),
            join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime),
            join(info.nFileIndexHigh, info.nFileIndexLow)};
}

std::FILE* OpenFileForReading(const std::string& path) {
    return ::_wfopen(OsPath(path).c_str(), L"rb");
}

// A symbolic link (a reparse point) is followed to the file it finally names.
std::string WriteTarget(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE file = ::CreateFileW(OsPath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::wstring final;
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD size = ::GetFinalPathNameByHandleW(file, nullptr, 0, flags);
    if (size > 0) {
        final.resize(size);
        const DWORD n = ::GetFinalPathNameByHandleW(file, final.data(), size, flags);
        final.resize(n < size ? n : 0);
    }
    ::CloseHandle(file);
    if (final.compare(0, 8, L"\\\\?\\UNC\\") == 0)
        final = L"\\" + final.substr(7);
    else if (final.compare(0, 4, L"\\\\?\\") == 0)
        final = final.substr(4);
    const std::string target = Utf8FromWide(final);
    if (target.empty() || !IsRegularFile(target))
        return {};
    return target;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& text) {
    const std::wstring target = OsPath(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;
    std::wstring tmp;
    const HANDLE file = CreateTempFile(path, tmp);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool written = WriteAll(file, text) && ::FlushFileBuffers(file);
    written = ::CloseHandle(file) && written;
    if (written && PutInPlace(target, tmp, exists))
        return true;
    // The temporary file goes, unless it is all that is left of the file: written whole while the
    // file itself is missing.
    if (!written || ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        WithRetries([&] { return replaceCalls.deleteFile(tmp.c_str()); });
    return false;
}

FileReplaceCalls SetFileReplaceCalls(const FileReplaceCalls& calls) {
    const FileReplaceCalls previous = replaceCalls;
    replaceCalls = calls;
    return previous;
}

void RemoveTempFilesBeside(const std::string& path) {
    const std::string folder = FolderOf(path), name = NameOf(path);
    WIN32_FIND_DATAW entry{};
    const HANDLE find = ::FindFirstFileW(OsPath(JoinPath(folder, "*")).c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::string entryName = Utf8FromWide(entry.cFileName, wcslen(entry.cFileName));
        if (IsTempNameOf(entryName, name))
            ::DeleteFileW(OsPath(JoinPath(folder, entryName)).c_str());
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

bool IsRegularFile(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Every parent is tried in turn; the ones that exist (a drive, a share) simply refuse.
bool MakeFolders(const std::string& path) {
    if (IsFolder(path))
        return true;
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '\\' || path[i] == '/')
            ::CreateDirectoryW(OsPath(path.substr(0, i)).c_str(), nullptr);
    ::CreateDirectoryW(OsPath(path).c_str(), nullptr);
    return IsFolder(path);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    const char last = folder.back();
    return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}
