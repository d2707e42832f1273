// IniFile and the settings path on Windows: wide paths, the atomic replacement, read-only files and
// leftovers of interrupted writes.
#include "win_test_support.h"

#include "store/file_io.h"
#include "store/ini_file.h"
#include "store/settings_paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

bool HasTempFile(const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& n) { return n.find(".tmp-") != std::string::npos; });
}

// A user named 张三 with documents in a Chinese folder.
TEST(IniFileWin, ChinesePathIsReadAndWritten) {
    TempFolder folder("tickora-张三");
    folder.Write("文档/Velmora/Tickora.ini", "[UI]\r\nWidth=300\r\n");
    const std::string path = folder.File("文档/Velmora/Tickora.ini");
    IniFile ini(path);
    EXPECT_EQ(ini.Read("UI", "Width").value_or("?"), "300");
    ASSERT_TRUE(ini.Write("UI", "Width", "301"));
    ASSERT_TRUE(ini.Write("Network", "ProxyServer", U("代理.lan")));
    EXPECT_EQ(folder.Read("文档/Velmora/Tickora.ini"),
              "[UI]\nWidth=301\n[Network]\nProxyServer=\xE4\xBB\xA3\xE7\x90\x86.lan\n");
    EXPECT_FALSE(HasTempFile(folder.List("文档/Velmora")));
    IniFile again(path);
    EXPECT_EQ(again.Read("Network", "ProxyServer").value_or("?"), U("代理.lan"));
}

TEST(IniFileWin, FileOfTheProfileFunctionsLoads) {
    TempFolder folder;
    // ANSI text of a Chinese Windows (GBK), CRLF line ends.
    folder.Write("Tickora.ini", "[Network]\r\nProxyUser=\xD5\xC5\xC8\xFD\r\nProxyPort=8080\r\n");
    IniFile ini(folder.File("Tickora.ini"));
    EXPECT_EQ(ini.Read("network", "proxyuser").value_or("?"), U("张三"));
    EXPECT_EQ(ini.Read("Network", "ProxyPort").value_or("?"), "8080");
}

TEST(IniFileWin, WriteReplacesTheFileOnlyWhenTheContentChanges) {
    TempFolder folder;
    folder.Write("a.ini", "[UI]\r\nWidth=300\r\n");
    const std::string path = folder.File("a.ini");
    IniFile ini(path);
    const FileStamp before = StampOfFile(path);
    ASSERT_NE(before.size, -1);
    ASSERT_TRUE(ini.Write("ui", "width", "300"));
    EXPECT_EQ(StampOfFile(path), before);
    EXPECT_EQ(folder.Read("a.ini"), "[UI]\r\nWidth=300\r\n"); // untouched, line ends and all
    ASSERT_TRUE(ini.Write("UI", "Width", "301"));
    EXPECT_EQ(folder.Read("a.ini"), "[UI]\nWidth=301\n");
    EXPECT_FALSE(HasTempFile(folder.List()));
    // A change made by someone else in between is kept.
    folder.Write("a.ini", "[UI]\nWidth=301\nEdited=yes\n");
    ASSERT_TRUE(ini.Write("UI", "Height", "1"));
    EXPECT_EQ(folder.Read("a.ini"), "[UI]\nWidth=301\nEdited=yes\nHeight=1\n");
}

TEST(IniFileWin, MissingFileIsCreatedByTheFirstWrite) {
    TempFolder folder;
    IniFile ini(folder.File("new.ini"));
    EXPECT_FALSE(ini.Read("UI", "Width").has_value());
    ASSERT_TRUE(ini.Write("UI", "Width", "1"));
    EXPECT_EQ(folder.Read("new.ini"), "[UI]\nWidth=1\n");
    EXPECT_FALSE(HasTempFile(folder.List()));
}

