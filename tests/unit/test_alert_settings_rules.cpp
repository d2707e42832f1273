#include "ui/logic/alert_settings_rules.h"

#include <gtest/gtest.h>

namespace {

const wxDateTime kOpened(14, wxDateTime::Dec, 2015, 9, 30, 0);
const wxDateTime kNow(14, wxDateTime::Dec, 2015, 10, 0, 0);

AlertCondition Cond(int type, double value, wxDateTime until = kOpened) {
    return AlertCondition{type, value, until};
}

} // namespace

TEST(AlertSettingsRules, ValuesShownOnOpening) {
    const AlertRecord record{"sh600000",
                             {Cond(PriceAbove, 10.5), Cond(RiseAbove, 5), Cond(PriceBelow, 12.3456),
                              Cond(FallAbove, 5.125), Cond(PriceAbove, 11), Cond(9, 1)}};
    const AlertRows rows = RowsOfRecord(record);
    EXPECT_TRUE(rows[0].ticked);
    EXPECT_EQ(rows[0].text, "11.000"); // the later duplicate wins
    EXPECT_FALSE(rows[1].ticked);
    EXPECT_EQ(rows[2].text, "12.346");
    EXPECT_EQ(rows[3].text, "5.00");
    EXPECT_TRUE(rows[4].ticked);
    EXPECT_EQ(rows[4].text, "5.12"); // two decimals, rounded as printf rounds an exact tie
    EXPECT_FALSE(rows[5].ticked);
    EXPECT_FALSE(rows[6].ticked);
}

TEST(AlertSettingsRules, UntilKeptOnlyForAnUnchangedValue) {
    const wxDateTime snoozed(14, wxDateTime::Dec, 2015, 23, 0, 0);
    const AlertRecord held{
        "sh600000",
        {Cond(PriceAbove, 12.5, snoozed), Cond(RiseAbove, 5, snoozed), Cond(PriceBelow, 12.3456, snoozed)}};
    AlertRows rows;
    rows[0] = {true, "12.500"}; // unchanged: keeps its until
    rows[2] = {true, "12.346"}; // shown rounded: counts as changed
    rows[3] = {true, "6"};      // changed
    rows[4] = {true, ""};       // ticked but empty: dropped
    rows[5] = {false, "3"};     // not ticked: dropped
    rows[6] = {true, "2"};      // new
    const auto conditions = ConditionsOfRows(rows, held, kNow);
    ASSERT_EQ(conditions.size(), 4u);
    const struct {
        int type;
        double value;
        wxDateTime until;
    } expected[] = {
        {PriceAbove, 12.5, snoozed}, {PriceBelow, 12.346, kNow}, {RiseAbove, 6, kNow}, {LossAbove, 2, kNow}};
    for (size_t i = 0; i < conditions.size(); ++i) {
        EXPECT_EQ(conditions[i].type, expected[i].type) << i;
        EXPECT_DOUBLE_EQ(conditions[i].value, expected[i].value) << i;
        EXPECT_EQ(conditions[i].until, expected[i].until) << i;
    }
    AlertRows none;
    none[0] = {false, "12.5"};
    EXPECT_TRUE(ConditionsOfRows(none, held, kNow).empty());
}

TEST(AlertSettingsRules, CostLine) {
    EXPECT_EQ(CostLineText("", 10.5), wxString::FromUTF8("未设置"));
    EXPECT_EQ(CostLineText("10", 10.5), "10.00 (5.00%)");
    EXPECT_EQ(CostLineText("0", 3), "0.00 (100.00%)");
    EXPECT_EQ(CostLineText("12.", 0), "12.00 (0.00%)");
}
