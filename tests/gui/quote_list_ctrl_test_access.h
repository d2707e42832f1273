#pragma once

#include "ui/main/quote_list_ctrl.h"

// What the quote list draws a row with, for the tests (QuoteListCtrl befriends this type). The
// toolkit's own GetItemTextColour asks a virtual list for it on GTK only.
struct QuoteListCtrlTestAccess {
    static wxColour RowTextColour(const QuoteListCtrl& list, long row) {
        const wxItemAttr* attr = list.OnGetItemAttr(row);
        return attr ? attr->GetTextColour() : wxNullColour;
    }
    static wxColour CellTextColour(const QuoteListCtrl& list, long row, long column) {
        const wxItemAttr* attr = list.OnGetItemColumnAttr(row, column);
        return attr ? attr->GetTextColour() : wxNullColour;
    }
    // Whether the list holds a sparkline picture for the stock with this code.
    static bool HasSparkline(const QuoteListCtrl& list, const wxString& code) {
        return list.sparklineIndex_.count(code) != 0;
    }
};
