#pragma once

#include "base/ui_text.h"
#include "ui/dialogs/frame_dialog.h"

class StockInfoGroup;
class wxButton;
class wxSpinCtrl;
class wxStaticText;

// Layout of the alarm popup: the stock's quote summary, when and why the alert fired, and the
// 不再提醒 / 今天不再提醒 / [N] 分钟之后 提醒 row. One virtual handler per event, each letting it go on.
class FrameNotificationAlarm : public FrameDialog {
public:
    FrameNotificationAlarm(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = T("预警触发"),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 280),
                           long style = wxDEFAULT_DIALOG_STYLE | wxSTAY_ON_TOP);

protected:
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnDismissClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNotTodayClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRemindLaterClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }

    StockInfoGroup* m_stockInfo = nullptr;
    wxStaticText* m_triggerTime = nullptr;
    wxStaticText* m_conditionText = nullptr;
    wxButton* m_dismissButton = nullptr;
    wxButton* m_notTodayButton = nullptr;
    wxSpinCtrl* m_minutes = nullptr;
    wxButton* m_remindLaterButton = nullptr;
};
