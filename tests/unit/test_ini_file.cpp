#include "store/ini_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(IniFile, KeepsForeignContentAndMatchesNamesCaseInsensitively) {
    TempHome home;
    home.Write("a.ini", "; my notes\n[ui]\nwidth=300\nforeign = kept\n\n[Other]\nx=1\n");
    IniFile ini(home.File("a.ini"));
    EXPECT_EQ(ini.Read("UI", "Width").value_or("?"), "300");
    EXPECT_EQ(ini.Read("ui", "FOREIGN").value_or("?"), "kept");
    EXPECT_FALSE(ini.Read("UI", "Height").has_value());

    ASSERT_TRUE(ini.Write("UI", "WIDTH", "320"));
    ASSERT_TRUE(ini.Write("Network", "ProxyServer", "proxy.lan"));
    EXPECT_EQ(
        home.Read("a.ini"),
        "; my notes\n[ui]\nwidth=320\nforeign = kept\n\n[Other]\nx=1\n[Network]\nProxyServer=proxy.lan\n");
    // A new key goes after the section's last key, before the blank line.
    ASSERT_TRUE(ini.Write("UI", "Height", "500"));
    EXPECT_EQ(home.Read("a.ini").find("foreign = kept\nHeight=500\n\n[Other]"), 26u);
}

TEST(IniFile, ReadsLongValuesWhole) {
    TempHome home;
    const std::string longValue(5000, 'x');
    home.Write("a.ini", "[Stock]\nCode=" + longValue + "\n");
    IniFile ini(home.File("a.ini"));
    EXPECT_EQ(ini.Read("Stock", "Code").value_or("").length(), 5000u);
    wxString list;
    for (int i = 0; i < 700; ++i)
        list << (i ? "," : "") << wxString::Format("sh%06d", 600000 + i);
    ASSERT_TRUE(ini.Write("Stock", "Code", list));
    IniFile again(home.File("a.ini"));
    EXPECT_EQ(again.Read("Stock", "Code").value_or(""), list);
}

TEST(IniFile, WritesOnlyWhenContentChanges) {
    TempHome home;
    home.Write("a.ini", "[UI]\nWidth=300\n");
    IniFile ini(home.File("a.ini"));
    struct stat before {};
    ASSERT_EQ(stat(home.File("a.ini").c_str(), &before), 0);
    ASSERT_TRUE(ini.Write("ui", "width", "300"));
    struct stat after {};
    ASSERT_EQ(stat(home.File("a.ini").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino); // not replaced
    ASSERT_TRUE(ini.Write("UI", "Width", "301"));
    ASSERT_EQ(stat(home.File("a.ini").c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino); // replaced by rename
}

TEST(IniFile, KilledWriterLeavesOldOrNewFileNeverABrokenOne) {
    TempHome home;
    const std::string a(200000, 'a'), b(200000, 'b');
    home.Write("a.ini", "[Stock]\nCode=" + a + "\n");
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            IniFile ini(home.File("a.ini"));
            for (int i = 0;; ++i)
                ini.Write("Stock", "Code", (i % 2) ? a : b);
        }
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string text = home.Read("a.ini");
        EXPECT_TRUE(text == "[Stock]\nCode=" + a + "\n" || text == "[Stock]\nCode=" + b + "\n")
            << "size " << text.size();
    }
}

TEST(IniFile, KeepsChangesMadeByOthersBetweenWrites) {
    TempHome home;
    home.Write("a.ini", "[UI]\nWidth=300\n");
    IniFile ini(home.File("a.ini"));
    home.Write("a.ini", "[UI]\nWidth=300\nEdited=yes\n");
    ASSERT_TRUE(ini.Write("UI", "Height", "1"));
    EXPECT_EQ(home.Read("a.ini"), "[UI]\nWidth=300\nEdited=yes\nHeight=1\n");
}

TEST(IniFile, MissingFileIsCreatedByFirstWrite) {
    TempHome home;
    IniFile ini(home.File("new.ini"));
    EXPECT_FALSE(ini.Read("UI", "Width").has_value());
    ASSERT_TRUE(ini.Write("UI", "Width", "1"));
    EXPECT_EQ(home.Read("new.ini"), "[UI]\nWidth=1\n");
}

