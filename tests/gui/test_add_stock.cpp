// First: on Windows its winsock2.h must come before any windows.h.
#include "unit/local_http.h"

#include "base/ui_text.h"
#include "dialog_fixture.h"
#include "form_add_stock_test_access.h"
#include "modal_answers.h"
#include "ui/dialogs/form_add_stock.h"
#include "ui/dialogs/number_text_ctrl.h"

#include <wx/uiaction.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

class AddStock : public DialogTest {
protected:
    void TearDown() override {
        if (dialog_)
            dialog_->Destroy();
        DialogTest::TearDown();
    }
    FormAddStock* Open(const std::string& ini = "[Stock]\nCode=sh000001,sz399001\n") {
        UseSettings(ini);
        dialog_ = new FormAddStock(parent_);
        return dialog_;
    }
    void Search(const char* key) {
        FormAddStockTestAccess::SearchBox(*dialog_)->ChangeValue(key);
        wxCommandEvent event(wxEVT_SEARCH, FormAddStockTestAccess::SearchBox(*dialog_)->GetId());
        event.SetEventObject(FormAddStockTestAccess::SearchBox(*dialog_));
        event.SetString(key);
        FormAddStockTestAccess::SearchBox(*dialog_)->ProcessWindowEvent(event);
    }
    bool SearchAndWait(const char* key) {
        Search(key);
        return WaitFor([&] { return !FormAddStockTestAccess::IsSearching(*dialog_); });
    }
    void Click(wxButton* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    void Select(long row) {
        FormAddStockTestAccess::ResultList(*dialog_)->SetItemState(row, wxLIST_STATE_SELECTED,
                                                                   wxLIST_STATE_SELECTED);
    }
    std::vector<wxString> Column(int column) {
        std::vector<wxString> cells;
        wxListCtrl* list = FormAddStockTestAccess::ResultList(*dialog_);
        for (long row = 0; row < list->GetItemCount(); ++row)
            cells.push_back(list->GetItemText(row, column));
        return cells;
    }
    FormAddStock* dialog_ = nullptr;
};

} // namespace

TEST_F(AddStock, OpensWithItsTextsAndOkDisabled) {
    Open();
    EXPECT_EQ(dialog_->GetTitle(), T("添加股票"));
    EXPECT_EQ(FormAddStockTestAccess::ResultLabel(*dialog_)->GetLabel(), T("搜索结果:"));
    EXPECT_EQ(FormAddStockTestAccess::SearchBox(*dialog_)->GetDescriptiveText(),
              T("请输入代码或拼音,按回车键搜索"));
    EXPECT_EQ(FormAddStockTestAccess::ErrorLabel(*dialog_)->GetLabel(), "");
    EXPECT_FALSE(FormAddStockTestAccess::AddSelectedButton(*dialog_)->IsEnabled());
    EXPECT_FALSE(FormAddStockTestAccess::CodeText(*dialog_)->allowDecimal);
    EXPECT_EQ(FormAddStockTestAccess::ResultList(*dialog_)->GetColumnCount(), 3);
}

TEST_F(AddStock, PinyinSearchFillsListAndLabel) {
    Open();
    ASSERT_TRUE(SearchAndWait("zg")); // 中国平安, 中国银行
    EXPECT_EQ(FormAddStockTestAccess::ResultLabel(*dialog_)->GetLabel(),
              T("搜索到2条股票记录, 请选择您要添加的股票"));
    EXPECT_EQ(Column(0), (std::vector<wxString>{T("沪市"), T("沪市")}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"601318", "601988"}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{T("中国平安"), T("中国银行")}));
    EXPECT_EQ(FormAddStockTestAccess::ResultList(*dialog_)->GetSelectedItemCount(), 0);
    EXPECT_FALSE(FormAddStockTestAccess::AddSelectedButton(*dialog_)->IsEnabled());

    ASSERT_TRUE(SearchAndWait("qqqq"));
    EXPECT_EQ(FormAddStockTestAccess::ResultLabel(*dialog_)->GetLabel(), T("按照您的输入,没有搜索到股票"));
    EXPECT_EQ(FormAddStockTestAccess::ResultList(*dialog_)->GetItemCount(), 0);
}

