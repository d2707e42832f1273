#include "platform/autostart.h"

#include "platform/desktop_entry.h"
#include "platform/user_folders.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string AutostartFolder() {
    return ConfigFolder() + "/autostart";
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Temporary file in the same folder, flushed, then renamed over the entry: a session starting
// meanwhile sees the old entry or the new one, never half of one.
bool WriteFileAtomically(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string AutostartEntryPath() {
    return AutostartFolder() + "/Tickora.desktop";
}

bool SetAutoRun(bool on) {
    if (!on) {
        // An entry that is not there (nor its folder) is as good as one removed.
        return ::unlink(AutostartEntryPath().c_str()) == 0 || errno == ENOENT || errno == ENOTDIR;
    }
    const auto text = AutostartEntryText(ExecutablePath());
    if (!text)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(AutostartFolder(), ec);
    if (ec)
        return false;
    return WriteFileAtomically(AutostartEntryPath(), *text);
}
