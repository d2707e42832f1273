#include "ui/main/my_text_drop_target.h"

#include "store/settings.h"
#include "ui/logic/drop_rules.h"
#include "ui/main/quote_list_ctrl.h"

namespace {

// The rows show the watch list in its order (a refresh after a delete may not have come yet).
bool RowsMatchWatchList(const QuoteListCtrl* list) {
    const std::vector<wxString> codes = SplitPieces(Settings::Instance().GetWatchList(), ',');
    const QuoteRows& rows = list->Rows();
    if (static_cast<long>(codes.size()) != rows.Count())
        return false;
    for (long row = 0; row < rows.Count(); ++row)
        if (rows.At(row).code != codes[row])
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

    Settings::Instance().MoveStock(plan.from, plan.delta);
    // The row keeps its texts and colour; it is selected where it lands.
    list_->MoveRow(plan.from, plan.insertAt);
    return true;
}
