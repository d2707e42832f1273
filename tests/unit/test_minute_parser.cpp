// The minute line's answers as the service sends them, and the ways they go wrong.
#include "market/minute_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// One row as the service writes it.
std::string Row(int hour, int minute, double price, long volume, double amount) {
    char text[96];
    std::snprintf(text, sizeof text, "%02d%02d %.2f %ld %.2f", hour, minute, price, volume, amount);
    return text;
}

// The rows of a trading day from 09:30 up to and including the minute `until` (minutes since
// midnight): 09:30-11:30, then 13:01-15:00.
std::string DayRows(int until) {
    std::string rows;
    long volume = 0;
    int n = 0;
    const auto add = [&](int m) {
        if (m > until)
            return;
        volume += 1000;
        if (!rows.empty())
            rows += ',';
        rows += '"' + Row(m / 60, m % 60, 10.0 + (n++ % 7) * 0.01, volume, volume * 1000.0) + '"';
    };
    for (int m = MinuteOfDay(9, 30); m <= MinuteOfDay(11, 30); ++m)
        add(m);
    for (int m = MinuteOfDay(13, 1); m <= MinuteOfDay(15, 0); ++m)
        add(m);
    return rows;
}

std::string Answer(const std::string& rows, const std::string& date = "20261009") {
    return R"({"code":0,"data":{"sh600519":{"data":{"data":[)" + rows + R"(],"date":")" + date +
           R"("},"qt":{"sh600519":["1","x"]},"mx_price":{"mx":[],"price":{"data":[]}}}}})";
}

TEST(MinuteParser, ReadsTheAnswers) {
    const std::string full = Answer(DayRows(MinuteOfDay(15, 0)));
    const struct {
        const char* name;
        std::string body;
        MinuteStatus status;
        size_t points;
        int lastMinute;
    } cases[] = {
        {"a full day", full, MinuteStatus::Ok, 241, MinuteOfDay(15, 0)},
        {"a morning only", Answer(DayRows(MinuteOfDay(10, 45))), MinuteStatus::Ok, 76, MinuteOfDay(10, 45)},
        {"the unknown-code answer", Answer(R"("  0")", ""), MinuteStatus::NoData, 0, 0},
        {"no rows yet", Answer(""), MinuteStatus::NoData, 0, 0},
        {"cut in a row", full.substr(0, full.size() / 2), MinuteStatus::Broken, 0, 0},
        {"cut before the last brace", full.substr(0, full.size() - 1), MinuteStatus::Broken, 0, 0},
        {"an error code", R"({"code":-1,"msg":"param error"})", MinuteStatus::Broken, 0, 0},
        {"an error with code 0", R"({"code":0,"msg":"param error","data":[]})", MinuteStatus::Broken, 0, 0},
        {"no code member", R"({"data":{"sh600519":{"data":{"data":["0930 1 1 1"],"date":"x"}}}})",
         MinuteStatus::Broken, 0, 0},
        {"another stock's rows", R"({"code":0,"data":{"sz000001":{"data":{"data":["0930 1 1 1"]}}}})",
         MinuteStatus::NoData, 0, 0},
        {"an HTML page", "<html><body>502</body></html>", MinuteStatus::Broken, 0, 0},
        {"trailing bytes", full + "x", MinuteStatus::Broken, 0, 0},
        {"empty", "", MinuteStatus::Broken, 0, 0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const MinuteAnswer a = ParseMinuteAnswer(t.body, "sh600519");
        EXPECT_EQ(a.status, t.status);
        ASSERT_EQ(a.points.size(), t.points);
        if (t.points > 0) {
            EXPECT_EQ(a.date, "20261009");
            EXPECT_EQ(a.points.front().minute, MinuteOfDay(9, 30));
            EXPECT_EQ(a.points.back().minute, t.lastMinute);
        }
    }
}

TEST(MinuteParser, ReadsEachRowsFields) {
    const MinuteAnswer a = ParseMinuteAnswer(
        Answer(R"("0930 3804.09 3600224 5970630812.60","1500 3813.79 535149921 888561198263.90")"),
        "sh600519");
    ASSERT_EQ(a.points.size(), 2u);
    EXPECT_EQ(a.points[0].minute, 570);
    EXPECT_DOUBLE_EQ(a.points[0].price, 3804.09);
    EXPECT_DOUBLE_EQ(a.points[0].cumulativeVolume, 3600224);
    EXPECT_DOUBLE_EQ(a.points[0].cumulativeAmount, 5970630812.60);
    EXPECT_EQ(a.points[1].minute, 900);
    EXPECT_DOUBLE_EQ(a.points[1].price, 3813.79);
}

TEST(MinuteParser, SkipsRowsThatDoNotRead) {
    const struct {
        const char* row;
        bool kept;
    } cases[] = {
        {"0931 10.01 2000 20000", true},  {"9931 10.01 2000 20000", false}, // hour 99
        {"0961 10.01 2000 20000", false}, {"931 10.01 2000 20000", false},  // minute 61, three digits
        {"09a1 10.01 2000 20000", false}, {"0900 10.01 2000 20000", false}, // letter, before the open
        {"1215 10.01 2000 20000", false}, {"1501 10.01 2000 20000", false}, // lunch, after the close
        {"0931 10.01 2000", false},       {"0931 10.01 2000 20000 7", false},
        {"0931 1O.01 2000 20000", false}, {"0931 0 2000 20000", false}, // letter O, zero price
        {"0931 10.01 -5 20000", false},   {"0931 nan 2000 20000", false},
        {"0931 10.01 0 0", true},                                          // nothing traded yet: sums of zero
        {"0930 10.01 2000 20000", false}, {"1300 10.01 2000 20000", true}, // not after 09:30; 13:00
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.row);
        const MinuteAnswer a =
            ParseMinuteAnswer(Answer(R"("0930 10.00 1000 10000",")" + std::string(t.row) + "\""), "sh600519");
        EXPECT_EQ(a.status, MinuteStatus::Ok);
        EXPECT_EQ(a.points.size(), t.kept ? 2u : 1u);
    }
}

TEST(MinuteParser, PathOnlyForStockCodes) {
    EXPECT_EQ(MinuteQueryPath("sh600519"), "/appstock/app/minute/query?code=sh600519");
    EXPECT_EQ(MinuteQueryPath("sh600519&x=1"), "");
    EXPECT_EQ(MinuteQueryPath("SH600519"), "");
    EXPECT_EQ(MinuteQueryPath(""), "");
}

} // namespace
