#include "store/secret_box.h"
#include "store/settings.h"
#include "store/settings_paths.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Settings, DefaultsWhenFileIsMissing) {
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    EXPECT_EQ(s.GetFrequency(), 10);
    EXPECT_EQ(s.GetDataSource(), 0);
    EXPECT_EQ(s.GetTransparent(), 220);
    EXPECT_TRUE(s.GetAlwaysTop());
    EXPECT_FALSE(s.GetNoBorder());
    EXPECT_TRUE(s.GetAutoProxy());
    EXPECT_EQ(s.GetMTo(), "11:35:00");
    EXPECT_EQ(s.GetHide(), "3,313");
    EXPECT_EQ(s.GetBackground(), "rgb(232, 234, 191)");
    EXPECT_EQ(s.GetWidth(), 280);
    EXPECT_EQ(s.GetFormY(), 100);
    EXPECT_EQ(s.GetVersion(), "1.0.1.4");
    EXPECT_FALSE(s.lastRefreshTime.IsValid());
    // Reading writes nothing.
    EXPECT_FALSE(std::filesystem::exists(home.File("Tickora.ini")));
}

TEST(Settings, MalformedValues) {
    TempHome home;
    home.Write("Tickora.ini", "[Preference]\nFrequency=abc\nStopRefreshOnWeekend=true\nAutoDock=1\n"
                              "AutoRefresh=TRUE\nDataSource=1x\n[UI]\nWidth=-5\n");
    Settings s(home.File("Tickora.ini"));
    EXPECT_EQ(s.GetFrequency(), 0);
    EXPECT_TRUE(s.GetStopRefreshOnWeekend());
    EXPECT_FALSE(s.GetAutoDock());
    EXPECT_FALSE(s.GetAutoRefresh());
    EXPECT_EQ(s.GetDataSource(), 1);
    EXPECT_EQ(s.GetQuoteSource(), QuoteSourceNetease);
    EXPECT_EQ(s.GetWidth(), -5);
}

TEST(Settings, SettersWriteTheirKeyAtOnce) {
    TempHome home;
    {
        Settings s(home.File("Tickora.ini"));
        s.SetFrequency(30);
        s.SetNoBorder(true);
        s.SetUpColor("rgb(1, 2, 3)");
    }
    const std::string text = home.Read("Tickora.ini");
    EXPECT_NE(text.find("[Preference]\nFrequency=30\nNoBorder=True\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[UI]\nUpColor=rgb(1, 2, 3)\n"), std::string::npos) << text;
    Settings again(home.File("Tickora.ini"));
    EXPECT_EQ(again.GetFrequency(), 30);
    EXPECT_TRUE(again.GetNoBorder());
}

TEST(Settings, TradingTimesOfADay) {
    const wxDateTime day(14, wxDateTime::Dec, 2015);
    EXPECT_EQ(Settings::TimeOnDay(day, "11:35:00").Format("%Y-%m-%d %H:%M:%S"), "2015-12-14 11:35:00");
    EXPECT_FALSE(Settings::TimeOnDay(day, "11:75").IsValid());
    EXPECT_FALSE(Settings::TimeOnDay(day, "").IsValid());
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    EXPECT_EQ(s.MToToday().Format("%H:%M:%S"), "11:35:00");
    EXPECT_EQ(s.MToToday().GetDateOnly(), wxDateTime::Today());
}

TEST(Settings, LayoutSaversWriteOnlyChangedKeys) {
    TempHome home;
    home.Write("Tickora.ini", "[UI]\nWidth=300\n");
    Settings s(home.File("Tickora.ini"));
    s.SaveMainWindowLayout({500, 300, 100, 100, 55, 65, 60, 60});
    EXPECT_EQ(home.Read("Tickora.ini"), "[UI]\nWidth=300\n");
    s.SaveMainWindowLayout({500, 300, 140, 100, 0, 65, 60, 60});
    EXPECT_EQ(home.Read("Tickora.ini"), "[UI]\nWidth=300\nFormX=140\nCodeWidth=0\n");
    s.SaveDetailWindowLayout({500, 281, 100, 100});
    EXPECT_NE(home.Read("Tickora.ini").find("DetailFormWidth=281"), std::string::npos);
}

