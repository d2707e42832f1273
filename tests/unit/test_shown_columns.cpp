// Which of the quote list's columns the settings switch on.
#include "store/settings.h"
#include "test_support.h"
#include "ui/logic/quote_rows.h"
#include "ui/logic/shown_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ColumnSwitch {
    const char* section;
    const char* key;
    int column;
};

// Every switch of a list column and the column it shows.
const ColumnSwitch kSwitches[] = {
    {"UI", "ShowCode", 1},
    {"UI", "ShowName", 2},
    {"UI", "ShowPrice", 3},
    {"UI", "ShowPerc", 4},
    {"Column", "ShowShares", kFirstHoldingColumn + SharesColumn},
    {"Column", "ShowMarketValue", kFirstHoldingColumn + MarketValueColumn},
    {"Column", "ShowTodayProfit", kFirstHoldingColumn + TodayProfitColumn},
    {"Column", "ShowProfit", kFirstHoldingColumn + ProfitColumn},
    {"Column", "ShowProfitPerc", kFirstHoldingColumn + ProfitPercentColumn},
    {"Column", "ShowSparkline", kSparklineColumn},
};

// Settings with only the given switch on (nullptr: all off, "*": all on).
std::string OnlySwitch(const char* on) {
    std::string ui = "[UI]\n", column = "[Column]\n";
    for (const ColumnSwitch& s : kSwitches) {
        const bool value = on && (std::string(on) == "*" || std::string(on) == s.key);
        (std::string(s.section) == "UI" ? ui : column) +=
            std::string(s.key) + "=" + (value ? "True" : "False") + "\n";
    }
    return ui + column;
}

} // namespace

TEST(ShownColumns, EachSwitchShowsItsOwnColumnAlone) {
    for (const ColumnSwitch& on : kSwitches) {
        TempHome home;
        home.Write("Tickora.ini", OnlySwitch(on.key));
        const Settings settings(home.File("Tickora.ini"));
        for (int column = 0; column < kQuoteListColumns; ++column)
            EXPECT_EQ(IsColumnShown(settings, column), column == on.column) << on.key << " column " << column;
    }
}

TEST(ShownColumns, TheHiddenColumnAndColumnsPastTheListNever) {
    TempHome home;
    home.Write("Tickora.ini", OnlySwitch("*"));
    const Settings settings(home.File("Tickora.ini"));
    EXPECT_FALSE(IsColumnShown(settings, 0));
    EXPECT_FALSE(IsColumnShown(settings, kQuoteListColumns));
    EXPECT_FALSE(IsColumnShown(settings, -1));
    for (const ColumnSwitch& s : kSwitches)
        EXPECT_TRUE(IsColumnShown(settings, s.column)) << s.key;
}

TEST(ShownColumns, DefaultsShowTheQuoteColumnsOnly) {
    TempHome home;
    const Settings settings(home.File("Tickora.ini"));
    for (int column = 0; column < kQuoteListColumns; ++column)
        EXPECT_EQ(IsColumnShown(settings, column), column >= 1 && column <= 4) << column;
}
