#include "base/ui_text.h"
#include "ui/logic/add_stock_rules.h"

#include <gtest/gtest.h>

TEST(AddStockRules, MarketChoiceFollowsTheFirstDigit) {
    const struct {
        const char* code;
        int choice;
    } cases[] = {{"600000", 0}, {"000001", 1}, {"510050", 0}, {"", 1}, {"6", 0}, {"159901", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MarketChoiceFor(c.code), c.choice) << c.code;
}

TEST(AddStockRules, ManualCodeValidation) {
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"60000", "股票代码必须为6位数"}, {"", "股票代码必须为6位数"},  {"6000.0", "股票代码不正确"},
        {"6e0001", "股票代码不正确"},     {"6E0001", "股票代码不正确"}, {"000001", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ManualCodeError(c.code), T(c.error)) << c.code;
    EXPECT_EQ(ManualStockCode("000001", 0), "sh000001");
    EXPECT_EQ(ManualStockCode("000001", 1), "sz000001");
}

TEST(AddStockRules, ResultRowsAndTheCodesTheyAdd) {
    const struct {
        const char* code;
        const char* market;
        const char* digits;
        const char* added;
    } cases[] = {
        {"of510050", "沪市", "510050", "sh510050"},
        {"of159901", "深市", "159901", "sz159901"},
        {"sh600000", "沪市", "600000", "sh600000"},
        {"sz000001", "深市", "000001", "sz000001"},
    };
    for (const auto& c : cases) {
        StockQuote suggestion;
        suggestion.code = c.code;
        suggestion.name = T("名称");
        const SearchResultRow row = ResultRowOf(suggestion);
        EXPECT_EQ(row.market, T(c.market)) << c.code;
        EXPECT_EQ(row.digits, c.digits) << c.code;
        EXPECT_EQ(row.name, T("名称"));
        EXPECT_EQ(StockCodeOfRow(row.market, row.digits), c.added) << c.code;
    }
}

TEST(AddStockRules, SearchOutcomeTellsAFailureFromNothingFound) {
    EXPECT_EQ(SearchOutcomeText(3, ""), T("搜索到3条股票记录, 请选择您要添加的股票"));
    EXPECT_EQ(SearchOutcomeText(0, ""), T("按照您的输入,没有搜索到股票"));
    // A failed request shows the fetch's own text, not "nothing found".
    EXPECT_EQ(SearchOutcomeText(0, T("连接服务器失败")), T("连接服务器失败"));
}
