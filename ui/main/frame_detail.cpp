#include "ui/main/frame_detail.h"

#include "base/ui_text.h"
#include "ui/logic/ui_texts.h"
#include "ui/main/minute_chart_panel.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

wxStaticText* Cell(wxWindow* parent, wxSizer* grid, const wxString& text) {
    auto* cell = new wxStaticText(parent, wxID_ANY, text);
    cell->Wrap(-1);
    grid->Add(cell, 0, wxALL, 2);
    return cell;
}

// Group boxes and labels take the clicks on them; they move the window like the page does.
void AddDescendants(wxWindow* parent, wxWindow* except, std::vector<wxWindow*>& out) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child == except)
            continue;
        out.push_back(child);
        AddDescendants(child, except, out);
    }
}

} // namespace

FrameDetail::FrameDetail(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    m_outerPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* outerSizer = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(m_outerPanel, wxID_ANY);
    m_page = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // A point below the desktop's usual text size, so that nineteen rows of figures (the holding
    // rows included) and the status line need little more than the default 280 x 500 window.
    wxFont font = m_page->GetFont();
    font.SetFractionalPointSize(font.GetFractionalPointSize() - 1);
    m_page->SetFont(font);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);

    // 概况: label, value, third cell.
    auto* overviewBox = new wxStaticBoxSizer(wxVERTICAL, m_page, T("概况"));
    auto* overview = new wxFlexGridSizer(kOverviewRows, 3, 0, 0);
    const char* const labels[kOverviewRows] = {kPrevCloseLabel, kOpenLabel, "今最高:", "今最低:", "最新价:",
                                               "成交量:",       kCostLabel, "持仓:",   "盈亏:"};
    const char* const extras[kOverviewRows] = {"", "0.00", "0.00", "0.00", "0.00", "", "0.00", "", ""};
    for (int row = 0; row < kOverviewRows; ++row) {
        Cell(overviewBox->GetStaticBox(), overview, T(labels[row]));
        // The cost reads "未设置" and the holding rows are empty until a quote is shown.
        m_overviewValue[row] = Cell(overviewBox->GetStaticBox(), overview,
                                    row == 6 ? T(kCostNotSet) : (row > 6 ? wxString() : "0.00"));
        m_overviewExtra[row] = Cell(overviewBox->GetStaticBox(), overview, extras[row]);
    }
    overviewBox->Add(overview, 0, wxEXPAND, 0);
    pageSizer->Add(overviewBox, 0, wxEXPAND | wxALL, 2);

    // 五档盘口: asks 5 down to 1, a separator, bids 1 up to 5.
    auto* bookBox = new wxStaticBoxSizer(wxVERTICAL, m_page, T("五档盘口"));
    wxWindow* bookParent = bookBox->GetStaticBox();
    const char* const askLabels[kLevels] = {"卖①", "卖②", "卖③", "卖④", "卖⑤"};
    const char* const bidLabels[kLevels] = {"买①", "买②", "买③", "买④", "买⑤"};
    auto* asks = new wxFlexGridSizer(kLevels, 3, 0, 0);
    for (int level = kLevels - 1; level >= 0; --level) {
        Cell(bookParent, asks, T(askLabels[level]));
        m_askPrice[level] = Cell(bookParent, asks, "0.00");
        m_askVolume[level] = Cell(bookParent, asks, "0.00");
    }
    bookBox->Add(asks, 0, wxEXPAND, 0);
    bookBox->Add(new wxStaticLine(bookParent, wxID_ANY), 0, wxEXPAND | wxTOP | wxBOTTOM, 2);
    auto* bids = new wxFlexGridSizer(kLevels, 3, 0, 0);
    for (int level = 0; level < kLevels; ++level) {
        Cell(bookParent, bids, T(bidLabels[level]));
        m_bidPrice[level] = Cell(bookParent, bids, "0.00");
        m_bidVolume[level] = Cell(bookParent, bids, "0.00");
    }
    bookBox->Add(bids, 0, wxEXPAND, 0);
    pageSizer->Add(bookBox, 0, wxEXPAND | wxALL, 2);

    pageSizer->AddStretchSpacer(1);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    m_statusText = new wxStaticText(m_page, wxID_ANY, wxEmptyString);
    m_statusText->Wrap(-1);
    bottom->Add(m_statusText, 0, wxALL, 5);
    bottom->AddStretchSpacer(1);
    m_closeLink = new wxHyperlinkCtrl(m_page, wxID_ANY, T(kCloseText), wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxHL_DEFAULT_STYLE);
    bottom->Add(m_closeLink, 0, wxALL, 5);
    pageSizer->Add(bottom, 0, wxEXPAND, 0);

    m_page->SetSizer(pageSizer);
    m_notebook->AddPage(m_page, T("盘口明细"), true);
    m_chartPage = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* chartSizer = new wxBoxSizer(wxVERTICAL);
    m_minuteChart = new MinuteChartPanel(m_chartPage);
    chartSizer->Add(m_minuteChart, 1, wxEXPAND | wxALL, 2);
    m_chartPage->SetSizer(chartSizer);
    m_notebook->AddPage(m_chartPage, T("分时"), false);
    outerSizer->Add(m_notebook, 1, wxEXPAND, 0);
    m_outerPanel->SetSizer(outerSizer);
    frameSizer->Add(m_outerPanel, 1, wxEXPAND, 0);
    SetSizer(frameSizer);
    Layout();

    Bind(wxEVT_CLOSE_WINDOW, &FrameDetail::OnClose, this);
    dragSources_ = {this, m_outerPanel, m_notebook, m_page};
    AddDescendants(m_page, m_closeLink, dragSources_);
    for (wxWindow* w : dragSources_) {
        w->Bind(wxEVT_LEFT_DOWN, &FrameDetail::OnLeftDown, this);
        w->Bind(wxEVT_LEFT_UP, &FrameDetail::OnLeftUp, this);
        w->Bind(wxEVT_MOTION, &FrameDetail::OnMotion, this);
    }
    m_closeLink->Bind(wxEVT_HYPERLINK, &FrameDetail::OnCloseLinkClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &FrameDetail::OnMouseCaptureLost, this);
}

FrameDetail::~FrameDetail() {
    Unbind(wxEVT_CLOSE_WINDOW, &FrameDetail::OnClose, this);
    for (wxWindow* w : dragSources_) {
        w->Unbind(wxEVT_LEFT_DOWN, &FrameDetail::OnLeftDown, this);
        w->Unbind(wxEVT_LEFT_UP, &FrameDetail::OnLeftUp, this);
        w->Unbind(wxEVT_MOTION, &FrameDetail::OnMotion, this);
    }
    m_closeLink->Unbind(wxEVT_HYPERLINK, &FrameDetail::OnCloseLinkClick, this);
    Unbind(wxEVT_MOUSE_CAPTURE_LOST, &FrameDetail::OnMouseCaptureLost, this);
}
