// The main window's totals line of the holdings.
#include "ui/main/totals_line.h"

#include "ui/common/price_colour.h"

#include <wx/panel.h>
#include <wx/stattext.h>

namespace {

// Gives whether the label's text changed (a new width may need a new layout).
bool SetColouredLabel(wxStaticText* text, const wxString& label, const wxColour& colour) {
    const bool changed = text->GetLabel() != label;
    if (changed)
        text->SetLabel(label);
    if (text->GetForegroundColour() != colour) {
        text->SetForegroundColour(colour);
        text->Refresh();
    }
    return changed;
}

} // namespace

TotalsLine::TotalsLine(const Parts& parts, wxWindow& layoutParent, const wxWindow& background)
    : parts_(parts), layoutParent_(layoutParent), background_(background) {}

void TotalsLine::Show(const HoldingTotals& totals) {
    if (!totals.anyShares) {
        if (parts_.bar->IsShown()) {
            parts_.bar->Hide();
            layoutParent_.Layout();
        }
        return;
    }
    const TotalsTexts texts = MakeTotalsTexts(totals);
    bool changed = SetColouredLabel(parts_.todayProfit, texts.todayProfit,
                                    DirectionColour(MoneyDirection(totals.todayProfit)));
    changed |= SetColouredLabel(parts_.profit, texts.profit, DirectionColour(MoneyDirection(totals.profit)));
    changed |= SetColouredLabel(parts_.profitPercent, texts.profitPercent,
                                DirectionColour(MoneyDirection(totals.profit)));
    const wxColour background = background_.GetBackgroundColour();
    for (wxWindow* w : {static_cast<wxWindow*>(parts_.bar), static_cast<wxWindow*>(parts_.todayProfit),
                        static_cast<wxWindow*>(parts_.profit), static_cast<wxWindow*>(parts_.profitPercent)})
        if (w->GetBackgroundColour() != background) {
            w->SetBackgroundColour(background);
            w->Refresh();
        }
    // A longer figure may need the second line of the wrapping row; the same texts need nothing.
    if (!parts_.bar->IsShown() || changed) {
        parts_.bar->Show();
        layoutParent_.Layout();
    }
}
