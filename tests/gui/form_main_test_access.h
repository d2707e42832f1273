#pragma once

#include "edge_hiding_test_access.h"
#include "list_sparklines_test_access.h"
#include "show_hide_hotkey_test_access.h"
#include "ui/main/form_main.h"

#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The main window's controls and state that the tests look at (FormMain befriends this type).
struct FormMainTestAccess {
    static QuoteListCtrl* QuoteList(const FormMain& f) { return f.m_quoteList; }
    static wxStaticText* StatusText(const FormMain& f) { return f.m_statusText; }
    static bool SparklineFetchOut(const FormMain& f) {
        return ListSparklinesTestAccess::FetchOut(f.listSparklines_);
    }
    static wxPanel* TotalsBar(const FormMain& f) { return f.m_totalsBar; }
    // The totals line's parts: today's profit, the profit, the percent.
    static wxStaticText* TotalsText(const FormMain& f, int part) {
        wxStaticText* const parts[] = {f.m_totalsTodayText, f.m_totalsProfitText, f.m_totalsPercentText};
        return parts[part];
    }
    static wxHyperlinkCtrl* AdjustSettingsLink(const FormMain& f) { return f.m_adjustSettingsLink; }
    static wxMenu* ListMenu(const FormMain& f) { return f.listMenu_.get(); }
    static wxMenu* OptionsMenu(const FormMain& f) { return f.optionsMenu_.get(); }
    static const wxTimer& RefreshTimer(const FormMain& f) { return f.refreshTimer_; }
    static const wxTimer& EdgeTimer(const FormMain& f) { return EdgeHidingTestAccess::Timer(f.edgeHiding_); }
    static bool IsHotkeyRegistered(const FormMain& f) {
        return ShowHideHotkeyTestAccess::IsRegistered(f.hotkey_);
    }
    // The closing-day rules see this UTC instant as now.
    static void SetUtcClock(FormMain& f, std::time_t utc) {
        f.utcClock_ = [utc] { return utc; };
    }
    static const WindowPlacer& Placer(const FormMain& f) { return f.placer_; }
    static const StatusIcon& Icon(const FormMain& f) { return *f.statusIcon_; }
    // What a click in the status icon's menu does, without the desktop's status area.
    static void IconCommand(FormMain& f, StatusIconCommand command) { f.OnStatusIconCommand(command); }
};
