#include "main_window_fixture.h"
#include "menu_probe.h"
#include "modal_answers.h"
#include "platform/url_opener.h"
#include "store/stock_records.h"
#include "ui/common/app_events.h"
#include "ui/main/app_shortcuts.h"

#include <wx/menu.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

namespace {

class RecordingOpener : public UrlOpener {
public:
    explicit RecordingOpener(std::vector<wxString>* urls) : urls_(urls) {}
    bool Open(const wxString& url) override {
        urls_->push_back(url);
        return true;
    }

private:
    std::vector<wxString>* urls_;
};

class MainCommands : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        SetUrlOpener(std::make_unique<RecordingOpener>(&opened_));
    }
    void TearDown() override {
        SetUrlOpener(nullptr);
        MainWindow::TearDown();
    }
    void Select(long row) { QuoteList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }
    bool SelectCode(const wxString& code) {
        for (long row = 0; row < QuoteList()->GetItemCount(); ++row)
            if (Cell(QuoteList(), row, 0) == code) {
                Select(row);
                return true;
            }
        return false;
    }
    // The code of the selected row; empty when none is selected.
    wxString SelectedCode() {
        const long row = frame_->SelectedRow();
        return row < 0 ? wxString() : Cell(QuoteList(), row, 0);
    }
    std::vector<wxString> RowCodes() {
        std::vector<wxString> codes;
        for (long row = 0; row < QuoteList()->GetItemCount(); ++row)
            codes.push_back(Cell(QuoteList(), row, 0));
        return codes;
    }
    void RunMenuItem(wxMenu* menu, const char* label) {
        const int id = menu->FindItem(wxString::FromUTF8(label));
        ASSERT_NE(id, wxNOT_FOUND) << label;
        ASSERT_TRUE(menu->FindItem(id)->IsEnabled()) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
    bool Enabled(const char* label) {
        wxMenu* menu = FormMainTestAccess::ListMenu(*frame_);
        return menu->IsEnabled(menu->FindItem(wxString::FromUTF8(label)));
    }
    std::vector<wxString> opened_;
};

const char* const kFour = "[Stock]\nCode=sh600000,sz000001,sh601318,sz399001\n"
                          "Cost=sh600000,12.5;sz000001,8;\nNotification=sz000001:1,9.000,20151214093000;-\n";
// sh600002 is a code the market does not know.
const char* const kUnanswered = "[Stock]\nCode=sh600000,sh600002,sz000001,sh600519\n";

} // namespace

TEST_F(MainCommands, DeleteRemovesRowCodeCostAndAlert) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    Select(1);
    frame_->UpdateListMenuState();
    RunMenuItem(FormMainTestAccess::ListMenu(*frame_), "删除股票...");
    EXPECT_EQ(QuoteList()->GetItemCount(), 3);
    EXPECT_EQ(Cell(QuoteList(), 1, 0), "sh601318");
    Settings& s = Settings::Instance();
    EXPECT_EQ(s.GetWatchList(), "sh600000,sh601318,sz399001");
    EXPECT_EQ(s.GetCost("sz000001"), "");
    EXPECT_TRUE(s.GetAlertRecords().empty());
    EXPECT_EQ(s.GetCost("sh600000"), "12.5");
}

// The rows are the watch list's: a deleted stock whose quote the last refresh still holds does not
// come back when a holding or an option changes, and gains no records.
TEST_F(MainCommands, ADeletedStockStaysGoneWhenACostOrAnOptionChanges) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    ASSERT_TRUE(SelectCode("sz000001"));
    frame_->UpdateListMenuState();
    RunMenuItem(FormMainTestAccess::ListMenu(*frame_), "删除股票...");
    const std::vector<wxString> rows{"sh600000", "sh601318", "sz399001"};
    ASSERT_EQ(RowCodes(), rows);

    Settings::Instance().SetCost("sh600000", "13");
    wxCommandEvent costChanged(EVT_COST_CHANGED, 1);
    frame_->GetEventHandler()->ProcessEvent(costChanged);
    EXPECT_EQ(RowCodes(), rows);
    frame_->ApplyOptions();
    EXPECT_EQ(RowCodes(), rows);
    EXPECT_EQ(home_.Read("Tickora.ini").find("sz000001"), std::string::npos) << home_.Read("Tickora.ini");
}

