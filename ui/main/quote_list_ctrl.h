#pragma once

#include "ui/logic/quote_rows.h"

#include <wx/bitmap.h>
#include <wx/listctrl.h>

#include <map>
#include <memory>

class wxImageList;

// The main window's quote list: a virtual report list that draws its rows on demand from the
// rows it was last given, so a refresh costs the rows that changed and one repaint, however
// long the watch list is. Selection, hit tests and item rectangles are the list control's own.
class QuoteListCtrl : public wxListCtrl {
public:
    QuoteListCtrl(wxWindow* parent, wxWindowID id, long style);
    ~QuoteListCtrl() override;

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

    // The 走势 column's picture of the stock with this code, on whichever row shows it. Every
    // picture has the size of the first one (logical pixels); a null bitmap takes the stock's away.
    void SetSparkline(const wxString& code, const wxBitmap& bitmap);
    // No pictures any more (the column was switched off, or their size changed).
    void ClearSparklines();

    const QuoteRows& Rows() const { return rows_; }

private:
    friend struct QuoteListCtrlTestAccess;

    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    // Profit cells take the colour of their sign, the others their row's.
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;
    wxItemAttr* ToneAttr(PriceTone tone) const;
    int OnGetItemImage(long item) const override;
    int OnGetItemColumnImage(long item, long column) const override;

    QuoteRows rows_;
    // The sparklines: one picture per stock, kept by code so that moves and deletions of rows
    // need nothing; made at the first picture, so a list without the column has no image list.
    std::unique_ptr<wxImageList> sparklines_;
    std::map<wxString, int> sparklineIndex_;
    // Handed out by OnGetItemAttr, which is const but returns a non-const pointer.
    mutable wxItemAttr up_, down_, equal_;
};
