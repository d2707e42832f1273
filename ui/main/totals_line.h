#pragma once

#include "ui/logic/holdings.h"

class wxPanel;
class wxStaticText;
class wxWindow;

// The totals line of the holdings under the quote list: today's profit, the profit and the
// percent, each in the colour of its sign, on the list's background; shown only while a stock has
// shares.
class TotalsLine {
public:
    // The line's bar and its three texts (today's profit, the profit, the percent).
    struct Parts {
        wxPanel* bar = nullptr;
        wxStaticText* todayProfit = nullptr;
        wxStaticText* profit = nullptr;
        wxStaticText* profitPercent = nullptr;
    };
    // layoutParent is laid out again when the line comes, goes or its texts change; the line takes
    // the background colour of background.
    TotalsLine(const Parts& parts, wxWindow& layoutParent, const wxWindow& background);

    void Show(const HoldingTotals& totals);

private:
    Parts parts_;
    wxWindow& layoutParent_;
    const wxWindow& background_;
};