// The selection belongs to the stock: when the rows are shown in another order it moves with the
// stock and leaves the row it was on.
TEST_F(MainCommands, TheSelectionFollowsItsStockWhenTheRowsAreReordered) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    ASSERT_TRUE(SelectCode("sz000001")); // row 1
    for (const char* order : {"sz399001,sh601318,sz000001,sh600000", "sz000001,sz399001,sh600000,sh601318"}) {
        SCOPED_TRACE(order);
        Settings::Instance().SetWatchList(order);
        frame_->UpdateQuoteList();
        EXPECT_EQ(SelectedCode(), "sz000001");
        EXPECT_EQ(QuoteList()->GetSelectedItemCount(), 1);
    }
}

TEST_F(MainCommands, MovesChangeOrderAndSelectionThenRefresh) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    const struct {
        long select;
        const char* item;
        const char* order;
        long selected;
    } cases[] = {
        {2, "上移", "sh600000,sh601318,sz000001,sz399001", 1},
        {1, "移至最下", "sh600000,sz000001,sz399001,sh601318", 3},
        {3, "移至最上", "sh601318,sh600000,sz000001,sz399001", 0},
        {0, "下移", "sh600000,sh601318,sz000001,sz399001", 1},
    };
    for (const auto& c : cases) {
        Select(c.select);
        const wxString moved = Cell(QuoteList(), c.select, 0);
        frame_->UpdateListMenuState();
        const int requests = sim_.QuoteRequests();
        RunMenuItem(FormMainTestAccess::ListMenu(*frame_), c.item);
        EXPECT_EQ(Settings::Instance().GetWatchList(), c.order) << c.item;
        EXPECT_EQ(frame_->SelectedRow(), c.selected) << c.item;
        EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; })) << c.item;
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        Pump(100);
        // After the refresh the selected row holds the moved stock.
        EXPECT_EQ(Cell(QuoteList(), c.selected, 0), moved) << c.item;
    }
}

// The simulator answers no quote for sh600002: it stays listed with a row that says "未找到" (so
// that it can be deleted). After each move, and after the refresh it starts, the rows follow the
// list and the selected row is the moved stock's.
TEST_F(MainCommands, MovesKeepTheMovedStockSelectedBesideAnUnansweredCode) {
    Open(kUnanswered);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    EXPECT_EQ(Cell(QuoteList(), 1, 0), "sh600002");
    EXPECT_EQ(Cell(QuoteList(), 1, 2), wxString::FromUTF8("未找到"));
    EXPECT_EQ(Cell(QuoteList(), 1, 3), "");
    const struct {
        const char* code;
        const char* item;
        const char* order;
    } cases[] = {
        {"sh600519", "上移", "sh600000,sh600002,sh600519,sz000001"},
        {"sh600519", "移至最上", "sh600519,sh600000,sh600002,sz000001"},
        {"sh600000", "移至最下", "sh600519,sh600002,sz000001,sh600000"},
        {"sh600519", "下移", "sh600002,sh600519,sz000001,sh600000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(SelectCode(c.code));
        frame_->UpdateListMenuState();
        const int requests = sim_.QuoteRequests();
        RunMenuItem(FormMainTestAccess::ListMenu(*frame_), c.item);
        EXPECT_EQ(Settings::Instance().GetWatchList(), c.order);
        EXPECT_EQ(SelectedCode(), c.code);
        EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        Pump(100);
        EXPECT_EQ(RowCodes(), SplitPieces(c.order, ','));
        EXPECT_EQ(SelectedCode(), c.code);
    }
    // The unanswered stock's row deletes it like any other.
    ASSERT_TRUE(SelectCode("sh600002"));
    frame_->UpdateListMenuState();
    RunMenuItem(FormMainTestAccess::ListMenu(*frame_), "删除股票...");
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600519,sz000001,sh600000");
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600519", "sz000001", "sh600000"}));
}

TEST_F(MainCommands, MenuEnablingAtOpening) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    frame_->UpdateListMenuState();
    EXPECT_TRUE(Enabled("添加股票..."));
    EXPECT_FALSE(Enabled("删除股票..."));
    EXPECT_FALSE(Enabled("新浪"));
    EXPECT_TRUE(Enabled("链接->"));
    Select(0);
    frame_->UpdateListMenuState();
    EXPECT_FALSE(Enabled("移至最上"));
    EXPECT_FALSE(Enabled("上移"));
    EXPECT_TRUE(Enabled("下移"));
    EXPECT_TRUE(Enabled("新浪"));
}