TEST(IniFileWin, ReadOnlyFileIsLeftUnchanged) {
    TempFolder folder;
    folder.Write("a.ini", "[UI]\r\nWidth=300\r\n");
    const std::wstring wide = WideFromUtf8(folder.File("a.ini"));
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    IniFile ini(folder.File("a.ini"));
    EXPECT_FALSE(ini.Write("UI", "Width", "301"));
    EXPECT_EQ(ini.Read("UI", "Width").value_or(""), "301"); // kept in memory for this run
    EXPECT_EQ(folder.Read("a.ini"), "[UI]\r\nWidth=300\r\n");
    EXPECT_TRUE(GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(HasTempFile(folder.List()));
}

TEST(IniFileWin, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    TempFolder folder;
    folder.Write("docs/Tickora.ini", "[UI]\nWidth=300\n");
    const char* const removed[] = {"Tickora.ini.tmp-a1B2c3", "Tickora.ini.tmp-XXXXXX"};
    const char* const kept[] = {"Tickora.ini.tmp-abc", "Tickora.ini.tmp-a1B2c3d", "Other.ini.tmp-a1B2c3",
                                "Tickora.ini.bak", "notes.txt"};
    for (const char* name : removed)
        folder.Write(std::string("docs/") + name, "half");
    for (const char* name : kept)
        folder.Write(std::string("docs/") + name, "mine");
    // A folder with our pattern is not ours to remove.
    ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(folder.File("docs/Tickora.ini.tmp-Folder")).c_str(), nullptr));
    IniFile::RemoveLeftoverTempFiles(folder.File("docs/Tickora.ini"));
    for (const char* name : removed)
        EXPECT_FALSE(folder.Exists(std::string("docs/") + name)) << name;
    for (const char* name : kept)
        EXPECT_EQ(folder.Read(std::string("docs/") + name), "mine") << name;
    EXPECT_TRUE(folder.Exists("docs/Tickora.ini.tmp-Folder"));
    EXPECT_EQ(folder.Read("docs/Tickora.ini"), "[UI]\nWidth=300\n");
}

TEST(SettingsPathWin, LocationRulesWithWidePaths) {
    TempFolder folder("tickora-张三");
    const std::string exe = folder.File("程序"), docs = folder.File("文档");
    ASSERT_TRUE(MakeFolders(exe));
    // No file beside the program: Documents\Velmora, made on the way.
    EXPECT_EQ(ChooseSettingsFilePath(exe, docs), docs + "\\Velmora\\Tickora.ini");
    EXPECT_TRUE(IsFolder(docs + "\\Velmora"));
    // A file beside the program wins.
    folder.Write("程序/Tickora.ini", "");
    EXPECT_EQ(ChooseSettingsFilePath(exe, docs), exe + "\\Tickora.ini");
    // No documents folder at all: beside the program even though nothing is there yet.
    const std::string bare = folder.File("bare");
    ASSERT_TRUE(MakeFolders(bare));
    EXPECT_EQ(ChooseSettingsFilePath(bare, ""), bare + "\\Tickora.ini");
    // A Velmora folder that cannot be made (a file is in the way).
    folder.Write("blocked/Velmora", "file");
    EXPECT_EQ(ChooseSettingsFilePath(bare, folder.File("blocked")), bare + "\\Tickora.ini");
}

// Folders far beyond MAX_PATH characters, and the settings file in there.
TEST(SettingsPathWin, PathsOfAnyLength) {
    TempFolder folder;
    std::string deep = folder.Path();
    for (int i = 0; i < 30; ++i)
        deep += "\\文件夹-folder-with-a-long-name";
    ASSERT_GT(deep.size(), 600u);
    const std::string path = ChooseSettingsFilePath(folder.Path(), deep);
    EXPECT_EQ(path, deep + "\\Velmora\\Tickora.ini");
    IniFile ini(path);
    ASSERT_TRUE(ini.Write("UI", "Width", "300"));
    ASSERT_TRUE(ini.Write("UI", "Width", "301")); // replaces the file that is there now
    EXPECT_EQ(IniFile(path).Read("UI", "Width").value_or("?"), "301");
    EXPECT_EQ(StampOfFile(path).size, 15);
    IniFile::RemoveLeftoverTempFiles(path);
    EXPECT_TRUE(IsRegularFile(path));
}

} // namespace
