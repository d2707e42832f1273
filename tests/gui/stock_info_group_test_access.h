#pragma once

#include "ui/dialogs/stock_info_group.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

// The quote summary's title and value cells, for the tests (StockInfoGroup befriends this type).
struct StockInfoGroupTestAccess {
    // The group box's label: the stock's name.
    static wxString Title(const StockInfoGroup& g) { return g.box_->GetLabel(); }
    static wxStaticText* ValueText(const StockInfoGroup& g, StockInfoGroup::Field field) {
        return g.values_[field];
    }
};