TEST_F(AddStock, ThreeSelectedRowsAddedInListOrderWithOneWrite) {
    Open();
    ASSERT_TRUE(SearchAndWait("s")); // many: indices, shares and funds
    ASSERT_GE(FormAddStockTestAccess::ResultList(*dialog_)->GetItemCount(), 4);
    Select(3);
    Select(0);
    Select(1);
    EXPECT_TRUE(FormAddStockTestAccess::AddSelectedButton(*dialog_)->IsEnabled());
    std::vector<wxString> expected;
    for (long row : {0, 1, 3})
        expected.push_back(MarketPrefixOf(Column(0)[row]) + Column(1)[row]);
    Settings::Instance().GetWatchList(); // normalised and written before counting
    WriteCounter writes(home_.Path());
    Click(FormAddStockTestAccess::AddSelectedButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    EXPECT_EQ(writes.Writes(), 1);
    // The first row, sh000001, is listed already; the others follow in list order.
    wxString list = "sh000001,sz399001";
    for (const wxString& code : expected)
        if (!list.Contains(code))
            list += "," + code;
    EXPECT_EQ(Settings::Instance().GetWatchList(), list);
    EXPECT_NE(home_.Read("Tickora.ini").find("Code=" + list.ToStdString()), std::string::npos);
}

TEST_F(AddStock, OnlyListedCodesEndWithZero) {
    Open("[Stock]\nCode=sh601318,sh601988\n");
    ASSERT_TRUE(SearchAndWait("zg"));
    Select(0);
    Select(1);
    Click(FormAddStockTestAccess::AddSelectedButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), 0);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh601318,sh601988");
}

TEST_F(AddStock, FundsAreAddedWithTheirExchange) {
    Open();
    ASSERT_TRUE(SearchAndWait("5100")); // of510050 (沪市 510050)
    ASSERT_EQ(Column(1), (std::vector<wxString>{"510050"}));
    EXPECT_EQ(Column(0)[0], T("沪市"));
    Select(0);
    Click(FormAddStockTestAccess::AddSelectedButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sz399001,sh510050");
}

TEST_F(AddStock, FailedSearchShowsTheFetchError) {
    Open();
    setenv("TICKORA_SUGGEST_HOST", "127.0.0.1:1", 1); // nothing answers there
    ASSERT_TRUE(SearchAndWait("zg"));
    const wxString label = FormAddStockTestAccess::ResultLabel(*dialog_)->GetLabel();
    EXPECT_EQ(label, T("网络连接失败"));
    EXPECT_NE(label, T("按照您的输入,没有搜索到股票"));
    EXPECT_EQ(FormAddStockTestAccess::ResultList(*dialog_)->GetItemCount(), 0);
}

TEST_F(AddStock, NewSearchClearsSelectionAndDisablesOk) {
    Open();
    ASSERT_TRUE(SearchAndWait("zg"));
    Select(1);
    ASSERT_TRUE(FormAddStockTestAccess::AddSelectedButton(*dialog_)->IsEnabled());
    ASSERT_TRUE(SearchAndWait("pf"));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"600000"}));
    EXPECT_EQ(FormAddStockTestAccess::ResultList(*dialog_)->GetSelectedItemCount(), 0);
    EXPECT_FALSE(FormAddStockTestAccess::AddSelectedButton(*dialog_)->IsEnabled());
}

TEST_F(AddStock, OkWithoutSelectionAsksAndStaysOpen) {
    Open();
    ModalAnswers answers({ModalAnswers::Code(wxID_OK)});
    Click(FormAddStockTestAccess::AddSelectedButton(*dialog_));
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].message, T("请选择您要添加的股票"));
    EXPECT_EQ(answers.GetShown()[0].title, "Message");
    EXPECT_EQ(dialog_->GetReturnCode(), 0);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sz399001");
}

// A suggestion service whose answer to "slow" takes a while and to anything else comes at once.
std::optional<std::string> SlowOrFast(const LocalRequest& r) {
    if (r.target.find("key=slow") != std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return HttpResponse(200, "var suggestvalue=\"zsyh,11,600036,sh600036,ZSYH;\";");
    }
    return HttpResponse(200, "var suggestvalue=\"pfyh,11,600000,sh600000,PFYH;\";");
}

// The dialog stays responsive while an answer is out; a newer search's answer is shown and the
// older one, arriving later, is dropped.
TEST_F(AddStock, NewerSearchSupersedesAnOlderOne) {
    Open();
    LocalHttpServer server(SlowOrFast);
    setenv("TICKORA_SUGGEST_HOST", server.HostPort().c_str(), 1);
    Search("slow");
    Pump(200);
    EXPECT_TRUE(FormAddStockTestAccess::IsSearching(*dialog_));
    EXPECT_EQ(FormAddStockTestAccess::ResultLabel(*dialog_)->GetLabel(), T("搜索结果:"));
    ASSERT_TRUE(SearchAndWait("fast"));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"600000"}));
    ASSERT_TRUE(WaitFor([] { return RunningSearchThreads() == 0; }));
    Pump(200);
    EXPECT_EQ(Column(1), (std::vector<wxString>{"600000"}));
    EXPECT_FALSE(FormAddStockTestAccess::IsSearching(*dialog_));
}

