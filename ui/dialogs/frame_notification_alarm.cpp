/*
 * Builds the alarm popup in its constructor: the quote summary, a boxed two-row grid for the
 * trigger time and condition, and a bottom row of dismiss, not-today and remind-later controls
 * centred between stretch spacers. The two value labels start empty, and the spin control holds
 * the minute count used with the remind button. Handlers, the close event included, are bound
 * after every control exists.
 */
#include "ui/dialogs/frame_notification_alarm.h"

#include "base/ui_text.h"
#include "ui/dialogs/stock_info_group.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

FrameNotificationAlarm::FrameNotificationAlarm(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_stockInfo = new StockInfoGroup(this);
    sizer->Add(m_stockInfo, 0, wxEXPAND);

    auto* alarmPanel = new wxPanel(this, wxID_ANY);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, alarmPanel, T("预警"));
    wxStaticBox* box = group->GetStaticBox();
    // Two columns; the second grows, so the expanding value labels take the width the captions
    // leave.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableCol(1);
    // Grid controls are children of the static box, as a wxStaticBoxSizer expects.
    grid->Add(new wxStaticText(box, wxID_ANY, T("触发时间: ")), 0, wxALL, kPadding);
    m_triggerTime = new wxStaticText(box, wxID_ANY, wxEmptyString);
    grid->Add(m_triggerTime, 0, wxALL | wxEXPAND, kPadding);
    grid->Add(new wxStaticText(box, wxID_ANY, T("触发条件: ")), 0, wxALL, kPadding);
    m_conditionText = new wxStaticText(box, wxID_ANY, wxEmptyString);
    grid->Add(m_conditionText, 0, wxALL | wxEXPAND, kPadding);
    group->Add(grid, 1, wxEXPAND);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(group, 1, wxEXPAND);
    alarmPanel->SetSizer(panelSizer);
    sizer->Add(alarmPanel, 1, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    m_dismissButton = new wxButton(this, wxID_ANY, T("不再提醒"));
    row->Add(m_dismissButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    m_notTodayButton = new wxButton(this, wxID_ANY, T("今天不再提醒"));
    row->Add(m_notTodayButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    // An empty label that only adds a 10-pixel left gap before the spin control.
    row->Add(new wxStaticText(this, wxID_ANY, wxEmptyString), 0, wxLEFT | wxALIGN_CENTER_VERTICAL,
             2 * kPadding);
    // Minutes from 0 to 40000, starting at 5.
    m_minutes = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, 0, 40000, 5);
    row->Add(m_minutes, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(this, wxID_ANY, T("分钟之后")), 0, wxLEFT | wxALIGN_CENTER_VERTICAL,
             2 * kPadding);
    m_remindLaterButton = new wxButton(this, wxID_ANY, T("提醒"));
    row->Add(m_remindLaterButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    row->AddStretchSpacer();
    sizer->Add(row, 0, wxEXPAND | wxBOTTOM, kPadding);
    SetSizer(sizer);
    // Sized after SetSizer, since GrowToFit reads the best size that sizer gives.
    GrowToFit();
    Layout();

    Bind(wxEVT_INIT_DIALOG, &FrameNotificationAlarm::OnInitDialog, this);
    m_dismissButton->Bind(wxEVT_BUTTON, &FrameNotificationAlarm::OnDismissClick, this);
    m_notTodayButton->Bind(wxEVT_BUTTON, &FrameNotificationAlarm::OnNotTodayClick, this);
    m_remindLaterButton->Bind(wxEVT_BUTTON, &FrameNotificationAlarm::OnRemindLaterClick, this);
    // The close box goes to OnClose, which a subclass can override like the button handlers.
    Bind(wxEVT_CLOSE_WINDOW, &FrameNotificationAlarm::OnClose, this);
}