TEST(IniFile, ReadOnlyFileIsNotChanged) {
    TempHome home;
    home.Write("a.ini", "[UI]\nWidth=300\n");
    ASSERT_EQ(chmod(home.File("a.ini").c_str(), 0444), 0);
    IniFile ini(home.File("a.ini"));
    EXPECT_FALSE(ini.Write("UI", "Width", "301"));
    EXPECT_EQ(ini.Read("UI", "Width").value_or(""), "301"); // kept in memory for this run
    EXPECT_EQ(home.Read("a.ini"), "[UI]\nWidth=300\n");
    struct stat st {};
    ASSERT_EQ(stat(home.File("a.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST(IniFile, SymbolicLinkStaysALinkAndItsTargetGetsTheChanges) {
    TempHome home;
    home.Write("dotfiles/tickora/Tickora.ini", "[UI]\nWidth=300\n");
    std::filesystem::create_directories(home.File("docs"));
    // A relative link to another link, as dotfiles managers make them.
    std::filesystem::create_symlink("../dotfiles/tickora/Tickora.ini", home.File("dotfiles/hop.ini"));
    std::filesystem::create_symlink(home.File("dotfiles/hop.ini"), home.File("docs/Tickora.ini"));
    IniFile ini(home.File("docs/Tickora.ini"));
    EXPECT_EQ(ini.Read("UI", "Width").value_or(""), "300");
    for (const char* width : {"301", "302"})
        ASSERT_TRUE(ini.Write("UI", "Width", width));
    EXPECT_TRUE(std::filesystem::is_symlink(home.File("docs/Tickora.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(home.File("dotfiles/hop.ini")));
    EXPECT_EQ(home.Read("dotfiles/tickora/Tickora.ini"), "[UI]\nWidth=302\n");
    // No temporary file is left in either folder.
    for (const char* folder : {"docs", "dotfiles", "dotfiles/tickora"})
        for (const auto& entry : std::filesystem::directory_iterator(home.File(folder)))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(IniFile, DanglingOrLoopingLinkIsNeverReplaced) {
    TempHome home;
    std::filesystem::create_symlink(home.File("gone/Tickora.ini"), home.File("dangling.ini"));
    std::filesystem::create_symlink(home.File("loop-b.ini"), home.File("loop-a.ini"));
    std::filesystem::create_symlink(home.File("loop-a.ini"), home.File("loop-b.ini"));
    for (const char* name : {"dangling.ini", "loop-a.ini"}) {
        IniFile ini(home.File(name));
        EXPECT_FALSE(ini.Read("UI", "Width").has_value()) << name;
        EXPECT_FALSE(ini.Write("UI", "Width", "1")) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(home.File(name))) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(home.File("gone")));
}

TEST(IniFile, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    TempHome home;
    home.Write("docs/Tickora.ini", "[UI]\nWidth=300\n");
    const char* const removed[] = {"Tickora.ini.tmp-a1B2c3", "Tickora.ini.tmp-XXXXXX"};
    const char* const kept[] = {"Tickora.ini.tmp-abc", "Tickora.ini.tmp-a1B2c3d", "Other.ini.tmp-a1B2c3",
                                "Tickora.ini.bak",     "Tickora.ini.tmp-a1B2.3",  "notes.txt"};
    for (const char* name : removed)
        home.Write(std::string("docs/") + name, "half");
    for (const char* name : kept)
        home.Write(std::string("docs/") + name, "mine");
    // A folder or a symbolic link with our pattern is not ours to remove.
    std::filesystem::create_directories(home.File("docs/Tickora.ini.tmp-Folder"));
    std::filesystem::create_symlink(home.File("docs/notes.txt"), home.File("docs/Tickora.ini.tmp-Link01"));
    IniFile::RemoveLeftoverTempFiles(home.File("docs/Tickora.ini"));
    for (const char* name : removed)
        EXPECT_FALSE(std::filesystem::exists(home.File(std::string("docs/") + name))) << name;
    for (const char* name : kept)
        EXPECT_EQ(home.Read(std::string("docs/") + name), "mine") << name;
    EXPECT_TRUE(std::filesystem::is_directory(home.File("docs/Tickora.ini.tmp-Folder")));
    EXPECT_TRUE(std::filesystem::is_symlink(home.File("docs/Tickora.ini.tmp-Link01")));
    EXPECT_EQ(home.Read("docs/Tickora.ini"), "[UI]\nWidth=300\n");
}

TEST(IniFile, LeftoversBesideALinkTargetAreRemovedToo) {
    TempHome home;
    home.Write("dotfiles/Tickora.ini", "[UI]\nWidth=300\n");
    home.Write("dotfiles/Tickora.ini.tmp-Qw3rty", "half");
    home.Write("docs/Tickora.ini.tmp-Qw3rty", "half");
    std::filesystem::create_symlink(home.File("dotfiles/Tickora.ini"), home.File("docs/Tickora.ini"));
    IniFile::RemoveLeftoverTempFiles(home.File("docs/Tickora.ini"));
    EXPECT_FALSE(std::filesystem::exists(home.File("dotfiles/Tickora.ini.tmp-Qw3rty")));
    EXPECT_FALSE(std::filesystem::exists(home.File("docs/Tickora.ini.tmp-Qw3rty")));
    EXPECT_TRUE(std::filesystem::is_symlink(home.File("docs/Tickora.ini")));
}
