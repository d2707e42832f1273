#include "store/stock_records.h"

#include <gtest/gtest.h>

TEST(WatchListRules, Normalise) {
    EXPECT_EQ(NormaliseWatchList("sh600000,,sh600000,sz000001"), "sh600000,sz000001");
    EXPECT_EQ(NormaliseWatchList(""), "sh000001,sz399001");
    EXPECT_EQ(NormaliseWatchList("sh600000,"), "sh600000");
    EXPECT_EQ(NormaliseWatchList(","), "sh000001,sz399001");
    EXPECT_EQ(NormaliseWatchList(",,"), "sh000001,sz399001");
}

TEST(WatchListRules, MoveCode) {
    const struct {
        int index, delta;
        const char* result;
    } cases[] = {
        {0, 2, "b,a,c,d"},  {3, -9999, "d,a,b,c"}, {1, 1, "a,c,b,d"},  {0, 9999, "b,c,d,a"},
        {2, -1, "a,c,b,d"}, {3, -2, "a,d,b,c"},    {0, -1, "a,b,c,d"}, // out of range: unchanged
        {7, 1, "a,b,c,d"},  {-1, 2, "a,b,c,d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveCode("a,b,c,d", c.index, c.delta), c.result) << c.index << " " << c.delta;
}

TEST(WatchListRules, AppendRemoveNetease) {
    wxString list = "sh000001,sz399001";
    EXPECT_FALSE(AppendCodes(list, {"sh000001"}));
    EXPECT_EQ(list, "sh000001,sz399001");
    EXPECT_TRUE(AppendCodes(list, {"sh600000", "sh600000"}));
    EXPECT_EQ(list, "sh000001,sz399001,sh600000");
    EXPECT_EQ(RemoveCode(list, "sz399001"), "sh000001,sh600000");
    EXPECT_EQ(RemoveCode("sh600000", "sh600000"), "");
    EXPECT_EQ(ToNeteaseList("sh000001,sz399001"), "0000001;1399001");
}

TEST(CostRecords, LoadSkipsShortPiecesAndLaterWins) {
    const CostMap costs = ParseCosts("sh600000,12.5;sz00000;sz000001,8.30;sh600000,13;");
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs.at("sh600000"), "13");
    EXPECT_EQ(costs.at("sz000001"), "8.30");
    EXPECT_EQ(EncodeCosts(costs), "sh600000,13;sz000001,8.30;");
    EXPECT_EQ(EncodeCosts({{"sh600000", ""}}), "");
}

TEST(AlertRecords, LoadAndWriteBack) {
    const wxString text = "sh600000:1,12.500,20151214093000;-";
    const auto records = ParseAlertRecords(text);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].conditions.size(), 1u);
    const AlertCondition& c = records[0].conditions[0];
    EXPECT_EQ(records[0].code, "sh600000");
    EXPECT_EQ(c.type, PriceAbove);
    EXPECT_DOUBLE_EQ(c.value, 12.5);
    EXPECT_EQ(c.until.Format("%Y-%m-%d %H:%M:%S"), "2015-12-14 09:30:00");
    EXPECT_EQ(EncodeAlertRecords(records), text);
}

TEST(AlertRecords, SkipRules) {
    const struct {
        const char* text;
        size_t records;
        size_t conditions; // of the first record
    } cases[] = {
        {"sh60000:-", 0, 0},      // record piece of eight characters
        {"sh600000:1,2;-", 1, 0}, // condition piece under 14 characters
        {"sh600000:4,5.000,20151214093000;3,8.000,20151214100000;-sz000001:x-", 2, 2},
    };
    for (const auto& c : cases) {
        const auto records = ParseAlertRecords(c.text);
        ASSERT_EQ(records.size(), c.records) << c.text;
        if (c.records) {
            EXPECT_EQ(records[0].conditions.size(), c.conditions) << c.text;
        }
    }
}

TEST(AlertRecords, BadTimeGivesInvalidUntilAndEmptyTimeText) {
    const auto records = ParseAlertRecords("sh600000:1,12.500,2015121409300x;-");
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].conditions.size(), 1u);
    EXPECT_FALSE(records[0].conditions[0].until.IsValid());
    EXPECT_EQ(EncodeAlertRecords(records), "sh600000:1,12.500,;-");
}

TEST(AlertRecords, ListOperations) {
    const AlertCondition c1{PriceAbove, 1, wxDateTime()}, c4{RiseAbove, 4, wxDateTime()};
    std::vector<AlertRecord> records{{"a", {c1}}, {"b", {c1, c4}}};

    auto r = records;
    DropAlertType(r, "a", PriceAbove);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].code, "b");
    DropAlertType(r, "b", PriceAbove);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].conditions.size(), 1u);
    EXPECT_EQ(r[0].conditions[0].type, RiseAbove);
    DropAlertType(r, "b", 0);
    EXPECT_TRUE(r.empty());

    r = records;
    AppendAlertCondition(r, "c", c4);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].code, "c");
    AppendAlertCondition(r, "a", c1); // same type twice is allowed
    EXPECT_EQ(r[0].conditions.size(), 2u);

    r = records;
    StoreAlertRecord(r, {"a", {c4}}); // first record moves to the end
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].code, "b");
    EXPECT_EQ(r[1].code, "a");
    EXPECT_EQ(r[1].conditions[0].type, RiseAbove);
}
