#include "ini_file.h"

#include "base/gbk_decode.h"
#include "store/file_io.h"

#include <algorithm>

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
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

// Values are written as UTF-8. A file written by the profile functions of Windows holds its few
// non-ASCII texts (proxy names) in the ANSI code page, GBK on Chinese systems: bytes that are not
// valid UTF-8 are read as GBK.
wxString ValueText(const std::string& bytes) {
    if (bytes.empty())
        return wxString();
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!text.empty())
        return text;
    return DecodeGbk(bytes.data(), bytes.size());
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

void IniFile::LoadLocked() {
    lines_.clear();
    endsWithNewline_ = true;
    std::string text;
    seen_ = StampOfFile(path_);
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
    if (!(StampOfFile(path_) == seen_))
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
            return ValueText(Trim(line.raw.substr(line.valueStart)));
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
    if (target.empty() || !ReplaceFileAtomically(target, text))
        return false;
    seen_ = StampOfFile(path_);
    return true;
}
