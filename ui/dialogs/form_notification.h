#pragma once

#include "store/stock_records.h"
#include "ui/dialogs/frame_notification.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

// The alert settings dialog of one stock: ticks and values of the seven conditions, stored as the
// stock's alert record by "应用" and "确定". Ends with 1 after "确定", 0 after "取消" or when the
// stock has no quote.
class FormNotification : public FrameNotification {
public:
    explicit FormNotification(wxWindow* parent);

    // Set by the caller before the dialog is shown.
    void SetStockCode(const StockCode& code) { code_ = code; }

    StockInfoGroup* GetStockInfo() const { return m_stockInfo; }
    wxNotebook* GetNotebook() const { return m_notebook; }
    wxCheckBox* GetCheck(int type) const { return m_checks[type - 1]; }
    NumberTextCtrl* GetValue(int type) const { return m_values[type - 1]; }
    wxStaticText* GetCostInfo() const { return m_costInfo; }
    wxButton* GetCostSetupButton() const { return m_costSetupButton; }
    wxButton* GetApplyButton() const { return m_applyButton; }
    wxButton* GetOkButton() const { return m_okButton; }
    wxButton* GetCancelButton() const { return m_cancelButton; }

private:
    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnPriceAboveCheck(wxCommandEvent& event) override;
    void OnPriceEqualsCheck(wxCommandEvent& event) override;
    void OnPriceBelowCheck(wxCommandEvent& event) override;
    void OnRiseAboveCheck(wxCommandEvent& event) override;
    void OnFallAboveCheck(wxCommandEvent& event) override;
    void OnCostSetupClick(wxCommandEvent& event) override;
    void OnProfitAboveCheck(wxCommandEvent& event) override;
    void OnLossAboveCheck(wxCommandEvent& event) override;
    void OnApplyClick(wxCommandEvent& event) override;
    void OnOkClick(wxCommandEvent& event) override;
    void OnCancelClick(wxCommandEvent& event) override;

    // A box's field is enabled (and takes the focus) while the box is ticked.
    void FollowCheck(int type);
    void FillCostLine();

    StockCode code_;
    AlertRecord held_; // the record as read when the dialog opened
};