TEST(Settings, ProxyPasswordIsStoredProtected) {
    TempHome home;
    {
        Settings s(home.File("Tickora.ini"));
        s.SetProxyPassword("s3cret-pass");
        EXPECT_EQ(s.GetProxyPassword(), "s3cret-pass");
    }
    const std::string text = home.Read("Tickora.ini");
    EXPECT_EQ(text.find("s3cret-pass"), std::string::npos) << text;
    EXPECT_NE(text.find("ProxyPassword="), std::string::npos);
    Settings again(home.File("Tickora.ini"));
    EXPECT_EQ(again.GetProxyPassword(), "s3cret-pass");
#ifndef _WIN32 // DPAPI keeps no key file
    struct stat st {};
    ASSERT_EQ(stat(SecretKeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
#endif
}

TEST(Settings, ClearPasswordInFileIsTakenAsIsAndProtectedAtNextSet) {
    TempHome home;
    home.Write("Tickora.ini", "[Network]\nProxyPassword=plain\n");
    Settings s(home.File("Tickora.ini"));
    EXPECT_EQ(s.GetProxyPassword(), "plain");
    s.SetProxyPassword("plain2");
    EXPECT_EQ(home.Read("Tickora.ini").find("plain"), std::string::npos);
    Settings again(home.File("Tickora.ini"));
    EXPECT_EQ(again.GetProxyPassword(), "plain2");
}

TEST(Settings, PasswordKeyFolderIsCreatedWithItsParents) {
#ifdef _WIN32
    GTEST_SKIP() << "the key file is Linux's; DPAPI has none (tests/win/test_secret_box_win.cpp)";
#endif
    TempHome home;
    // A fresh account: XDG_CONFIG_HOME names a folder whose parents do not exist yet either.
    setenv("XDG_CONFIG_HOME", home.File("deep/er/config").c_str(), 1);
    Settings s(home.File("Tickora.ini"));
    s.SetProxyPassword("new-pass");
    Settings again(home.File("Tickora.ini"));
    EXPECT_EQ(again.GetProxyPassword(), "new-pass");
    EXPECT_TRUE(std::filesystem::exists(home.File("deep/er/config/tickora/secret.key")));
}

TEST(Settings, PasswordThatCannotBeSealedLeavesNoStalePassword) {
#ifdef _WIN32
    GTEST_SKIP() << "the key file is Linux's; DPAPI has none (tests/win/test_secret_box_win.cpp)";
#endif
    TempHome home;
    {
        Settings s(home.File("Tickora.ini"));
        s.SetProxyPassword("old-pass");
    }
    ASSERT_NE(home.Read("Tickora.ini").find("ProxyPassword="), std::string::npos);
    const struct {
        const char* what;
        std::function<void()> breakKey;
    } cases[] = {
        {"short key file", [&] { home.Write(".config/tickora/secret.key", "short"); }},
        {"key folder is a file",
         [&] {
             std::filesystem::remove_all(home.File(".config/tickora"));
             home.Write(".config/tickora", "not a folder");
         }},
    };
    for (const auto& c : cases) {
        c.breakKey();
        Settings s(home.File("Tickora.ini"));
        s.SetProxyPassword("new-pass");
        EXPECT_EQ(s.GetProxyPassword(), "new-pass") << c.what; // kept for this run
        const std::string text = home.Read("Tickora.ini");
        EXPECT_NE(text.find("ProxyPassword=\n"), std::string::npos) << c.what << ": " << text;
        EXPECT_EQ(text.find("new-pass"), std::string::npos) << c.what;
        Settings again(home.File("Tickora.ini"));
        EXPECT_EQ(again.GetProxyPassword(), "") << c.what;
    }
}

TEST(Settings, MoveByCodeFindsTheStockWhereverItStands) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001,sh601318,sz399001\n");
    Settings s(home.File("Tickora.ini"));
    const struct {
        const char* code;
        int delta;
        int from, to;
        const char* list;
    } cases[] = {
        {"sh601318", -1, 2, 1, "sh600000,sh601318,sz000001,sz399001"},
        {"sh601318", -9999, 1, 0, "sh601318,sh600000,sz000001,sz399001"},
        {"sh601318", -1, 0, 0, "sh601318,sh600000,sz000001,sz399001"}, // already first
        {"sh600000", 9999, 1, 3, "sh601318,sz000001,sz399001,sh600000"},
        {"sz399001", 1, 2, 3, "sh601318,sz000001,sh600000,sz399001"},
        {"sh688001", 1, -1, -1, "sh601318,sz000001,sh600000,sz399001"}, // not in the list
        {"", 1, -1, -1, "sh601318,sz000001,sh600000,sz399001"},
    };
    for (const auto& c : cases) {
        const Settings::StockMove move = s.MoveStockCode(c.code, c.delta);
        EXPECT_EQ(move.from, c.from) << c.code << " " << c.delta;
        EXPECT_EQ(move.to, c.to) << c.code << " " << c.delta;
        EXPECT_EQ(s.GetWatchList(), c.list) << c.code << " " << c.delta;
    }
}

TEST(Settings, MoveBeforeAnotherStock) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001,sh601318,sz399001\n");
    Settings s(home.File("Tickora.ini"));
    const struct {
        const char* code;
        const char* before;
        int from, to;
        const char* list;
    } cases[] = {
        {"sz399001", "sz000001", 3, 1, "sh600000,sz399001,sz000001,sh601318"},
        {"sh600000", "sh601318", 0, 2, "sz399001,sz000001,sh600000,sh601318"},
        {"sz000001", "sh600000", 1, 1, "sz399001,sz000001,sh600000,sh601318"}, // already there
        {"sz000001", "sz000001", -1, -1, "sz399001,sz000001,sh600000,sh601318"},
        {"sh688001", "sh600000", -1, -1, "sz399001,sz000001,sh600000,sh601318"}, // not in the list
        {"sh600000", "sh688001", -1, -1, "sz399001,sz000001,sh600000,sh601318"},
    };
    for (const auto& c : cases) {
        const Settings::StockMove move = s.MoveStockBefore(c.code, c.before);
        EXPECT_EQ(move.from, c.from) << c.code << " before " << c.before;
        EXPECT_EQ(move.to, c.to) << c.code << " before " << c.before;
        EXPECT_EQ(s.GetWatchList(), c.list) << c.code << " before " << c.before;
    }
    EXPECT_NE(home.Read("Tickora.ini").find("Code=sz399001,sz000001,sh600000,sh601318\n"), std::string::npos);
}

