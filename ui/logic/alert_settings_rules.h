#pragma once

#include "store/stock_records.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <array>
#include <vector>

// Rules of the alert settings dialog, free of any window.

// A value as its field shows it on opening: "%.3lf" for the price types 1 to 3, "%.2lf" for the
// percentage types 4 to 7.
wxString AlertValueText(int type, double value);

// One row of the dialog: whether its box is ticked and its field's text. Index 0 is type 1.
struct AlertRow {
    bool ticked = false;
    wxString text;
};
using AlertRows = std::array<AlertRow, 7>;

// The rows the stored record fills: each condition ticks its type's box and writes its value; a
// later condition of the same type wins.
AlertRows RowsOfRecord(const AlertRecord& record);

// The conditions "应用" stores, types 1 to 7 in order, from the ticked rows with a text. A
// condition keeps the until time of the first condition of its type in the record held since
// the dialog opened when its value is exactly the same; a new or changed one gets now.
std::vector<AlertCondition> ConditionsOfRows(const AlertRows& rows, const AlertRecord& held,
                                             const wxDateTime& now);

// The cost line: "未设置" without a cost, else the cost with FormatPrice followed by
// " (%.2lf%)" of the price's change against the cost ("10.00 (5.00%)").
wxString CostLineText(const wxString& costText, double price);
