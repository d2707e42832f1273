/*
 * Converts between an alert record and the dialog's seven rows, indexed by type - 1. Until times
 * of conditions that did not change are kept, and the cost line is formatted.
 */
#include "ui/logic/alert_settings_rules.h"

#include "base/quote_format.h"
#include "base/ui_text.h"
#include "ui/logic/ui_texts.h"

wxString AlertValueText(int type, double value) {
    // Types up to PriceBelow are prices and show three decimals; the rest are percentages.
    return type <= PriceBelow ? FormatDecimal3(value) : FormatPercentNumber(value);
}

AlertRows RowsOfRecord(const AlertRecord& record) {
    AlertRows rows;
    for (const AlertCondition& c : record.conditions) {
        if (c.type < PriceAbove || c.type > LossAbove)
            continue;
        // If a type appears twice, the later condition fills the row.
        rows[c.type - 1].ticked = true;
        rows[c.type - 1].text = AlertValueText(c.type, c.value);
    }
    return rows;
}

std::vector<AlertCondition> ConditionsOfRows(const AlertRows& rows, const AlertRecord& held,
                                             const wxDateTime& now) {
    std::vector<AlertCondition> conditions;
    for (int type = PriceAbove; type <= LossAbove; ++type) {
        const AlertRow& row = rows[type - 1];
        // A ticked row with empty text is dropped like an unticked one.
        if (!row.ticked || row.text.empty())
            continue;
        AlertCondition c;
        c.type = type;
        c.value = ParseNumber(row.text);
        // An until of now holds nothing back, because EvaluateAlerts skips a condition only when
        // its until is later than now.
        c.until = now;
        for (const AlertCondition& old : held.conditions) {
            if (old.type == type) {
                // Only the first held condition of the type is compared. When it has the same
                // value its until time is kept, so a condition that was put off stays put off.
                if (old.value == c.value)
                    c.until = old.until;
                break;
            }
        }
        conditions.push_back(c);
    }
    return conditions;
}

wxString CostLineText(const wxString& costText, double price) {
    if (costText.empty())
        return T(kCostNotSet);
    const double cost = ParseNumber(costText);
    // Example: a cost of 10 at a price of 11 shows the cost followed by its percent change in
    // parentheses.
    return FormatPrice(cost) + " (" + FormatPercentNumber(PercentChange(price, cost)) + "%)";
}
