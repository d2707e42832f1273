#include "base/quote_format.h"
#include "store/settings.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// German: a comma as the decimal separator. The Windows C runtime names its locales its own way.
#ifdef _WIN32
constexpr const char* kCommaLocale = "German_Germany.1252";
#else
constexpr const char* kCommaLocale = "de_DE.UTF-8";
#endif

// Under a locale whose decimal separator is a comma, every number we write or read keeps '.'.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, kCommaLocale))
            GTEST_FAIL() << kCommaLocale << " is not installed (scripts/install-deps.sh generates it)";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5"); // the locale really uses a comma
    }
    void TearDown() override { std::setlocale(LC_ALL, old_.c_str()); }
    std::string old_;
};

TEST_F(CommaLocale, FormatsAndRecordsKeepThePoint) {
    EXPECT_EQ(FormatPrice(12.3), "12.30");
    EXPECT_EQ(FormatPercent(-2.5), "-2.50%");
    EXPECT_EQ(FormatDecimal3(8), "8.000");
    EXPECT_DOUBLE_EQ(ParseNumber("12.5"), 12.5);

    TempHome home;
    {
        Settings s(home.File("Tickora.ini"));
        s.AddAlertCondition("sh600000", {PriceAbove, 12.5, wxDateTime(14, wxDateTime::Dec, 2015, 9, 30)});
        s.SetCost("sh600000", "12.5");
    }
    const std::string text = home.Read("Tickora.ini");
    EXPECT_NE(text.find("Notification=sh600000:1,12.500,20151214093000;-"), std::string::npos) << text;
    Settings again(home.File("Tickora.ini"));
    ASSERT_EQ(again.GetAlertRecords().size(), 1u);
    EXPECT_DOUBLE_EQ(again.GetAlertRecords()[0].conditions[0].value, 12.5);
}