TEST_F(MainCommands, LinksAndPagesGoToTheUrlOpener) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    Select(3); // sz399001
    frame_->UpdateListMenuState();
    RunMenuItem(FormMainTestAccess::ListMenu(*frame_), "搜狐");
    RunMenuItem(FormMainTestAccess::ListMenu(*frame_), "和讯");
    RunMenuItem(FormMainTestAccess::OptionsMenu(*frame_), "股市快讯");
    RunMenuItem(FormMainTestAccess::OptionsMenu(*frame_), "新股在线");
    ASSERT_EQ(opened_.size(), 4u);
    EXPECT_TRUE(opened_[0].EndsWith("/zs/399001/index.shtml")) << opened_[0];
    EXPECT_TRUE(opened_[1].EndsWith("/indexhq_399001_2.shtml")) << opened_[1];
    EXPECT_EQ(opened_[2], "http://" + wxString(getenv("TICKORA_MAKER_HOST")) + "/stock");
    EXPECT_EQ(opened_[3], "http://" + wxString(getenv("TICKORA_MAKER_HOST")) + "/ipo");

    const int requests = sim_.QuoteRequests();
    RunMenuItem(FormMainTestAccess::OptionsMenu(*frame_), "刷新");
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
}

TEST_F(MainCommands, ListLosesItsSelectionWithTheFocus) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    Select(2);
    wxFocusEvent lost(wxEVT_KILL_FOCUS, QuoteList()->GetId());
    lost.SetEventObject(QuoteList());
    QuoteList()->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(frame_->SelectedRow(), -1);
}

TEST_F(MainCommands, ExitClosesAndSavesGeometry) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitForPlacement());
    frame_->Move(333, 222);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(333, 222); }));
    RunMenuItem(FormMainTestAccess::OptionsMenu(*frame_), "退出");
    frame_ = nullptr;
    Pump(50);
    EXPECT_NE(home_.Read("Tickora.ini").find("FormX=333\n"), std::string::npos);
}

TEST_F(MainCommands, OptionsMenuOpensUpwardAboveTheLink) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    Pump(200);
    wxRect menuRect;
    wxMenu* menu = FormMainTestAccess::OptionsMenu(*frame_);
    // The pop-up runs its own loop: a timer looks at the menu from inside it, then closes it.
    wxTimer probe;
    int ticks = 0;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const wxRect shown = ShownMenuRect(menu);
        if (!shown.IsEmpty() && ++ticks > 3) {
            menuRect = shown;
            CancelShownMenu(menu);
            probe.Stop();
        }
    });
    probe.Start(100);
    wxWindow* link = frame_->FindWindowByLabel(wxString::FromUTF8("设置"));
    ASSERT_NE(link, nullptr);
    const wxRect r = link->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Pump(100);
    sim.MouseClick();
    WaitFor([&] { return menuRect.height > 0; }, 5000);
    probe.Stop();
    Pump(100);
    const wxPoint anchor = frame_->OptionsMenuAnchor();
    ASSERT_GT(menuRect.height, 0);
    EXPECT_NEAR(menuRect.GetBottom() + 1, anchor.y, 3);
    EXPECT_NEAR(menuRect.x, anchor.x, 3);
}

// Real key presses through the application-wide handler.
class MainShortcuts : public MainCommands {
protected:
    void SetUp() override {
        MainCommands::SetUp();
        wxTheApp->Bind(wxEVT_KEY_DOWN, &MainShortcuts::OnKey, this);
    }
    void TearDown() override {
        wxTheApp->Unbind(wxEVT_KEY_DOWN, &MainShortcuts::OnKey, this);
        MainCommands::TearDown();
    }
    void OnKey(wxKeyEvent& event) {
        ++keysSeen_;
        HandleAppShortcut(event, frame_);
    }
    // Clicks on a row, as a user would: the list takes the focus and selects it.
    bool ClickRow(long row) {
        wxListCtrl* list = QuoteList();
        if (!WaitFor([&] { return list->IsShownOnScreen(); }))
            return false;
        Pump(200);
        wxRect rect;
        list->GetItemRect(row, rect);
        const wxPoint at =
            list->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        sim_.MouseMove(at);
        Pump(100);
        sim_.MouseClick();
        return WaitFor([&] { return wxWindow::FindFocus() == list && frame_->SelectedRow() == row; });
    }
    wxUIActionSimulator sim_;
    int keysSeen_ = 0;
};

