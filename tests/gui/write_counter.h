/*
 * Counts how many times a named file in a folder is replaced or written, from the moment the
 * counter is made, by watching the folder's file-name events. On Windows an overlapped
 * ReadDirectoryChangesW is kept armed; each Writes call polls it without blocking, tallies
 * matching records and re-arms. On other systems a non-blocking inotify watch is drained on each
 * Writes call. The tally in writes_ accumulates across calls, so each call returns the total since
 * construction.
 */
#pragma once

// Counts the times a file in a folder is replaced (each settings write renames a new file into
// place) or written and closed, from the moment the counter is made.

#include <string>

#ifdef _WIN32
#include "base/wide_text_win.h"

#include <windows.h>

class WriteCounter {
public:
    // Backup semantics are needed to open a folder handle; the manual-reset event starts
    // unsignalled, and the first Listen arms the watch so changes from now on are recorded.
    explicit WriteCounter(const std::string& folder) {
        dir_ = CreateFileW(WideFromUtf8(folder).c_str(), FILE_LIST_DIRECTORY,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        overlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        Listen();
    }
    // CancelIo alone does not stop the kernel writing into buffer_ and overlapped_; the blocking
    // GetOverlappedResult waits for the cancelled read to finish before those members go away.
    ~WriteCounter() {
        CancelIo(dir_);
        DWORD ignored = 0;
        GetOverlappedResult(dir_, &overlapped_, &ignored, TRUE);
        CloseHandle(overlapped_.hEvent);
        CloseHandle(dir_);
    }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    int Writes(const char* name = "Tickora.ini") {
        const std::wstring wanted = WideFromUtf8(name);
        DWORD bytes = 0;
        // With FALSE the call returns at once and succeeds only if the read has completed, so the
        // loop handles each finished read and stops as soon as one is still pending.
        while (GetOverlappedResult(dir_, &overlapped_, &bytes, FALSE) && bytes > 0) {
            for (auto* p = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer_);;
                 p = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(reinterpret_cast<const char*>(p) +
                                                                      p->NextEntryOffset)) {
                // FileNameLength counts bytes and the name has no terminating NUL, hence the
                // division.
                const std::wstring file(p->FileName, p->FileNameLength / sizeof(wchar_t));
                // A save that writes a temporary file and renames it onto the watched name counts
                // once here; the temporary file's own ADDED record carries another name and is not
                // counted.
                if (file == wanted &&
                    (p->Action == FILE_ACTION_RENAMED_NEW_NAME || p->Action == FILE_ACTION_ADDED))
                    ++writes_;
                if (!p->NextEntryOffset)
                    break;
            }
            Listen();
        }
        return writes_;
    }

private:
    void Listen() {
        // The event is reset first so that it signals only the completion of the read armed next.
        ResetEvent(overlapped_.hEvent);
        ReadDirectoryChangesW(dir_, buffer_, sizeof buffer_, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME, nullptr,
                              &overlapped_, nullptr);
    }

    HANDLE dir_ = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped_{};
    // Aligned because the records are read in place through FILE_NOTIFY_INFORMATION pointers.
    alignas(DWORD) char buffer_[8192];
    int writes_ = 0;
};
#else
#include <sys/inotify.h>
#include <unistd.h>

class WriteCounter {
public:
    explicit WriteCounter(const std::string& folder) {
        // IN_NONBLOCK makes read return -1 once the queue is empty, which ends the drain in Writes
        // instead of blocking.
        fd_ = inotify_init1(IN_NONBLOCK);
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteCounter() { close(fd_); }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    int Writes(const char* name = "Tickora.ini") {
        alignas(inotify_event) char buf[8192];
        for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->len && std::string(e->name) == name)
                    ++writes_;
                // Each record is its header plus len bytes of padded name; records with len 0
                // carry no name and are skipped.
                p += sizeof(inotify_event) + e->len;
            }
        return writes_;
    }

private:
    int fd_ = -1;
    int writes_ = 0;
};
#endif
