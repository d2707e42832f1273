#include "platform/autostart.h"

#include "platform/desktop_entry.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SelfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

TEST(Autostart, OnWritesTheEntryOfThisProgramAndOffRemovesIt) {
    TempHome home; // no autostart folder yet
    const std::string entry = home.File(".config/autostart/Tickora.desktop");
    EXPECT_EQ(AutostartEntryPath(), entry);

    ASSERT_TRUE(SetAutoRun(true));
    EXPECT_EQ(home.Read(".config/autostart/Tickora.desktop"), *AutostartEntryText(SelfPath()));
    struct stat st {};
    ASSERT_EQ(::stat(entry.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // Nothing left behind from the atomic write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.File(".config/autostart")), {}), 1);

    EXPECT_TRUE(SetAutoRun(false));
    EXPECT_FALSE(Exists(entry));
    EXPECT_TRUE(SetAutoRun(false)); // nothing to remove is no failure
}

TEST(Autostart, FollowsXdgConfigHomeAndDefaultsToDotConfig) {
    TempHome home;
    setenv("XDG_CONFIG_HOME", home.File("elsewhere").c_str(), 1);
    EXPECT_EQ(AutostartEntryPath(), home.File("elsewhere/autostart/Tickora.desktop"));
    ASSERT_TRUE(SetAutoRun(true));
    EXPECT_TRUE(Exists(home.File("elsewhere/autostart/Tickora.desktop")));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(AutostartEntryPath(), home.File(".config/autostart/Tickora.desktop"));
}

TEST(Autostart, AFolderThatCannotBeMadeFails) {
    TempHome home;
    home.Write(".config/autostart", "a file where the folder should be");
    EXPECT_FALSE(SetAutoRun(true));
    EXPECT_EQ(home.Read(".config/autostart"), "a file where the folder should be");
}

TEST(Autostart, AnEntryThatCannotBeReplacedFails) {
    TempHome home;
    std::filesystem::create_directories(
        home.File(".config/autostart/Tickora.desktop")); // a folder in the way
    EXPECT_FALSE(SetAutoRun(true));
    EXPECT_TRUE(std::filesystem::is_directory(home.File(".config/autostart/Tickora.desktop")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.File(".config/autostart")), {}), 1);
}

TEST(Autostart, AReadOnlyFolderFails) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempHome home;
    std::filesystem::create_directories(home.File(".config/autostart"));
    ::chmod(home.File(".config/autostart").c_str(), 0555);
    EXPECT_FALSE(SetAutoRun(true));
    EXPECT_FALSE(Exists(home.File(".config/autostart/Tickora.desktop")));
    ::chmod(home.File(".config/autostart").c_str(), 0755);
}

// Off removes the entry or fails: what is not there counts as removed, what stays is a failure.
TEST(Autostart, OffFailsWhenTheEntryStays) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        std::function<void(const TempHome&)> setUp;
        bool result;
        const char* staying; // what must still be there afterwards; "" for nothing
        bool asRoot;         // whether the case works for root, who may write anywhere
    } cases[] = {
        {"no autostart folder", [](const TempHome&) {}, true, "", true},
        {"a file where the folder should be",
         [](const TempHome& h) { h.Write(".config/autostart", "not a folder"); }, true, ".config/autostart",
         true},
        {"a folder in the entry's place",
         [](const TempHome& h) { h.Write(".config/autostart/Tickora.desktop/inside", "x"); }, false,
         ".config/autostart/Tickora.desktop/inside", true},
        {"an entry in a read-only folder",
         [](const TempHome& h) {
             h.Write(".config/autostart/Tickora.desktop", "[Desktop Entry]\n");
             ::chmod(h.File(".config/autostart").c_str(), 0555);
         },
         false, ".config/autostart/Tickora.desktop", false},
    };
    for (const auto& c : cases) {
        if (root && !c.asRoot)
            continue;
        TempHome home;
        c.setUp(home);
        EXPECT_EQ(SetAutoRun(false), c.result) << c.name;
        if (*c.staying) {
            EXPECT_TRUE(Exists(home.File(c.staying))) << c.name;
        }
        ::chmod(home.File(".config/autostart").c_str(), 0755);
    }
}
