#pragma once

#include "store/stock_records.h"
#include "ui/common/window_placer.h"
#include "ui/dialogs/frame_notification_alarm.h"

// The popup that tells one fired alert: not modal, on top, at the lower-right corner of the
// primary screen. "今天不再提醒" and "提醒" put the condition back with a later until time;
// "不再提醒" and the close box leave it removed. A closed popup is destroyed.
class FormNotificationAlarm : public FrameNotificationAlarm {
public:
    explicit FormNotificationAlarm(wxWindow* parent);

    // The stock, the condition that fired and its text; called once before the popup is shown.
    void SetAlarm(const StockCode& code, const AlertCondition& condition, const wxString& text);

private:
    friend struct FormNotificationAlarmTestAccess;

    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnDismissClick(wxCommandEvent& event) override;
    void OnNotTodayClick(wxCommandEvent& event) override;
    void OnRemindLaterClick(wxCommandEvent& event) override;
    void OnClose(wxCloseEvent& event) override;

    // Appends the fired condition with this until time to the stock's record.
    void Rearm(const wxDateTime& until);

    StockCode code_;
    AlertCondition condition_;
    wxString text_;
    WindowPlacer placer_{this};
};
