#pragma once

#include "base/ui_text.h"
#include "ui/dialogs/frame_dialog.h"

class NumberTextCtrl;
class StockInfoGroup;
class wxButton;
class wxCheckBox;

// Layout of the cost dialog: the stock's quote summary, the cost, shares and bought-today fields
// and the three buttons.
// One virtual handler per event, each letting it go on.
class FrameCost : public FrameDialog {
public:
    FrameCost(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = T("股票成本"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(370, 230),
              long style = wxDEFAULT_DIALOG_STYLE | wxSTAY_ON_TOP);

protected:
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnDeleteCostClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSetCostClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseClick(wxCommandEvent& event) { event.Skip(); }

    StockInfoGroup* m_stockInfo = nullptr;
    NumberTextCtrl* m_costText = nullptr;
    NumberTextCtrl* m_sharesText = nullptr;
    wxCheckBox* m_boughtTodayCheck = nullptr;
    wxButton* m_deleteCostButton = nullptr;
    wxButton* m_setCostButton = nullptr;
    wxButton* m_closeButton = nullptr;
};
