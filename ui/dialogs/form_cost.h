#pragma once

#include "store/stock_records.h"
#include "ui/dialogs/frame_cost.h"

// The cost dialog for one stock: sets, replaces or deletes its purchase cost. Every stored change
// posts one EVT_COST_CHANGED (id 1) to the parent and closes the dialog. Without a quote for the
// stock the dialog closes as soon as it is shown.
class FormCost : public FrameCost {
public:
    FormCost(wxWindow* parent, const StockCode& code);

private:
    friend struct FormCostTestAccess;

    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnDeleteCostClick(wxCommandEvent& event) override;
    void OnSetCostClick(wxCommandEvent& event) override;
    void OnCloseClick(wxCommandEvent& event) override;

    void PostCostChanged();

    const StockCode code_;
};
