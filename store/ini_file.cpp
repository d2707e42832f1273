#include "ini_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string Utf8(const wxString& s) {
    const wxScopedCharBuffer buf = s.utf8_str();
    return std::string(buf.data(), buf.length());
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    out.clear();
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The file a write replaces: the path itself, or the final target when the path is a symbolic
// link (settings kept in a dotfiles folder stay linked). Empty when a link leads nowhere (dangling
// or a loop): such a file counts as missing and is never replaced by a plain file.
std::string WriteTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string target(real);
    std::free(real);
    struct stat targetStat {};
    if (::stat(target.c_str(), &targetStat) != 0 || !S_ISREG(targetStat.st_mode))
        return {};
    return target;
}

// Whether the user may change the file. Renaming over it needs only the folder's permission, so a
// file the user made read-only must be refused here. The mode bits decide even for root, for whom
// access() allows everything.
bool MayChange(const std::string& path, const struct stat& st) {
    const mode_t bit = st.st_uid == ::geteuid() ? S_IWUSR : st.st_gid == ::getegid() ? S_IWGRP : S_IWOTH;
    return (st.st_mode & bit) != 0 && ::access(path.c_str(), W_OK) == 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, std::max<size_t>(slash, 1));
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name mkstemp gives for our pattern: the file's name, ".tmp-" and six letters or digits.
bool IsOurTempName(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + ".tmp-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void RemoveTempFilesBeside(const std::string& path) {
    const std::string folder = FolderOf(path), name = NameOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsOurTempName(entry->d_name, name))
            continue;
        const std::string full = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(full.c_str());
    }
    ::closedir(dir);
}

} // namespace

void IniFile::RemoveLeftoverTempFiles(const std::string& path) {
    RemoveTempFilesBeside(path);
    const std::string target = WriteTarget(path);
    if (!target.empty() && target != path)
        RemoveTempFilesBeside(target);
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::lock_guard<std::mutex> lock(mutex_);
    LoadLocked();
}

IniFile::Line IniFile::ParseLine(const std::string& raw) {
    Line line;
    line.raw = raw;
    std::string t = Trim(raw);
    if (t.empty() || t[0] == ';' || t[0] == '#')
        return line;
    if (t[0] == '[') {
        size_t close = t.find(']');
        if (close != std::string::npos) {
            line.kind = Line::Section;
            line.section = Trim(t.substr(1, close - 1));
        }
        return line;
    }
    size_t eq = raw.find('=');
    if (eq == std::string::npos)
        return line;
    line.kind = Line::Key;
    line.key = Trim(raw.substr(0, eq));
    line.valueStart = eq + 1;
    return line;
}

IniFile::Stamp IniFile::StampOfFile() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0)
        return {};
    return {static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<long long>(st.st_ino)};
}

void IniFile::LoadLocked() {
    lines_.clear();
    endsWithNewline_ = true;
    std::string text;
    seen_ = StampOfFile();
    if (!ReadWholeFile(path_, text))
        return;
    // A byte-order mark written by another editor is not part of the first line.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) {
            lines_.push_back(ParseLine(text.substr(pos)));
            endsWithNewline_ = false;
            break;
        }
        std::string raw = text.substr(pos, nl - pos);
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        lines_.push_back(ParseLine(raw));
        pos = nl + 1;
    }
}

void IniFile::ReloadIfChangedLocked() {
    if (!(StampOfFile() == seen_))
        LoadLocked();
}

std::optional<wxString> IniFile::Read(const wxString& section, const wxString& key) const {
    const std::string s = Utf8(section), k = Utf8(key);
    std::lock_guard<std::mutex> lock(mutex_);
    bool inSection = false;
    for (const Line& line : lines_) {
        if (line.kind == Line::Section)
            inSection = SameName(line.section, s);
        else if (inSection && line.kind == Line::Key && SameName(line.key, k))
            return wxString::FromUTF8(Trim(line.raw.substr(line.valueStart)));
    }
    return std::nullopt;
}

bool IniFile::Write(const wxString& section, const wxString& key, const wxString& value) {
    const std::string s = Utf8(section), k = Utf8(key);
    std::string v = Utf8(value);
    // A line break inside a value would start a new line in the file.
    for (char& c : v)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::lock_guard<std::mutex> lock(mutex_);
    ReloadIfChangedLocked();
    const std::string before = TextLocked();

    size_t sectionAt = lines_.size();
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Section && SameName(lines_[i].section, s)) {
            sectionAt = i;
            break;
        }
    if (sectionAt == lines_.size()) {
        lines_.push_back(ParseLine("[" + s + "]"));
        lines_.push_back(ParseLine(k + "=" + v));
    } else {
        size_t end = sectionAt + 1;
        size_t lastKey = sectionAt;
        bool done = false;
        for (; end < lines_.size() && lines_[end].kind != Line::Section; ++end) {
            if (lines_[end].kind != Line::Key)
                continue;
            if (SameName(lines_[end].key, k)) {
                lines_[end] = ParseLine(lines_[end].key + "=" + v);
                done = true;
                break;
            }
            lastKey = end;
        }
        if (!done)
            lines_.insert(lines_.begin() + static_cast<long>(lastKey + 1), ParseLine(k + "=" + v));
    }
    const std::string after = TextLocked();
    if (after == before)
        return true;
    return SaveLocked(after);
}

std::string IniFile::TextLocked() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].raw;
        if (i + 1 < lines_.size() || endsWithNewline_)
            out += '\n';
    }
    return out;
}

std::string IniFile::Text() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return TextLocked();
}

bool IniFile::SaveLocked(const std::string& text) {
    const std::string target = WriteTarget(path_);
    if (target.empty())
        return false;
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(target.c_str(), &st) == 0) {
        if (!MayChange(target, st))
            return false;
        mode = st.st_mode & 07777;
    }
    // Temporary file in the same folder as the file it replaces, flushed to disk, then renamed
    // over it: a crash leaves either the old or the new file, never a half-written one.
    std::string tmp = target + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, mode);
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    seen_ = StampOfFile();
    return true;
}
