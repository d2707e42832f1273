#include "store/file_io.h"

// The parts of the file calls that are the same on every platform.

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::FILE* f = OpenFileForReading(path);
    if (!f)
        return false;
    char buf[65536];
    std::size_t n;
    out.clear();
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return true;
}
