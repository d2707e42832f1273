// The user's folders on Windows: the shell's known folders and the program's own folder.
#include "win_test_support.h"

#include "platform/user_folders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string ModulePath() {
    std::vector<wchar_t> buf(32768);
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    return Utf8FromWide(buf.data(), n);
}

TEST(UserFoldersWin, KnownFoldersAndTheProgramsFolder) {
    const std::string exe = ExecutableFolder();
    EXPECT_EQ(ModulePath().rfind(exe + "\\", 0), 0u) << exe;
    for (const std::string& folder : {HomeFolder(), ConfigFolder(), DocumentsFolder(), exe}) {
        EXPECT_FALSE(folder.empty());
        EXPECT_NE(folder.back(), '\\') << folder;
        EXPECT_NE(GetFileAttributesW(WideFromUtf8(folder).c_str()), INVALID_FILE_ATTRIBUTES) << folder;
    }
    // The roaming application data lie inside the profile.
    EXPECT_EQ(ConfigFolder().rfind(HomeFolder() + "\\", 0), 0u) << ConfigFolder();
}

} // namespace
