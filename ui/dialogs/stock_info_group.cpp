/*
 * Builds a panel of fixed height with a titled box around a grid of six label and value pairs. The
 * value texts are kept in values_, indexed by Field, and Fill overwrites their texts and colours
 * with a quote.
 */
#include "ui/dialogs/stock_info_group.h"

#include "base/quote_format.h"
#include "base/ui_text.h"
#include "ui/common/price_colour.h"
#include "ui/logic/ui_texts.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

StockInfoGroup::StockInfoGroup(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    // Equal minimum and maximum heights fix the height at 80, and -1 leaves the width free.
    SetMinSize(wxSize(-1, 80));
    SetMaxSize(wxSize(-1, 80));
    // This label only lasts until Fill replaces it with the stock's name.
    auto* boxSizer = new wxStaticBoxSizer(wxVERTICAL, this, "Stok Info");
    box_ = boxSizer->GetStaticBox();
    // Two rows of six columns, all growable, so extra width is shared evenly among the labels and
    // values.
    auto* grid = new wxFlexGridSizer(2, 6, 0, 0);
    for (int column = 0; column < 6; ++column)
        grid->AddGrowableCol(column);
    // Label, value pairs in reading order: row 1 previous close, price, change; row 2 open, high, low.
    const struct {
        const char* label;
        Field field;
    } cells[] = {{kPrevCloseLabel, PrevClose}, {"当前价:", Price}, {"涨幅:", Change},
                 {kOpenLabel, Open},           {"最高价:", High},  {"最低价:", Low}};
    for (const auto& cell : cells) {
        // Labels and values are children of the static box, the parent that wxStaticBoxSizer
        // expects.
        grid->Add(new wxStaticText(box_, wxID_ANY, T(cell.label)), 0, wxALL, 5);
        // Shows "0.00" until the first Fill.
        values_[cell.field] = new wxStaticText(box_, wxID_ANY, "0.00");
        grid->Add(values_[cell.field], 0, wxALL, 5);
    }
    boxSizer->Add(grid, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(boxSizer, 1, wxEXPAND);
    SetSizer(sizer);
}

void StockInfoGroup::Fill(const StockQuote& quote) {
    box_->SetLabel(quote.name);
    values_[PrevClose]->SetLabel(FormatPrice(quote.prevClose));
    values_[Price]->SetLabel(FormatPrice(quote.price));
    values_[Change]->SetLabel(FormatPercent(quote.changePercent));
    values_[Open]->SetLabel(FormatPrice(quote.open));
    values_[High]->SetLabel(FormatPrice(quote.high));
    values_[Low]->SetLabel(FormatPrice(quote.low));
    ApplyPriceColour(values_[Price], quote.prevClose, quote.price);
    // The change is coloured from price against previous close, not from the sign of
    // changePercent.
    ApplyPriceColour(values_[Change], quote.prevClose, quote.price);
    ApplyPriceColour(values_[Open], quote.prevClose, quote.open);
    ApplyPriceColour(values_[High], quote.prevClose, quote.high);
    ApplyPriceColour(values_[Low], quote.prevClose, quote.low);
    // New texts can change label widths, so the grid is laid out again.
    Layout();
}
