#pragma once

#include "ui/dialogs/form_notification_alarm.h"
#include "ui/dialogs/stock_info_group.h"

#include <wx/button.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

// The alarm popup's controls and placer that the tests look at (FormNotificationAlarm befriends
// this type).
struct FormNotificationAlarmTestAccess {
    static StockInfoGroup* StockInfo(const FormNotificationAlarm& p) { return p.m_stockInfo; }
    static wxStaticText* TriggerTime(const FormNotificationAlarm& p) { return p.m_triggerTime; }
    static wxStaticText* ConditionText(const FormNotificationAlarm& p) { return p.m_conditionText; }
    static wxButton* DismissButton(const FormNotificationAlarm& p) { return p.m_dismissButton; }
    static wxButton* NotTodayButton(const FormNotificationAlarm& p) { return p.m_notTodayButton; }
    static wxSpinCtrl* Minutes(const FormNotificationAlarm& p) { return p.m_minutes; }
    static wxButton* RemindLaterButton(const FormNotificationAlarm& p) { return p.m_remindLaterButton; }
    static const WindowPlacer& Placer(const FormNotificationAlarm& p) { return p.placer_; }
};
