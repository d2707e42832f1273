// Rows that no longer belong to the watch list, and stock commands that act on the row's code.
#include "main_window_fixture.h"

#include <wx/menu.h>

namespace {

class StaleRows : public MainWindow {
protected:
    void RunMenuItem(const char* label) {
        frame_->UpdateListMenuState();
        wxMenu* menu = FormMainTestAccess::ListMenu(*frame_);
        const int id = menu->FindItem(wxString::FromUTF8(label));
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
};

} // namespace

TEST_F(StaleRows, AnAnswerThatLeavesACodeOutLeavesNoExtraRow) {
    Open("[Stock]\nCode=sh600000,sz000001,sh601318,sz399001\n[Preference]\nAutoRefresh=False\n");
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    sim_.SetFault("omit"); // the last code is not answered
    RefreshNow();
    wxListCtrl* list = QuoteList();
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sz000001,sh601318");
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(Cell(list, 2, 0), "sh601318");
    // A failed refresh leaves the rows as they are.
    sim_.SetFault("404");
    RefreshNow();
    EXPECT_EQ(list->GetItemCount(), 3);
}

TEST_F(StaleRows, MovesActOnTheSelectedRowsStockWhereverItIsInTheList) {
    Open("[Stock]\nCode=sh600000,sz000001,sh601318\n[Preference]\nAutoRefresh=False\n");
    ASSERT_TRUE(WaitForRows(3));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    // The refresh the move starts shows nothing during the test.
    setenv("TICKORA_HTTP_TIMEOUT_MS", "1500", 1);
    sim_.SetFault("hang");
    // A fetch rewrote the list in another order; its rows have not been shown yet.
    Settings::Instance().SetWatchList("sh601318,sh600000,sz000001");
    wxListCtrl* list = QuoteList();
    ASSERT_EQ(Cell(list, 0, 0), "sh600000");
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    RunMenuItem("下移");
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh601318,sz000001,sh600000");
    EXPECT_EQ(frame_->SelectedRow(), 2);
    // The rows follow the new order at once, the moved stock's row selected.
    EXPECT_EQ(Cell(list, 2, 0), "sh600000");
    // A row whose stock left the list moves nothing.
    Settings::Instance().SetWatchList("sz000001,sh601318");
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    RunMenuItem("移至最上");
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sz000001,sh601318");
    EXPECT_EQ(Cell(list, 2, 0), "sh600000");
    WaitForRefreshThreads();
    unsetenv("TICKORA_HTTP_TIMEOUT_MS");
}
