// A refresh whose chosen source fails is served by another source; the status line says which.
#include "main_window_fixture.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

// Collects one column's cell texts from top to bottom; an empty list gives an empty vector.
std::vector<wxString> Column(wxListCtrl* list, int column) {
    std::vector<wxString> cells;
    for (long row = 0; row < list->GetItemCount(); ++row)
        cells.push_back(Cell(list, row, column));
    return cells;
}

} // namespace

TEST_F(MainWindow, WithSinaFailingTencentKeepsTheListUpdatingAndTheStatusSaysSo) {
    Open("[Stock]\nCode=sh600000,sz000001,sh000001\n");
    wxListCtrl* list = QuoteList();
    ASSERT_TRUE(WaitForRows(3));
    wxStaticText* status = FormMainTestAccess::StatusText(*frame_);
    // Before any fault the status carries no bracketed source tag.
    EXPECT_FALSE(status->GetLabel().Contains("["));

    // Only the Sina source fails; Tencent requests are counted by the simulator's "GET /q=" path.
    sim_.SetFault("sina:html");
    // Two rounds check that the fallback holds on consecutive refreshes, each one reaching Tencent
    // again.
    for (int round = 0; round < 2; ++round) {
        const int tencentBefore = sim_.Requests("GET /q=");
        RefreshNow();
        EXPECT_GT(sim_.Requests("GET /q="), tencentBefore);
        EXPECT_TRUE(status->GetLabel().StartsWith(wxString::FromUTF8("刷新时间: "))) << status->GetLabel();
        EXPECT_TRUE(status->GetLabel().EndsWith(wxString::FromUTF8(" [腾讯]"))) << status->GetLabel();
        // A fallback still counts as success: black text and the settings link hidden.
        EXPECT_EQ(status->GetForegroundColour(), *wxBLACK);
        EXPECT_FALSE(FormMainTestAccess::AdjustSettingsLink(*frame_)->IsShown());
    }
    // The fallback keeps the rows' order, the names and the stored watch list unchanged.
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"sh600000", "sz000001", "sh000001"}));
    EXPECT_EQ(Cell(list, 0, 2), wxString::FromUTF8("浦发银行"));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sz000001,sh000001");

    // Every source failing: red error, the rows keep their last values and order.
    const std::vector<wxString> names = Column(list, 2), prices = Column(list, 3);
    // The "html" fault makes every source fail.
    sim_.SetFault("html");
    RefreshNow();
    EXPECT_EQ(status->GetLabel(), wxString::FromUTF8("网络连接失败"));
    EXPECT_EQ(status->GetForegroundColour(), *wxRED);
    EXPECT_TRUE(FormMainTestAccess::AdjustSettingsLink(*frame_)->IsShown());
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"sh600000", "sz000001", "sh000001"}));
    EXPECT_EQ(Column(list, 2), names);
    EXPECT_EQ(Column(list, 3), prices);

    // The chosen source back: no tag.
    sim_.SetFault("none");
    // With no fault, the status shows the refresh time with no tag.
    RefreshNow();
    EXPECT_TRUE(status->GetLabel().StartsWith(wxString::FromUTF8("刷新时间: ")));
    EXPECT_FALSE(status->GetLabel().Contains("["));
}
