#pragma once

// The file-system calls behind IniFile and the settings path, one implementation per platform
// (file_io_linux.cpp, file_io_win.cpp). Paths are UTF-8 text; Windows converts them to wide text at
// every call, so folders with Chinese names work.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

// Size, modification time and file identity; all -1 when the file does not exist. Two stamps that
// differ mean that someone else changed the file.
struct FileStamp {
    long long size = -1, mtime = -1, id = -1;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOfFile(const std::string& path);

// The file opened for reading bytes (Windows: by its wide path); null when it cannot be opened.
std::FILE* OpenFileForReading(const std::string& path);
// The file's bytes; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

// The file a write replaces: the path itself, or the final target when the path is a symbolic
// link. Empty when a link leads nowhere (dangling or a loop): such a file counts as missing and is
// never replaced by a plain file.
std::string WriteTarget(const std::string& path);

// Replaces the file's content in one step: a temporary file in the same folder (named by
// IsTempNameOf's pattern) is written, flushed to disk and put in the file's place, so a crash leaves
// the old file or the new one, never half of one. A file the user made read-only is not changed.
// False when nothing was replaced; the temporary file is then removed, unless it is the only copy
// left (Windows: a replace that failed after the old file had gone).
bool ReplaceFileAtomically(const std::string& path, const std::string& text);

// Temporary files of ReplaceFileAtomically are named after the file they replace: its name, ".tmp-"
// and six letters or digits.
inline bool IsTempNameOf(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + ".tmp-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Removes the temporary files a write interrupted by a crash left beside the file: plain files
// only, never a folder or a link that happens to match.
void RemoveTempFilesBeside(const std::string& path);

bool IsRegularFile(const std::string& path);
bool IsFolder(const std::string& path);
// Creates the folder and any missing parents; true when the folder exists afterwards.
bool MakeFolders(const std::string& path);
// folder and name joined with the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);
