#pragma once

#include "market/stock_quote.h"

#include <wx/panel.h>

class wxStaticBox;
class wxStaticText;

// The quote summary at the top of the cost, alert and alarm dialogs: a group box titled with the
// stock's name over previous close, price, change, open, high and low.
class StockInfoGroup : public wxPanel {
public:
    enum Field { PrevClose, Price, Change, Open, High, Low, FieldCount };

    explicit StockInfoGroup(wxWindow* parent);

    // Name as the group's label; prices with FormatPrice, the change with FormatPercent; every
    // value but the previous close coloured against the previous close.
    void Fill(const StockQuote& quote);

private:
    friend struct StockInfoGroupTestAccess;

    wxStaticBox* box_ = nullptr;
    wxStaticText* values_[FieldCount] = {};
};
