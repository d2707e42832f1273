/*
 * A virtual list control that shows QuoteRows: the list asks for each cell's text, attribute and
 * image through the OnGetItem callbacks, and each is answered from rows_. ShowQuotes feeds new
 * quotes into rows_, repaints only the changed span and keeps the selection on the same stock.
 * Sparklines live in an owned image list that is created with the first valid bitmap and sized by
 * it. sparklineIndex_ maps a stock code to its slot in that list, and ClearSparklines drops the
 * list and the map together.
 */
#include "ui/main/quote_list_ctrl.h"

#include <wx/imaglist.h>

// wxLC_VIRTUAL is always added, whatever style the caller passes.
QuoteListCtrl::QuoteListCtrl(wxWindow* parent, wxWindowID id, long style)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, style | wxLC_VIRTUAL) {}

QuoteListCtrl::~QuoteListCtrl() {
    // Detaches the owned image list from the control before the list is freed.
    if (sparklines_)
        SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void QuoteListCtrl::ShowQuotes(const std::vector<StockQuote>& quotes, const std::vector<Holding>& holdings) {
    // Commands act on the selected row's stock: the selection belongs to the stock, not to the
    // place (an answer in another order, or one after a move, puts the stock on another row).
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const wxString selectedCode = rows_.Text(selected, 0);
    const long before = rows_.Count();
    const RowSpan changed = rows_.Show(quotes, holdings);
    if (rows_.Count() != before)
        SetItemCount(rows_.Count());
    if (!changed.Empty())
        RefreshItems(changed.first, changed.last);
    // There is nothing to move when no code was selected or when the same stock is still on that
    // row.
    if (selectedCode.empty() || rows_.Text(selected, 0) == selectedCode)
        return;
    const long now = rows_.Find(selectedCode);
    const long states = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    // Deselects the old row only if it still exists; for example, after the list shrinks from 10
    // rows to 5, row 8 is skipped.
    if (selected < GetItemCount())
        SetItemState(selected, 0, states);
    // A stock that is no longer listed ends up with no selection.
    if (now >= 0)
        SetItemState(now, states, states);
}

void QuoteListCtrl::SetToneColours(const wxColour& up, const wxColour& down, const wxColour& equal) {
    // Unchanged colours skip the repaint.
    if (up_.GetTextColour() == up && down_.GetTextColour() == down && equal_.GetTextColour() == equal)
        return;
    up_.SetTextColour(up);
    down_.SetTextColour(down);
    equal_.SetTextColour(equal);
    Refresh();
}

void QuoteListCtrl::RemoveRow(long row) {
    if (row < 0 || row >= rows_.Count())
        return;
    rows_.Remove(row);
    DeleteItem(row);
}

void QuoteListCtrl::MoveRow(long from, long to) {
    if (from < 0 || from >= rows_.Count() || to < 0 || to >= rows_.Count())
        return;
    rows_.Move(from, to);
    // Every row between from and to shifts by one, so the whole span is repainted; for example,
    // moving row 2 to row 5 refreshes rows 2 to 5.
    RefreshItems(std::min(from, to), std::max(from, to));
    SetItemState(to, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void QuoteListCtrl::SetSparkline(const wxString& code, const wxBitmap& bitmap) {
    const auto it = sparklineIndex_.find(code);
    // An invalid bitmap removes the code's sparkline, if it has one.
    if (!bitmap.IsOk()) {
        if (it == sparklineIndex_.end())
            return;
        sparklineIndex_.erase(it); // its slot in the image list stays unused until the next clear
    } else {
        if (!sparklines_) {
            const wxSize size = bitmap.GetLogicalSize();
            // The image size is fixed by the first bitmap; ListSparklines calls ClearSparklines
            // before drawing at a new size.
            sparklines_ = std::make_unique<wxImageList>(size.x, size.y, false);
            SetImageList(sparklines_.get(), wxIMAGE_LIST_SMALL);
        }
        // A code that already has a slot reuses it, so redrawing does not grow the list.
        if (it != sparklineIndex_.end())
            sparklines_->Replace(it->second, bitmap);
        else
            sparklineIndex_[code] = sparklines_->Add(bitmap);
    }
    // Repaints only that stock's row, and only when the stock is listed.
    if (const long row = rows_.Find(code); row >= 0)
        RefreshItem(row);
}

void QuoteListCtrl::ClearSparklines() {
    if (!sparklines_)
        return;
    // Detached before reset, so the control is never left pointing at a freed image list.
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    sparklines_.reset();
    sparklineIndex_.clear();
    Refresh();
}

int QuoteListCtrl::OnGetItemImage(long) const {
    return -1;
}

// Images appear only in the sparkline column, looked up by the row's code; -1 draws no image.
int QuoteListCtrl::OnGetItemColumnImage(long item, long column) const {
    if (column != kSparklineColumn || item < 0 || item >= rows_.Count())
        return -1;
    const auto it = sparklineIndex_.find(rows_.At(item).code);
    return it != sparklineIndex_.end() ? it->second : -1;
}

wxString QuoteListCtrl::OnGetItemText(long item, long column) const {
    return rows_.Text(item, column);
}

wxItemAttr* QuoteListCtrl::OnGetItemAttr(long item) const {
    if (item < 0 || item >= rows_.Count())
        return nullptr;
    return ToneAttr(rows_.At(item).tone);
}

wxItemAttr* QuoteListCtrl::OnGetItemColumnAttr(long item, long column) const {
    if (item < 0 || item >= rows_.Count())
        return nullptr;
    return ToneAttr(CellTone(rows_.At(item), column));
}

// Equal, like any other value, falls through to equal_.
wxItemAttr* QuoteListCtrl::ToneAttr(PriceTone tone) const {
    switch (tone) {
    case PriceTone::Up:
        return &up_;
    case PriceTone::Down:
        return &down_;
    case PriceTone::Equal:
        break;
    }
    return &equal_;
}
