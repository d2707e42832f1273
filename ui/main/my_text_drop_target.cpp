#include "ui/main/my_text_drop_target.h"

#include "app/settings.h"
#include "market/quote_format.h"
#include "ui/logic/drop_rules.h"
#include "ui/main/price_colour.h"

#include <wx/listctrl.h>

namespace {

// The rows show the watch list in its order (a refresh after a delete may not have come yet).
bool RowsMatchWatchList(wxListCtrl* list) {
    const std::vector<wxString> codes = SplitPieces(Settings::Instance().GetWatchList(), ',');
    if (static_cast<long>(codes.size()) != list->GetItemCount())
        return false;
    for (long row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) != codes[row])
            return false;
    return true;
}

} // namespace

bool MyTextDropTarget::OnDropText(wxCoord x, wxCoord y, const wxString& text) {
    const long rowCount = list_->GetItemCount();
    wxRect firstRow;
    if (rowCount == 0 || !list_->GetItemRect(0, firstRow))
        return true;
    int unscrolledY = y;
    list_->CalcUnscrolledPosition(x, y, nullptr, &unscrolledY);
    const DropPlan plan = PlanDrop(DropTargetRow(unscrolledY, firstRow.height, rowCount), rowCount, text);
    if (!plan.move || !RowsMatchWatchList(list_))
        return true;

    Settings& s = Settings::Instance();
    s.MoveStock(plan.from, plan.delta);

    wxString texts[5];
    for (int column = 0; column < 5; ++column)
        texts[column] = list_->GetItemText(plan.from, column);
    list_->Freeze();
    list_->DeleteItem(plan.from);
    const long row = list_->InsertItem(plan.insertAt, texts[0]);
    for (int column = 1; column < 5; ++column)
        list_->SetItem(row, column, texts[column]);
    const double change = ParseNumber(texts[4]);
    list_->SetItemTextColour(row, ColourFromSetting(change > 0   ? s.GetUpColor()
                                                    : change < 0 ? s.GetDownColor()
                                                                 : s.GetEqualColor()));
    list_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list_->Thaw();
    return true;
}
