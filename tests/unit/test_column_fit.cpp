#include "store/settings.h"
#include "test_support.h"
#include "ui/logic/column_fit.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ColumnFit, ColumnWidthFitsContentAndHeaderWithTheDesignedWidthAsFloor) {
    struct Case {
        int designed, content, header, expected;
    };
    for (const Case& c : {Case{55, 40, 20, 55},                      // small font: designed width
                          Case{55, 48, 20, 48 + kListCellPadding},   // content wider than the floor
                          Case{60, 30, 52, 52 + kListHeaderPadding}, // the header decides
                          Case{65, 56, 30, 66}}) {
        EXPECT_EQ(FitColumnWidth(c.designed, c.content, c.header), c.expected)
            << c.designed << " " << c.content << " " << c.header;
    }
}

TEST(ColumnFit, WindowWidthFitsShownColumnsAndScrollBar) {
    const std::vector<int> narrow = {55, 65, 60, 60};
    EXPECT_EQ(FitWindowWidth(280, narrow, 12, 0), 280);
    const std::vector<int> wide = {70, 80, 75, 60};
    EXPECT_EQ(FitWindowWidth(280, wide, 15, 2), 285 + 15 + 2);
    const std::vector<int> oneHidden = {70, 0, 75, 60};
    EXPECT_EQ(FitWindowWidth(200, oneHidden, 10, 0), 215);
    // A toolkit that reports no scroll bar metric (-1) adds nothing for it.
    EXPECT_EQ(FitWindowWidth(200, wide, -1, 0), 285);
}

TEST(ColumnFit, MeasuredDefaultsOnlyForKeysTheFileDoesNotHold) {
    TempHome home;
    home.Write("Tickora.ini", "[UI]\nNameWidth=40\n");
    Settings s(home.File("Tickora.ini"));
    EXPECT_FALSE(s.IsLayoutKeyStored("CodeWidth"));
    EXPECT_TRUE(s.IsLayoutKeyStored("NameWidth"));

    s.SetLayoutDefault("CodeWidth", 72);
    s.SetLayoutDefault("NameWidth", 90); // the user's width stays
    s.SetLayoutDefault("Width", 310);
    EXPECT_EQ(s.GetCodeWidth(), 72);
    EXPECT_EQ(s.GetNameWidth(), 40);
    EXPECT_EQ(s.GetWidth(), 310);
    EXPECT_EQ(s.GetPriceWidth(), 60);
    EXPECT_EQ(home.Read("Tickora.ini"), "[UI]\nNameWidth=40\n"); // a default is not a setting

    // Closing an untouched window writes nothing; a resized column is saved.
    s.SaveMainWindowLayout({500, 310, 100, 100, 72, 40, 60, 60});
    EXPECT_EQ(home.Read("Tickora.ini"), "[UI]\nNameWidth=40\n");
    s.SaveMainWindowLayout({500, 310, 100, 100, 80, 40, 60, 60});
    EXPECT_EQ(home.Read("Tickora.ini"), "[UI]\nNameWidth=40\nCodeWidth=80\n");
}
