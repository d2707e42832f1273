#pragma once

#include <wx/frame.h>
#include <wx/hyperlink.h>

#include <vector>

class MinuteChartPanel;
class wxNotebook;
class wxPanel;
class wxStaticText;

// Layout of the detail window: a notebook with the page "盘口明细" holding the overview grid
// (9 x 3, the holding rows included), the five-level order book (ask 5..1, a separator, bid
// 1..5) and a bottom row with the status text and the "关闭" link; beside it the page "分时" with
// the intraday chart. One virtual handler per event, each letting it continue.
class FrameDetail : public wxFrame {
public:
    FrameDetail(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    ~FrameDetail() override;

    static constexpr int kOverviewRows = 9; // with the holding rows 持仓 and 盈亏
    static constexpr int kLevels = 5;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnLeftDown(wxMouseEvent& event) { event.Skip(); }
    virtual void OnLeftUp(wxMouseEvent& event) { event.Skip(); }
    virtual void OnMotion(wxMouseEvent& event) { event.Skip(); }
    virtual void OnCloseLinkClick(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void OnMouseCaptureLost(wxMouseCaptureLostEvent& event) { event.Skip(); }

    wxPanel* m_outerPanel = nullptr;
    wxNotebook* m_notebook = nullptr;
    wxPanel* m_page = nullptr;
    // Overview rows: 昨收盘, 今开盘, 今最高, 今最低, 最新价, 成交量, 成本, 持仓, 盈亏; the value and
    // third cells.
    wxStaticText* m_overviewValue[kOverviewRows] = {};
    wxStaticText* m_overviewExtra[kOverviewRows] = {};
    // Order book, index 0 is level 1 (卖① / 买①).
    wxStaticText* m_askPrice[kLevels] = {};
    wxStaticText* m_askVolume[kLevels] = {};
    wxStaticText* m_bidPrice[kLevels] = {};
    wxStaticText* m_bidVolume[kLevels] = {};
    wxStaticText* m_statusText = nullptr;
    wxHyperlinkCtrl* m_closeLink = nullptr;
    // The page "分时": today's minute line of the stock shown.
    wxPanel* m_chartPage = nullptr;
    MinuteChartPanel* m_minuteChart = nullptr;

private:
    // The frame, the outer panel, the notebook, the page and everything on the page but the link:
    // each moves the window when dragged.
    std::vector<wxWindow*> dragSources_;
};
