#pragma once

#include "ui/logic/quote_rows.h"

#include <wx/listctrl.h>

// The main window's quote list: a virtual report list that draws its rows on demand from the
// rows it was last given, so a refresh costs the rows that changed and one repaint, however
// long the watch list is. Selection, hit tests and item rectangles are the list control's own.
class QuoteListCtrl : public wxListCtrl {
public:
    QuoteListCtrl(wxWindow* parent, wxWindowID id, long style);

    // Shows the quotes in order, each with the holding beside it; only rows whose texts or tones
    // changed are redrawn. A selected stock stays selected on whatever row now shows it; when no
    // row shows it, nothing is.
    void ShowQuotes(const std::vector<StockQuote>& quotes, const std::vector<Holding>& holdings = {});
    // Text colours of rising, falling and unchanged rows; redraws when one changed.
    void SetToneColours(const wxColour& up, const wxColour& down, const wxColour& equal);
    // Removes a row (the selection below it moves up with its row).
    void RemoveRow(long row);
    // Moves a row to `to` (an index of the other rows) and selects it there.
    void MoveRow(long from, long to);

    const QuoteRows& Rows() const { return rows_; }

private:
    friend struct QuoteListCtrlTestAccess;

    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    // Profit cells take the colour of their sign, the others their row's.
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;
    wxItemAttr* ToneAttr(PriceTone tone) const;

    QuoteRows rows_;
    // Handed out by OnGetItemAttr, which is const but returns a non-const pointer.
    mutable wxItemAttr up_, down_, equal_;
};
