#include "ui/main/frame_main.h"

#include "base/ui_text.h"
#include "ui/logic/ui_texts.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

FrameMain::FrameMain(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    SetSizeHints(wxSize(150, 150), wxDefaultSize);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    m_mainPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);

    m_quoteList = new QuoteListCtrl(m_mainPanel, wxID_ANY, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
    panelSizer->Add(m_quoteList, 1, wxEXPAND, 0);

    // Σ今日盈亏, Σ持有盈亏 and the percent, wrapping onto a second line in a narrow window.
    m_totalsBar = new wxPanel(m_mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* totalsSizer = new wxWrapSizer(wxHORIZONTAL);
    for (wxStaticText** text : {&m_totalsTodayText, &m_totalsProfitText, &m_totalsPercentText}) {
        *text = new wxStaticText(m_totalsBar, wxID_ANY, wxEmptyString);
        totalsSizer->Add(*text, 0, wxLEFT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    }
    m_totalsBar->SetSizer(totalsSizer);
    m_totalsBar->Hide();
    panelSizer->Add(m_totalsBar, 0, wxEXPAND, 0);

    m_bottomBar = new wxPanel(m_mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_bottomBar->SetMinSize(wxSize(-1, 30));
    m_bottomBar->SetMaxSize(wxSize(-1, 30));
    auto* barSizer = new wxBoxSizer(wxHORIZONTAL);
    m_settingsLink = new wxHyperlinkCtrl(m_bottomBar, wxID_ANY, T(kSettingsText), wxEmptyString,
                                         wxDefaultPosition, wxSize(50, -1), wxHL_DEFAULT_STYLE);
    barSizer->Add(m_settingsLink, 0, wxALL, 5);
    barSizer->AddStretchSpacer(1);
    m_statusText = new wxStaticText(m_bottomBar, wxID_ANY, T("刷新时间: 00:00:00 "));
    m_statusText->Wrap(-1);
    barSizer->Add(m_statusText, 0, wxALL, 5);
    m_adjustSettingsLink = new wxHyperlinkCtrl(m_bottomBar, wxID_ANY, T("调整设置"), wxEmptyString,
                                               wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE);
    barSizer->Add(m_adjustSettingsLink, 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
    m_bottomBar->SetSizer(barSizer);
    panelSizer->Add(m_bottomBar, 0, wxEXPAND, 0);

    m_mainPanel->SetSizer(panelSizer);
    frameSizer->Add(m_mainPanel, 1, wxEXPAND, 0);
    SetSizer(frameSizer);
    Layout();
    Centre(wxBOTH);
    SetPosition(pos);

    Bind(wxEVT_CLOSE_WINDOW, &FrameMain::OnClose, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &FrameMain::OnMouseCaptureLost, this);
    for (wxWindow* w : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_quoteList),
                        static_cast<wxWindow*>(m_totalsBar), static_cast<wxWindow*>(m_bottomBar)}) {
        w->Bind(wxEVT_LEFT_DOWN, &FrameMain::OnLeftDown, this);
        w->Bind(wxEVT_LEFT_UP, &FrameMain::OnLeftUp, this);
        w->Bind(wxEVT_MOTION, &FrameMain::OnMotion, this);
    }
    m_quoteList->Bind(wxEVT_KILL_FOCUS, &FrameMain::OnListKillFocus, this);
    m_quoteList->Bind(wxEVT_LEFT_DCLICK, &FrameMain::OnListLeftDClick, this);
    m_quoteList->Bind(wxEVT_LIST_COL_BEGIN_DRAG, &FrameMain::OnListColBeginDrag, this);
    m_quoteList->Bind(wxEVT_LIST_INSERT_ITEM, &FrameMain::OnListInsertItem, this);
    m_quoteList->Bind(wxEVT_LIST_DELETE_ITEM, &FrameMain::OnListDeleteItem, this);
    m_settingsLink->Bind(wxEVT_HYPERLINK, &FrameMain::OnSettingsLinkClick, this);
    m_adjustSettingsLink->Bind(wxEVT_HYPERLINK, &FrameMain::OnAdjustSettingsLinkClick, this);
}

FrameMain::~FrameMain() {
    // The children outlive this object by a little (the window base destroys them): they must not
    // call our handlers any more.
    Unbind(wxEVT_CLOSE_WINDOW, &FrameMain::OnClose, this);
    Unbind(wxEVT_MOUSE_CAPTURE_LOST, &FrameMain::OnMouseCaptureLost, this);
    for (wxWindow* w : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_quoteList),
                        static_cast<wxWindow*>(m_totalsBar), static_cast<wxWindow*>(m_bottomBar)}) {
        w->Unbind(wxEVT_LEFT_DOWN, &FrameMain::OnLeftDown, this);
        w->Unbind(wxEVT_LEFT_UP, &FrameMain::OnLeftUp, this);
        w->Unbind(wxEVT_MOTION, &FrameMain::OnMotion, this);
    }
    m_quoteList->Unbind(wxEVT_KILL_FOCUS, &FrameMain::OnListKillFocus, this);
    m_quoteList->Unbind(wxEVT_LEFT_DCLICK, &FrameMain::OnListLeftDClick, this);
    m_quoteList->Unbind(wxEVT_LIST_COL_BEGIN_DRAG, &FrameMain::OnListColBeginDrag, this);
    m_quoteList->Unbind(wxEVT_LIST_INSERT_ITEM, &FrameMain::OnListInsertItem, this);
    m_quoteList->Unbind(wxEVT_LIST_DELETE_ITEM, &FrameMain::OnListDeleteItem, this);
    m_settingsLink->Unbind(wxEVT_HYPERLINK, &FrameMain::OnSettingsLinkClick, this);
    m_adjustSettingsLink->Unbind(wxEVT_HYPERLINK, &FrameMain::OnAdjustSettingsLinkClick, this);
}
