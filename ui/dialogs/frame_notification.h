#pragma once

#include "base/ui_text.h"
#include "ui/dialogs/frame_dialog.h"

class NumberTextCtrl;
class StockInfoGroup;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxStaticText;

// Layout of the alert settings dialog: the stock's quote summary, three pages of conditions
// ("价格预警", "涨幅预警", "成本预警") and the 应用/确定/取消 row. One virtual handler per event,
// each letting it go on.
class FrameNotification : public FrameDialog {
public:
    FrameNotification(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = T("股票预警"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 350),
                      long style = wxDEFAULT_DIALOG_STYLE);

    // Rows in type order: index 0 is 股价超过 (type 1) ... index 6 is 损失超过 (type 7).
    static constexpr int kRows = 7;

protected:
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnPriceAboveCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPriceEqualsCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPriceBelowCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRiseAboveCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnFallAboveCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCostSetupClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnProfitAboveCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnLossAboveCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnApplyClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOkClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCancelClick(wxCommandEvent& event) { event.Skip(); }

    StockInfoGroup* m_stockInfo = nullptr;
    wxNotebook* m_notebook = nullptr;
    wxCheckBox* m_checks[kRows] = {};
    NumberTextCtrl* m_values[kRows] = {};
    wxPanel* m_costPage = nullptr;
    wxStaticText* m_costInfo = nullptr;
    wxButton* m_costSetupButton = nullptr;
    wxButton* m_applyButton = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;
};