TEST_F(MainShortcuts, DefaultShortcutsMoveAndAdd) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    ASSERT_TRUE(ClickRow(2));
    sim_.Char(WXK_UP, wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_TRUE(WaitFor([] {
        return Settings::Instance().GetWatchList() == "sh600000,sh601318,sz000001,sz399001";
    })) << Settings::Instance().GetWatchList();

    // MoveUp on the first row does nothing.
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);
    ASSERT_TRUE(ClickRow(0));
    sim_.Char(WXK_UP, wxMOD_CONTROL | wxMOD_ALT);
    Pump(300);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sh601318,sz000001,sz399001");

    // The add command clears the hint and opens the add-stock dialog (answered with 0 here).
    QuoteList()->SetToolTip(wxString::FromUTF8("右击此处添加股票"));
    ModalAnswers answers({ModalAnswers::Code(0)});
    sim_.Char(WXK_INSERT, wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_TRUE(WaitFor([&] { return QuoteList()->GetToolTip() == nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return answers.AllAnswered(); }));
}

// The shortcut moves the selected stock, found by its code, and the selection stays with it
// beside a listed code the source does not answer.
TEST_F(MainShortcuts, MoveUpKeepsTheMovedStockSelectedBesideAnUnansweredCode) {
    Open(kUnanswered);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    ASSERT_TRUE(ClickRow(3)); // 贵州茅台
    ASSERT_EQ(SelectedCode(), "sh600519");
    const int requests = MainWindow::sim_.QuoteRequests();
    sim_.Char(WXK_UP, wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_TRUE(WaitFor([] {
        return Settings::Instance().GetWatchList() == "sh600000,sh600002,sh600519,sz000001";
    })) << Settings::Instance().GetWatchList();
    EXPECT_TRUE(WaitFor([&] { return MainWindow::sim_.QuoteRequests() > requests; }));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600000", "sh600002", "sh600519", "sz000001"}));
    EXPECT_EQ(SelectedCode(), "sh600519");

    // The next press moves the same stock again.
    sim_.Char(WXK_UP, wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_TRUE(WaitFor([] {
        return Settings::Instance().GetWatchList() == "sh600000,sh600519,sh600002,sz000001";
    })) << Settings::Instance().GetWatchList();
}

TEST_F(MainShortcuts, OtherKeysAndShortTextsGoOn) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Settings::Instance().SetDelete("3,9");
    ASSERT_TRUE(ClickRow(2));
    sim_.Char(WXK_TAB, wxMOD_CONTROL | wxMOD_ALT); // a three-character text is no shortcut
    sim_.Char(WXK_UP, wxMOD_CONTROL);              // Ctrl+Up is passed on
    Pump(400);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sz000001,sh601318,sz399001");
    EXPECT_EQ(QuoteList()->GetItemCount(), 4);
    EXPECT_GE(keysSeen_, 2); // both reached the handler, which let them go on
}

// The list menu opened with the mouse on a row acts on that row.
TEST_F(MainShortcuts, RightClickMenuDeletesTheRowUnderTheMouse) {
    Open(kFour);
    ASSERT_TRUE(WaitForRows(4));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    ASSERT_TRUE(ClickRow(1));
    wxMenu* menu = FormMainTestAccess::ListMenu(*frame_);
    const int deleteId = menu->FindItem(wxString::FromUTF8("删除股票..."));
    bool wasEnabled = false;
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (ShownMenuRect(menu).IsEmpty())
            return;
        probe.Stop();
        wasEnabled = ShownItemEnabled(menu, deleteId);
        ChooseShownItem(menu, deleteId);
    });
    probe.Start(100);
    sim_.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return QuoteList()->GetItemCount() == 3; }, 5000));
    probe.Stop();
    EXPECT_TRUE(wasEnabled);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sh601318,sz399001");
}
