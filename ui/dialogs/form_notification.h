#pragma once

#include "store/stock_records.h"
#include "ui/dialogs/frame_notification.h"

// The alert settings dialog of one stock: ticks and values of the seven conditions, stored as the
// stock's alert record by "应用" and "确定". Ends with 1 after "确定", 0 after "取消" or when the
// stock has no quote.
class FormNotification : public FrameNotification {
public:
    explicit FormNotification(wxWindow* parent);

    // Set by the caller before the dialog is shown.
    void SetStockCode(const StockCode& code) { code_ = code; }

private:
    friend struct FormNotificationTestAccess;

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
