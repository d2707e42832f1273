// ReplaceFileAtomically when the system's calls fail as they do while a scanner holds the new file:
// the new text reaches the file whenever it can, the temporary file never goes while it is the
// only copy, and it never stays beside an intact file.
#include "win_test_support.h"

#include "store/file_io.h"
#include "store/file_io_win.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kAlways = -1;
int moveFailures = 0;    // moves refused before the system's call is let through; kAlways: all
int deleteFailures = 0;  // the same for deletions
int replaceFailures = 0; // the same for HeldAMoment

// A step refused as for a file another program holds open.
template <class Call> BOOL Held(int& failures, Call call) {
    if (failures == kAlways || failures-- > 0) {
        ::SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    return call();
}

BOOL WINAPI Move(LPCWSTR from, LPCWSTR to, DWORD flags) {
    return Held(moveFailures, [&] { return ::MoveFileExW(from, to, flags); });
}
BOOL WINAPI Delete(LPCWSTR path) {
    return Held(deleteFailures, [&] { return ::DeleteFileW(path); });
}

// What ReplaceFileW leaves, without a backup name, for each way it fails.
BOOL WINAPI FileGone(LPCWSTR replaced, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    ::DeleteFileW(replaced);
    ::SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return FALSE;
}
BOOL WINAPI FileMovedAside(LPCWSTR replaced, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    ::MoveFileW(replaced, (std::wstring(replaced) + L".aside").c_str());
    ::SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    return FALSE;
}
BOOL WINAPI NothingMoved(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    ::SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
    return FALSE;
}
BOOL WINAPI HeldAMoment(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                        LPVOID reserved) {
    return Held(replaceFailures,
                [&] { return ::ReplaceFileW(replaced, replacement, backup, flags, exclude, reserved); });
}

TEST(FileReplaceWin, FailedReplaceKeepsTheOnlyCopyAndNothingElse) {
    using Replace = decltype(FileReplaceCalls::replaceFile);
    const struct {
        const char* name;
        Replace replace;
        int moveFailures, deleteFailures;
        bool result;
        std::optional<std::string> file, temp; // the contents afterwards; nullopt: not there
    } cases[] = {
        {"file gone, new file under its temporary name", FileGone, 0, 0, true, "new", std::nullopt},
        {"file moved aside", FileMovedAside, 0, 0, true, "new", std::nullopt},
        {"file gone, new file held a moment", FileGone, 3, 0, true, "new", std::nullopt},
        {"file gone, new file held throughout", FileGone, kAlways, 0, false, std::nullopt, "new"},
        {"file intact", NothingMoved, 0, 0, false, "old", std::nullopt},
        {"file intact, new file held a moment", NothingMoved, 0, 3, false, "old", std::nullopt},
        {"new file held a moment before the replace", HeldAMoment, 0, 0, true, "new", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("Tickora.ini", "old");
        moveFailures = c.moveFailures;
        deleteFailures = c.deleteFailures;
        replaceFailures = 3;
        const FileReplaceCalls previous = SetFileReplaceCalls({c.replace, Move, Delete});
        const bool result = ReplaceFileAtomically(folder.File("Tickora.ini"), "new");
        SetFileReplaceCalls(previous);

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(folder.Exists("Tickora.ini") ? std::optional(folder.Read("Tickora.ini")) : std::nullopt,
                  c.file);
        std::optional<std::string> temp;
        for (const std::string& name : folder.List()) {
            if (IsTempNameOf(name, "Tickora.ini")) {
                EXPECT_FALSE(temp.has_value()) << "a second temporary file " << name;
                temp = folder.Read(name);
            }
        }
        EXPECT_EQ(temp, c.temp);
    }
}

} // namespace
