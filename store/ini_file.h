#pragma once

#include "store/file_io.h"

#include <wx/string.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// An INI file kept in memory and written back whole.
// - Values are read whole, whatever their length.
// - Section and key names compare case-insensitively (ASCII).
// - Lines we do not understand (comments, foreign keys and sections) are kept as they are.
// - Each Write rewrites the file atomically (temporary file, flushed, put in place) and only when the
//   content changes; a file changed by someone else since we last saw it is read again first.
// - A symbolic link stays a link: the write goes to its final target. A dangling link or a loop
//   counts as a missing file that cannot be written. A file the user made read-only is not changed.
// - One mutex serialises every call, so the GUI and refresh threads may share an instance.
class IniFile {
public:
    explicit IniFile(std::string path);

    // The value of section/key, or nothing when the key is missing.
    std::optional<wxString> Read(const wxString& section, const wxString& key) const;

    // Sets section/key to value and writes the file when that changed its content.
    // Returns false when the file could not be written (the value is kept in memory).
    bool Write(const wxString& section, const wxString& key, const wxString& value);

    // The whole text the file would hold (for tests and benchmarks).
    std::string Text() const;

    // Removes the temporary files a write interrupted by a crash left beside the file (only names
    // of our own pattern). Call it only while no other instance can be writing.
    static void RemoveLeftoverTempFiles(const std::string& path);

private:
    struct Line {
        std::string raw;     // the line as in the file, without its line break
        std::string section; // for a section header: its name
        std::string key;     // for a key line: its name
        size_t valueStart = 0;
        enum Kind { Other, Section, Key } kind = Other;
    };

    void LoadLocked();
    void ReloadIfChangedLocked();
    bool SaveLocked(const std::string& text);
    std::string TextLocked() const;
    static Line ParseLine(const std::string& raw);

    std::string path_;
    std::vector<Line> lines_;
    bool endsWithNewline_ = true;
    // What we last read or wrote, to notice changes by other programs.
    FileStamp seen_;
    mutable std::mutex mutex_;
};
