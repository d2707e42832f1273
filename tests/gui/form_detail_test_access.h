#pragma once

#include "ui/main/form_detail.h"
#include "ui/main/minute_chart_panel.h"

#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The detail window's controls and state that the tests look at (FormDetail befriends this type).
struct FormDetailTestAccess {
    static const StockCode& Code(const FormDetail& d) { return d.code_; }
    static bool IsDragging(const FormDetail& d) { return d.dragging_; }
    // row is a FormDetail::OverviewRow.
    static wxStaticText* OverviewValue(const FormDetail& d, int row) { return d.m_overviewValue[row]; }
    static wxStaticText* OverviewExtra(const FormDetail& d, int row) { return d.m_overviewExtra[row]; }
    // Level 0 is 卖① / 买①.
    static wxStaticText* AskPrice(const FormDetail& d, int level) { return d.m_askPrice[level]; }
    static wxStaticText* AskVolume(const FormDetail& d, int level) { return d.m_askVolume[level]; }
    static wxStaticText* BidPrice(const FormDetail& d, int level) { return d.m_bidPrice[level]; }
    static wxStaticText* BidVolume(const FormDetail& d, int level) { return d.m_bidVolume[level]; }
    static wxStaticText* StatusText(const FormDetail& d) { return d.m_statusText; }
    static wxHyperlinkCtrl* CloseLink(const FormDetail& d) { return d.m_closeLink; }
    static wxWindow* Page(const FormDetail& d) { return d.m_page; }
    static wxNotebook* Notebook(const FormDetail& d) { return d.m_notebook; }
    static MinuteChartPanel* MinuteChart(const FormDetail& d) { return d.m_minuteChart; }
    // Seconds between two fetches of the minute line after refreshes (60 in use).
    static void SetMinuteInterval(FormDetail& d, int seconds) { d.minuteInterval_ = seconds; }
};