TEST(Settings, WatchListOperations) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,,sh600000,sz000001\n"
                              "Cost=sh600000,12.5;sz000001,8.30;\n"
                              "Notification=sh600000:1,12.500,20151214093000;-\n");
    Settings s(home.File("Tickora.ini"));
    EXPECT_EQ(s.GetWatchList(), "sh600000,sz000001");
    EXPECT_NE(home.Read("Tickora.ini").find("Code=sh600000,sz000001\n"), std::string::npos);
    EXPECT_EQ(s.GetNeteaseList(), "0600000;1000001");

    EXPECT_EQ(s.GetCost("sh600000"), "12.5");
    EXPECT_TRUE(s.RemoveStock("sh600000"));
    EXPECT_EQ(s.GetCost("sh600000"), "");
    EXPECT_TRUE(s.GetAlertRecords().empty());
    EXPECT_TRUE(s.GetAlertRecord("sh600000").code.empty());
    const std::string text = home.Read("Tickora.ini");
    EXPECT_NE(text.find("Cost=sz000001,8.30;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Notification=\n"), std::string::npos) << text;

    EXPECT_TRUE(s.RemoveStock("sz000001"));
    EXPECT_NE(home.Read("Tickora.ini").find("Code=\n"), std::string::npos);
    EXPECT_EQ(s.GetWatchList(), "sh000001,sz399001");
    EXPECT_FALSE(s.AddStocks({"sh000001"}));
    EXPECT_TRUE(s.AddStocks({"sh600000"}));
    EXPECT_EQ(s.GetWatchList(), "sh000001,sz399001,sh600000");
    s.MoveStock(2, -9999);
    EXPECT_EQ(s.GetWatchList(), "sh600000,sh000001,sz399001");
    s.MoveStock(5, 1); // out of range: nothing happens
    EXPECT_EQ(s.GetWatchList(), "sh600000,sh000001,sz399001");
}

TEST(Settings, AddingToEmptyListKeepsDefaults) {
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    EXPECT_TRUE(s.AddStocks({"sh600000"}));
    EXPECT_EQ(s.GetWatchList(), "sh000001,sz399001,sh600000");
}

TEST(Settings, WatchListRewriteIsRefusedAfterAGuiChange) {
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    const WatchListSnapshot snap = s.GetWatchListSnapshot();
    s.AddStocks({"sh600000"});
    EXPECT_FALSE(s.SetWatchListIfUnchanged("sz399001,sh000001", snap.version));
    EXPECT_EQ(s.GetWatchList(), "sh000001,sz399001,sh600000");
    const WatchListSnapshot now = s.GetWatchListSnapshot();
    EXPECT_TRUE(s.SetWatchListIfUnchanged("sh600000,sh000001", now.version));
    EXPECT_EQ(s.GetWatchList(), "sh600000,sh000001");
}

// Once the main window has closed, the file belongs to the next start: nothing this copy still
// does reaches it, and the watch list no longer follows a fetch's answer.
TEST(Settings, NothingIsWrittenOnceWritingStopped) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001\n[Preference]\nFrequency=10\n");
    Settings s(home.File("Tickora.ini"));
    const WatchListSnapshot snapshot = s.GetWatchListSnapshot();
    const std::string before = home.Read("Tickora.ini");
    s.StopWriting();

    EXPECT_FALSE(s.SetWatchListIfUnchanged("sz000001,sh600000", snapshot.version));
    EXPECT_EQ(s.GetWatchList(), "sh600000,sz000001");
    s.SetFrequency(30);
    s.SetUpColor("rgb(1, 2, 3)");
    s.SetAutoDock(false);
    s.SetCost("sh600000", "12.5");
    s.AddStocks({"sh601318"});
    s.MoveStock(0, 1);
    s.SaveMainWindowLayout({600, 300, 10, 20, 1, 2, 3, 4});
    EXPECT_EQ(home.Read("Tickora.ini"), before);
}

