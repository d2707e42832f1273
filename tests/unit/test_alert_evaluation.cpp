#include "base/ui_text.h"
#include "ui/logic/alarm_until.h"
#include "ui/logic/alert_evaluation.h"

#include <gtest/gtest.h>

namespace {

const wxDateTime kNow(14, wxDateTime::Dec, 2015, 10, 0, 0);

AlertCondition Cond(int type, double value,
                    wxDateTime until = wxDateTime(14, wxDateTime::Dec, 2015, 9, 30, 0)) {
    AlertCondition c;
    c.type = type;
    c.value = value;
    c.until = until;
    return c;
}

StockQuote QuoteAt(double price, double changePercent = 0) {
    StockQuote q;
    q.code = "sh600000";
    q.price = price;
    q.changePercent = changePercent;
    q.prevClose = 10;
    return q;
}

// The texts of what fires for one record.
std::vector<wxString> Fired(const StockQuote& quote, std::vector<AlertCondition> conditions,
                            const char* cost = "", bool enableAlarm = true) {
    AlertRecord record{"sh600000", std::move(conditions)};
    std::vector<wxString> texts;
    for (const FiredAlert& f : EvaluateAlerts(quote, record, T(cost), kNow, enableAlarm))
        texts.push_back(f.text);
    return texts;
}

using Texts = std::vector<wxString>;

} // namespace

TEST(AlertEvaluation, ConditionsAndTheirTexts) {
    const wxDateTime tomorrow = NotTodayUntil(kNow);
    const struct {
        const char* what;
        StockQuote quote;
        std::vector<AlertCondition> conditions;
        const char* cost;
        Texts fired;
    } cases[] = {
        {"price at the threshold", QuoteAt(10.00), {Cond(PriceAbove, 10.00)}, "", {}},
        {"price above", QuoteAt(10.01), {Cond(PriceAbove, 10.00)}, "", {T("股价超过10.000元")}},
        {"price equals", QuoteAt(10.5), {Cond(PriceEquals, 10.5)}, "", {T("股价等于10.500元")}},
        {"price near", QuoteAt(10.51), {Cond(PriceEquals, 10.5)}, "", {}},
        {"price below", QuoteAt(8.99), {Cond(PriceBelow, 9)}, "", {T("股价低于9.000元")}},
        {"fall beyond", QuoteAt(9.7, -3.01), {Cond(FallAbove, 3)}, "", {T("跌幅超过3.000%")}},
        {"fall at", QuoteAt(9.7, -3.00), {Cond(FallAbove, 3)}, "", {}},
        {"rise at", QuoteAt(10.5, 5.00), {Cond(RiseAbove, 5)}, "", {}},
        {"rise and price in one refresh",
         QuoteAt(11, 10),
         {Cond(RiseAbove, 5), Cond(PriceAbove, 10.5)},
         "",
         {T("涨幅超过5.000%"), T("股价超过10.500元")}},
        {"until tomorrow", QuoteAt(11), {Cond(PriceAbove, 10, tomorrow)}, "", {}},
        {"until now", QuoteAt(11), {Cond(PriceAbove, 10, kNow)}, "", {T("股价超过10.000元")}},
        {"invalid until", QuoteAt(11), {Cond(PriceAbove, 10, wxDateTime())}, "", {T("股价超过10.000元")}},
        {"price 0", QuoteAt(0, -100), {Cond(PriceBelow, 5), Cond(FallAbove, 1)}, "", {}},
        {"unknown type", QuoteAt(11), {Cond(8, 1), Cond(0, 1)}, "", {}},
        {"profit with a cost", QuoteAt(10.6), {Cond(ProfitAbove, 5)}, "10", {T("盈利超过5.000%")}},
        {"profit below threshold", QuoteAt(10.4), {Cond(ProfitAbove, 5)}, "10", {}},
        // (10.5 - 10) / 10 * 100 and (9.5 - 10) / 10 * 100 are exactly 5 and -5 in doubles.
        {"profit at", QuoteAt(10.5), {Cond(ProfitAbove, 5)}, "10", {}},
        {"loss with a cost", QuoteAt(9.4), {Cond(LossAbove, 5)}, "10", {T("亏损超过5.000%")}},
        {"loss at", QuoteAt(9.5), {Cond(LossAbove, 5)}, "10", {}},
        {"cost text 0", QuoteAt(9.4), {Cond(ProfitAbove, 5), Cond(LossAbove, 5)}, "0", {T("盈利超过5.000%")}},
        // Without a recorded cost there is neither profit nor loss.
        {"no cost", QuoteAt(9.4), {Cond(ProfitAbove, 5), Cond(LossAbove, 5)}, "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fired(c.quote, c.conditions, c.cost), c.fired) << c.what;
}

TEST(AlertEvaluation, NothingWithAlarmsOffOrWithoutARecord) {
    EXPECT_EQ(Fired(QuoteAt(11), {Cond(PriceAbove, 10)}, "", false), Texts{});
    EXPECT_TRUE(EvaluateAlerts(QuoteAt(11), AlertRecord{}, "", kNow, true).empty());
}

TEST(AlertEvaluation, FiredConditionsKeepTheirStoredFields) {
    const AlertCondition rise = Cond(RiseAbove, 5);
    const AlertRecord record{"sh600000", {Cond(PriceBelow, 1), rise}};
    const auto fired = EvaluateAlerts(QuoteAt(11, 10), record, "", kNow, true);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].condition.type, RiseAbove);
    EXPECT_EQ(fired[0].condition.value, 5);
    EXPECT_EQ(fired[0].condition.until, rise.until);
}

TEST(AlarmUntil, RemindLaterAndNotToday) {
    const struct {
        wxDateTime now;
        int minutes; // -1: not today
        wxDateTime until;
    } cases[] = {
        {wxDateTime(14, wxDateTime::Dec, 2015, 10, 0, 0), 0, wxDateTime(14, wxDateTime::Dec, 2015, 10, 0, 0)},
        {wxDateTime(14, wxDateTime::Dec, 2015, 10, 0, 0), 5, wxDateTime(14, wxDateTime::Dec, 2015, 10, 5, 0)},
        {wxDateTime(14, wxDateTime::Dec, 2015, 23, 58, 0), 40000,
         wxDateTime(14, wxDateTime::Dec, 2015, 23, 58, 0) + wxTimeSpan::Minutes(40000)},
        {wxDateTime(31, wxDateTime::Dec, 2015, 23, 59, 59), -1,
         wxDateTime(1, wxDateTime::Jan, 2016, 0, 0, 1)},
        {wxDateTime(28, wxDateTime::Feb, 2016, 0, 0, 0), -1, wxDateTime(29, wxDateTime::Feb, 2016, 0, 0, 1)},
    };
    for (const auto& c : cases) {
        const wxDateTime until = c.minutes < 0 ? NotTodayUntil(c.now) : RemindLaterUntil(c.now, c.minutes);
        EXPECT_EQ(until.Format("%Y-%m-%d %H:%M:%S"), c.until.Format("%Y-%m-%d %H:%M:%S"))
            << c.now.Format("%Y-%m-%d %H:%M:%S") << " " << c.minutes;
    }
}