TEST_F(AddStock, ClosingWithASearchOutIsSafe) {
    Open();
    LocalHttpServer server(SlowOrFast);
    setenv("TICKORA_SUGGEST_HOST", server.HostPort().c_str(), 1);
    Search("slow");
    EXPECT_EQ(RunningSearchThreads(), 1);
    dialog_->Destroy();
    dialog_ = nullptr;
    Pump(50);
    // The thread ends on its own and posts to nobody (a post to the gone dialog would be caught
    // by the address sanitizer).
    EXPECT_TRUE(WaitFor([] { return RunningSearchThreads() == 0; }));
    Pump(200);
}

TEST_F(AddStock, ManualPage) {
    Open("[Stock]\nCode=sz000001\n");
    NumberTextCtrl* code = FormAddStockTestAccess::CodeText(*dialog_);
    wxChoice* market = FormAddStockTestAccess::MarketChoice(*dialog_);
    const struct {
        const char* text;
        int choice;
    } typed[] = {{"600000", 0}, {"000001", 1}, {"510050", 0}, {"", 1}};
    for (const auto& t : typed) {
        code->SetValue(t.text); // sends the text event, as typing does
        EXPECT_EQ(market->GetSelection(), t.choice) << t.text;
    }

    code->SetValue("60000");
    Click(FormAddStockTestAccess::ManualAddButton(*dialog_));
    EXPECT_EQ(FormAddStockTestAccess::ErrorLabel(*dialog_)->GetLabel(), T("股票代码必须为6位数"));
    EXPECT_EQ(dialog_->GetReturnCode(), 0); // still open
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sz000001");

    // 000001 selects 深证; choosing 上海 by hand afterwards adds sh000001.
    code->SetValue("000001");
    market->SetSelection(0);
    Click(FormAddStockTestAccess::ManualAddButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sz000001,sh000001");
}

TEST_F(AddStock, ManualCodeWithADotIsRefused) {
    Open();
    FormAddStockTestAccess::CodeText(*dialog_)->ChangeValue("6000.0");
    Click(FormAddStockTestAccess::ManualAddButton(*dialog_));
    EXPECT_EQ(FormAddStockTestAccess::ErrorLabel(*dialog_)->GetLabel(), T("股票代码不正确"));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sz399001");
}

TEST_F(AddStock, ManualAddOfANewCodeAndEnterInTheField) {
    Open();
    FormAddStockTestAccess::CodeText(*dialog_)->SetValue("600036");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, FormAddStockTestAccess::CodeText(*dialog_)->GetId());
    enter.SetEventObject(FormAddStockTestAccess::CodeText(*dialog_));
    FormAddStockTestAccess::CodeText(*dialog_)->ProcessWindowEvent(enter);
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sz399001,sh600036");
}

// Real keys: Enter in the search box runs the search; the code field takes six digits at most;
// turning to the manual page puts the focus in the code field.
TEST_F(AddStock, KeysInTheSearchBoxAndTheCodeField) {
    Open();
    dialog_->Show();
    ASSERT_TRUE(WaitFor([&] { return dialog_->IsShownOnScreen(); }));
    Pump(300);
    FormAddStockTestAccess::SearchBox(*dialog_)->SetFocus();
    Pump(200);
    wxUIActionSimulator sim;
    sim.Text("pf");
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return FormAddStockTestAccess::ResultList(*dialog_)->GetItemCount() == 1; }));
    EXPECT_EQ(Column(1)[0], "600000");
#ifdef __WXGTK__
    // No clear button beside the text (GTK adds one of its own; the Windows field has none).
    GtkEntry* entry = GTK_ENTRY(FormAddStockTestAccess::SearchBox(*dialog_)->GetHandle());
    EXPECT_EQ(gtk_entry_get_icon_name(entry, GTK_ENTRY_ICON_SECONDARY), nullptr);
#endif

    // The magnifier runs the search too.
    FormAddStockTestAccess::SearchBox(*dialog_)->SetValue("zs");
    const wxRect box = FormAddStockTestAccess::SearchBox(*dialog_)->GetScreenRect();
    sim.MouseMove(box.x + 14, box.y + box.height / 2);
    Pump(100);
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return !Column(1).empty() && Column(1)[0] == "600036"; }));

    FormAddStockTestAccess::Notebook(*dialog_)->SetSelection(1); // sends the page-changed event
    Pump(200);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == FormAddStockTestAccess::CodeText(*dialog_); }));
    sim.Text("1234567");
    ASSERT_TRUE(
        WaitFor([&] { return FormAddStockTestAccess::CodeText(*dialog_)->GetValue().length() >= 6; }));
    Pump(200);
    EXPECT_EQ(FormAddStockTestAccess::CodeText(*dialog_)->GetValue(), "123456");
}