TEST(Settings, CostAndAlertSetters) {
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    s.SetCost("sh600000", "12.5");
    s.SetCost("sh600000", "");
    EXPECT_EQ(s.GetCost("sh600000"), "");
    s.AddAlertCondition("sh600000", {PriceBelow, 8, wxDateTime(14, wxDateTime::Dec, 2015, 10)});
    s.SetAlertRecord({"sz000001", {{RiseAbove, 5, wxDateTime()}}});
    EXPECT_NE(
        home.Read("Tickora.ini").find("Notification=sh600000:3,8.000,20151214100000;-sz000001:4,5.000,;-"),
        std::string::npos)
        << home.Read("Tickora.ini");
    s.RemoveAlertType("sh600000", PriceBelow);
    ASSERT_EQ(s.GetAlertRecords().size(), 1u);
    EXPECT_EQ(s.GetAlertRecord("sz000001").conditions.size(), 1u);
}

// A text with a separator of the record encodings never becomes a record, whatever a field let
// through: "8;sz000001,1" as a cost would set a second stock's cost.
TEST(Settings, RecordSettersRefuseTextsThatAreNotNumbersOrCodes) {
    TempHome home;
    Settings s(home.File("Tickora.ini"));
    s.SetWatchList("sh600000,sz000001");
    const struct {
        const char* cost;
        bool stored;
    } costs[] = {
        {"12.5", true},          {"8", true},    {"8.", true},     {".5", true},
        {"8;sz000001,1", false}, {"8,1", false}, {"1.2.3", false}, {"-1", false},
        {"1e3", false},          {" 8", false},  {".", false},
    };
    for (const auto& c : costs) {
        s.SetCost("sh600000", "");
        EXPECT_EQ(s.SetCost("sh600000", c.cost), c.stored) << c.cost;
        EXPECT_EQ(s.GetCost("sh600000"), c.stored ? wxString(c.cost) : wxString()) << c.cost;
    }
    EXPECT_FALSE(s.SetCost("sz000001;", "8"));
    EXPECT_EQ(s.GetCost("sz000001"), "");
    EXPECT_EQ(home.Read("Tickora.ini").find("sz000001,"), std::string::npos) << home.Read("Tickora.ini");

    // The manual code field's text becomes "sh" + text: only a real code is added.
    EXPECT_FALSE(s.AddStocks({"sh1,sh60", "sh60000", "SH600519", "sh600519 "}));
    EXPECT_TRUE(s.AddStocks({"sh1,sh60", "sh600519"}));
    EXPECT_EQ(s.GetWatchList(), "sh600000,sz000001,sh600519");
}

TEST(SettingsPath, LocationRules) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX paths; the Windows rules are in tests/win/test_ini_file_win.cpp";
#endif
    TempHome home;
    const std::string exe = home.File("bin"), docs = home.File("Documents");
    std::filesystem::create_directories(exe);
    // No file anywhere: Documents/Velmora is created (with Documents itself when missing).
    EXPECT_EQ(ChooseSettingsFilePath(exe, docs), docs + "/Velmora/Tickora.ini");
    EXPECT_TRUE(std::filesystem::is_directory(docs + "/Velmora"));
    EXPECT_FALSE(std::filesystem::exists(docs + "/Velmora/Tickora.ini"));
    // A file beside the executable wins.
    home.Write("bin/Tickora.ini", "");
    EXPECT_EQ(ChooseSettingsFilePath(exe, docs), exe + "/Tickora.ini");
    // Documents unusable: beside the executable even though no file is there.
    std::filesystem::remove(exe + "/Tickora.ini");
    home.Write("blocker", "not a folder");
    EXPECT_EQ(ChooseSettingsFilePath(exe, home.File("blocker")), exe + "/Tickora.ini");
    // Paths of any length.
    std::string deep = home.Path();
    for (int i = 0; i < 30; ++i)
        deep += "/folder-with-a-long-name";
    EXPECT_EQ(ChooseSettingsFilePath(exe, deep), deep + "/Velmora/Tickora.ini");
}

TEST(SettingsPath, DocumentsFromUserDirs) {
#ifdef _WIN32
    GTEST_SKIP() << "the XDG user-dirs file; Windows asks the shell (tests/win/test_user_folders_win.cpp)";
#endif
    TempHome home;
    home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(SettingsFilePath().rfind(home.File("Dokumente/Velmora/Tickora.ini"), 0), 0u);
}
