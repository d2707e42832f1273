#pragma once

#include "ui/main/quote_list_ctrl.h"

#include <wx/frame.h>
#include <wx/hyperlink.h>

class wxPanel;
class wxStaticText;

// Layout of the main window: the quote list, the totals line of the holdings (hidden until one
// is held) and a 30-pixel bar with the "设置" link, the refresh status line and the "调整设置"
// link. One virtual handler per event, each letting it continue.
class FrameMain : public wxFrame {
public:
    FrameMain(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);
    ~FrameMain() override;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnLeftDown(wxMouseEvent& event) { event.Skip(); }
    virtual void OnLeftUp(wxMouseEvent& event) { event.Skip(); }
    virtual void OnMotion(wxMouseEvent& event) { event.Skip(); }
    virtual void OnMouseCaptureLost(wxMouseCaptureLostEvent& event) { event.Skip(); }
    virtual void OnListKillFocus(wxFocusEvent& event) { event.Skip(); }
    virtual void OnListLeftDClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnListColBeginDrag(wxListEvent& event) { event.Skip(); }
    virtual void OnListInsertItem(wxListEvent& event) { event.Skip(); }
    virtual void OnListDeleteItem(wxListEvent& event) { event.Skip(); }
    virtual void OnSettingsLinkClick(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void OnAdjustSettingsLinkClick(wxHyperlinkEvent& event) { event.Skip(); }

    wxPanel* m_mainPanel = nullptr;
    QuoteListCtrl* m_quoteList = nullptr;
    wxPanel* m_totalsBar = nullptr;
    wxStaticText* m_totalsTodayText = nullptr;
    wxStaticText* m_totalsProfitText = nullptr;
    wxStaticText* m_totalsPercentText = nullptr;
    wxPanel* m_bottomBar = nullptr;
    wxHyperlinkCtrl* m_settingsLink = nullptr;
    wxStaticText* m_statusText = nullptr;
    wxHyperlinkCtrl* m_adjustSettingsLink = nullptr;
};
