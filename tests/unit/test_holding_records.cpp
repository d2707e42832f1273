#include "store/settings.h"
#include "store/stock_records.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

#ifdef _WIN32
constexpr const char* kCommaLocale = "German_Germany.1252";
#else
constexpr const char* kCommaLocale = "de_DE.UTF-8";
#endif

// The file's identity: an atomic rewrite replaces it with a new file.
unsigned long long FileId(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return 0;
#else
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
#endif
}

} // namespace

TEST(HoldingRecords, PiecesLoadLikeCostPieces) {
    const ShareMap shares =
        ParseShares("sh600000,1000;sz000001,300;sh600001,12.5;sh600002,-3;sh600003,0;sz00;");
    EXPECT_EQ(shares, (ShareMap{{"sh600000", 1000}, {"sz000001", 300}}));
    EXPECT_EQ(EncodeShares(shares), "sh600000,1000;sz000001,300;");
    const BuyDateMap dates = ParseBuyDates("sh600000,20261216;sz000001,2026121;sh600001,2026-12-1;");
    EXPECT_EQ(dates, (BuyDateMap{{"sh600000", "20261216"}}));
    EXPECT_EQ(EncodeBuyDates(dates), "sh600000,20261216;");
}

TEST(HoldingRecords, RoundTripUnderACommaLocale) {
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, kCommaLocale))
        GTEST_FAIL() << kCommaLocale << " is not installed (scripts/install-deps.sh generates it)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");

    TempHome home;
    {
        Settings s(home.File("Tickora.ini"));
        ASSERT_TRUE(s.SetCost("sh600000", "12.5"));
        ASSERT_TRUE(s.SetHolding("sh600000", 1234567, "20261216"));
        ASSERT_TRUE(s.SetHolding("sz000001", 300, ""));
        EXPECT_FALSE(s.SetHolding("sz000001", -1, ""));
        EXPECT_FALSE(s.SetHolding("sz000001", 5, "2026-12-16"));
        EXPECT_FALSE(s.SetHolding("600000", 5, ""));
    }
    const std::string text = home.Read("Tickora.ini");
    EXPECT_NE(text.find("Shares=sh600000,1234567;sz000001,300;"), std::string::npos) << text;
    EXPECT_NE(text.find("BoughtOn=sh600000,20261216;"), std::string::npos) << text;
    EXPECT_NE(text.find("Cost=sh600000,12.5;"), std::string::npos) << text;
    {
        Settings again(home.File("Tickora.ini"));
        EXPECT_EQ(again.GetShares("sh600000"), 1234567);
        EXPECT_EQ(again.GetShares("sz000001"), 300);
        EXPECT_EQ(again.GetShares("sh600001"), 0);
        EXPECT_EQ(again.GetBoughtOn("sh600000"), "20261216");
        EXPECT_EQ(again.GetBoughtOn("sz000001"), "");
        EXPECT_EQ(again.GetCost("sh600000"), "12.5");
        // 0 shares and no date remove the entries; deleting the stock removes the rest.
        ASSERT_TRUE(again.SetHolding("sz000001", 0, ""));
        again.SetWatchList("sh600000,sz000001");
        again.RemoveStock("sh600000");
    }
    const std::string after = home.Read("Tickora.ini");
    EXPECT_NE(after.find("Shares=\n"), std::string::npos) << after;
    EXPECT_NE(after.find("BoughtOn=\n"), std::string::npos) << after;
    std::setlocale(LC_ALL, old.c_str());
}

// A file written by an older build has no holdings keys: it loads with its costs, and nothing is
// written back until the user sets a holding; then the older keys stay as they were.
TEST(HoldingRecords, AnOlderFileIsLeftAloneUntilAHoldingIsSet) {
    TempHome home;
    const std::string oldFile = "[Stock]\nCode=sh600000,sz000001\nCost=sh600000,12.5;sz000001,8.30;\n"
                                "Notification=sh600000:6,5.000,20151214093000;-\n";
    home.Write("Tickora.ini", oldFile);
    const std::string path = home.File("Tickora.ini");
    const unsigned long long id = FileId(path);
    {
        Settings s(path);
        EXPECT_EQ(s.GetWatchList(), "sh600000,sz000001");
        EXPECT_EQ(s.GetCost("sz000001"), "8.30");
        EXPECT_EQ(s.GetShares("sh600000"), 0);
        EXPECT_EQ(s.GetBoughtOn("sh600000"), "");
        // Setting what is already held (nothing) writes nothing either.
        EXPECT_TRUE(s.SetHolding("sh600000", 0, ""));
        EXPECT_EQ(home.Read("Tickora.ini"), oldFile);
        EXPECT_EQ(FileId(path), id);

        EXPECT_TRUE(s.SetHolding("sh600000", 1000, ""));
    }
    const std::string now = home.Read("Tickora.ini");
    EXPECT_NE(now.find("Shares=sh600000,1000;"), std::string::npos) << now;
    EXPECT_EQ(now.find("BoughtOn"), std::string::npos) << now;
    EXPECT_NE(now.find("Cost=sh600000,12.5;sz000001,8.30;\n"), std::string::npos) << now;
    EXPECT_NE(now.find("Code=sh600000,sz000001\n"), std::string::npos) << now;
}
