// The list's sparklines: which stocks are fetched when, and what their lines hold.
#include "ui/logic/sparkline_lines.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Codes = std::vector<wxString>;

// Whether a fetch is out for the stock: it is then not due however late it is asked.
bool IsOut(SparklineLines& lines, const wxString& code) {
    return lines.TakeDue({code}, std::numeric_limits<std::time_t>::max() / 2).empty();
}

MinuteAnswer Answer(const std::string& date, std::vector<MinutePoint> points) {
    MinuteAnswer answer;
    answer.status = points.empty() ? MinuteStatus::NoData : MinuteStatus::Ok;
    answer.date = date;
    answer.points = std::move(points);
    return answer;
}

TEST(SparklineLines, EachVisibleStockIsFetchedAtMostOnceAMinute) {
    SparklineLines lines;
    const std::time_t t0 = 1'800'000'000;
    EXPECT_EQ(lines.TakeDue({"sh600000", "sz000001", "sh600000"}, t0), (Codes{"sh600000", "sz000001"}));
    // While a fetch is out, nothing for that stock, however late.
    EXPECT_EQ(lines.TakeDue({"sh600000", "sz000001"}, t0 + 300), Codes{});
    lines.Receive("sh600000", Answer("20261217", {{570, 10, 1, 1000}}), false);
    lines.Receive("sz000001", MinuteAnswer(), true); // a failed fetch
    EXPECT_EQ(lines.TakeDue({"sh600000", "sz000001"}, t0 + 59), Codes{});
    EXPECT_EQ(lines.TakeDue({"sz000001", "sh600000"}, t0 + 60), (Codes{"sz000001", "sh600000"}));
    // A stock scrolled into view is asked for at once; one out of view is not.
    EXPECT_EQ(lines.TakeDue({"sh601318"}, t0 + 61), Codes{"sh601318"});
    EXPECT_FALSE(IsOut(lines, "sz000002"));
    // A clock set back does not hold a line for the hours it went back.
    lines.Receive("sh601318", MinuteAnswer(), true);
    EXPECT_EQ(lines.TakeDue({"sh601318"}, t0 - 3600), Codes{"sh601318"});
}

TEST(SparklineLines, AFailedFetchKeepsTheLastLine) {
    SparklineLines lines;
    lines.TakeDue({"sh600000"}, 100);
    EXPECT_EQ(lines.Find("sh600000"), nullptr);
    EXPECT_TRUE(
        lines.Receive("sh600000", Answer("20261217", {{570, 10, 1, 1000}, {571, 10.1, 2, 2010}}), false));
    for (const bool failed : {true, false}) {
        lines.TakeDue({"sh600000"}, 200 + (failed ? 0 : 100));
        MinuteAnswer broken; // status Broken
        EXPECT_FALSE(lines.Receive("sh600000", broken, failed));
        ASSERT_NE(lines.Find("sh600000"), nullptr);
        EXPECT_EQ(lines.Find("sh600000")->rows.size(), 2u);
    }
    // The same line again changes nothing; a stock without a line today is a line without rows.
    lines.TakeDue({"sh600000"}, 500);
    EXPECT_FALSE(
        lines.Receive("sh600000", Answer("20261217", {{570, 10, 1, 1000}, {571, 10.1, 2, 2010}}), false));
    lines.TakeDue({"sh600000"}, 600);
    EXPECT_TRUE(lines.Receive("sh600000", Answer("", {}), false));
    ASSERT_NE(lines.Find("sh600000"), nullptr);
    EXPECT_TRUE(lines.Find("sh600000")->rows.empty());
}

TEST(SparklineLines, TheNewestPointFollowsQuotesOfTheLinesOwnDay) {
    SparklineLines lines;
    lines.TakeDue({"sh600000"}, 100);
    lines.Receive("sh600000", Answer("20261217", {{570, 10, 1, 1000}}), false);
    const TradeDate today{2026, 12, 17}, yesterday{2026, 12, 16};
    EXPECT_FALSE(lines.Follow("sh600000", 10.5, yesterday, 575));   // yesterday's quote
    EXPECT_FALSE(lines.Follow("sh600000", 10.5, TradeDate(), 575)); // a quote without a date
    EXPECT_FALSE(lines.Follow("sz000001", 10.5, today, 575));       // a stock without a line
    EXPECT_TRUE(lines.Follow("sh600000", 10.5, today, 575));
    ASSERT_EQ(lines.Find("sh600000")->rows.size(), 2u);
    EXPECT_EQ(lines.Find("sh600000")->rows.back().minute, 575);
    EXPECT_DOUBLE_EQ(lines.Find("sh600000")->rows.back().price, 10.5);
}

TEST(SparklineLines, RemovedStocksAreForgotten) {
    SparklineLines lines;
    lines.TakeDue({"sh600000", "sz000001"}, 100);
    lines.Receive("sh600000", Answer("20261217", {{570, 10, 1, 1000}}), false);
    lines.Keep({"sz000001"});
    EXPECT_EQ(lines.Find("sh600000"), nullptr);
    // The answer of a fetch that was out when its stock went is dropped.
    EXPECT_FALSE(lines.Receive("sh600000", Answer("20261217", {{570, 10, 1, 1000}}), false));
    EXPECT_EQ(lines.Find("sh600000"), nullptr);
    EXPECT_TRUE(IsOut(lines, "sz000001"));
    lines.Clear();
    EXPECT_FALSE(IsOut(lines, "sz000001"));
}

} // namespace
