// The options menu's watch-list import and export, the file dialogs answered by the test's hook.
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "ui/main/watch_list_transfer_dialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <filesystem>

namespace {

const char kTwo[] = "[Stock]\nCode=sh600000,sz000001\nCost=sh600000,10;\nShares=sh600000,100;\n";

// Answers a file dialog with a path (and a file type) as the user would choose them.
ModalAnswers::Answer ChooseFile(const std::string& path, int filterIndex = -1) {
    return [path, filterIndex](wxDialog* dialog) -> int {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        EXPECT_NE(files, nullptr) << "a file dialog was expected";
        if (!files)
            return wxID_CANCEL;
        files->SetPath(wxString::FromUTF8(path));
        if (filterIndex >= 0)
            files->SetFilterIndex(filterIndex);
        return wxID_OK;
    };
}

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

class WatchListTransfer : public MainWindow {
protected:
    void OpenTwo() {
        Open(kTwo);
        ASSERT_TRUE(WaitForRows(2));
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        Pump(100);
    }
    void RunMenuItem(const char* label) {
        wxMenu* menu = FormMainTestAccess::OptionsMenu(*frame_);
        const int id = menu->FindItem(wxString::FromUTF8(label));
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
};

} // namespace

TEST_F(WatchListTransfer, MenuItemsStandAboveAbout) {
    Open(kTwo);
    wxMenu* menu = FormMainTestAccess::OptionsMenu(*frame_);
    const int about = menu->FindItem(wxString::FromUTF8("关于..."));
    const int import = menu->FindItem(wxString::FromUTF8("导入自选股..."));
    const int exportItem = menu->FindItem(wxString::FromUTF8("导出自选股..."));
    ASSERT_NE(import, wxNOT_FOUND);
    ASSERT_NE(exportItem, wxNOT_FOUND);
    size_t aboutAt = 0, importAt = 0, exportAt = 0;
    menu->FindChildItem(about, &aboutAt);
    menu->FindChildItem(import, &importAt);
    menu->FindChildItem(exportItem, &exportAt);
    EXPECT_EQ(importAt + 1, exportAt);
    EXPECT_EQ(exportAt + 1, aboutAt);
}

TEST_F(WatchListTransfer, ImportShowsTheSummaryAddsTheNewCodesAndRefreshes) {
    OpenTwo();
    home_.Write("zxg.txt", "600036.SH 招商银行\n0000001\nbj430047\n1601318\n");
    const int requests = sim_.QuoteRequests();
    ModalAnswers answers({ChooseFile(home_.File("zxg.txt")), ModalAnswers::Code(wxID_YES)});
    RunMenuItem("导入自选股...");
    ASSERT_TRUE(answers.AllAnswered());
    const std::string summary = Utf8(answers.GetShown()[1].message);
    EXPECT_NE(summary.find("将添加 sh600036, sh601318 共 2 只股票 (1 只已在自选股中, 跳过)"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("1 行无法识别: 第 3 行"), std::string::npos) << summary;
    Settings& s = Settings::Instance();
    EXPECT_EQ(s.GetWatchList(), "sh600000,sz000001,sh600036,sh601318");
    EXPECT_EQ(s.GetWatchListFolder(), wxString::FromUTF8(home_.Path()));
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
    EXPECT_TRUE(WaitForRows(4));
}

TEST_F(WatchListTransfer, CancelWritesNothing) {
    OpenTwo();
    home_.Write("list.csv", "code,name,cost,shares\nsh600000,浦发银行,12.5,300\nsz000002,万科A,8,\n");
    const std::string before = home_.Read("Tickora.ini");
    const int requests = sim_.QuoteRequests();
    {
        // At the summary.
        ModalAnswers answers({ChooseFile(home_.File("list.csv")), ModalAnswers::Code(wxID_NO)});
        RunMenuItem("导入自选股...");
        ASSERT_TRUE(answers.AllAnswered());
    }
    {
        // At the question about the records it would replace.
        ModalAnswers answers(
            {ChooseFile(home_.File("list.csv")), ModalAnswers::Code(wxID_YES), ModalAnswers::Code(wxID_NO)});
        RunMenuItem("导入自选股...");
        ASSERT_TRUE(answers.AllAnswered());
        EXPECT_NE(Utf8(answers.GetShown()[2].message).find("替换 1 条"), std::string::npos)
            << Utf8(answers.GetShown()[2].message);
    }
    {
        // In the file dialog.
        ModalAnswers answers({ModalAnswers::Code(wxID_CANCEL)});
        RunMenuItem("导入自选股...");
        ASSERT_TRUE(answers.AllAnswered());
    }
    Pump(300);
    EXPECT_EQ(home_.Read("Tickora.ini"), before);
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sz000001");
    EXPECT_EQ(sim_.QuoteRequests(), requests);

    // Accepted, the costs and shares come in with the new code.
    ModalAnswers answers(
        {ChooseFile(home_.File("list.csv")), ModalAnswers::Code(wxID_YES), ModalAnswers::Code(wxID_YES)});
    RunMenuItem("导入自选股...");
    ASSERT_TRUE(answers.AllAnswered());
    Settings reread(home_.File("Tickora.ini"));
    EXPECT_EQ(reread.GetWatchList(), "sh600000,sz000001,sz000002");
    EXPECT_EQ(reread.GetCost("sh600000"), "12.5");
    EXPECT_EQ(reread.GetShares("sh600000"), 300);
    EXPECT_EQ(reread.GetCost("sz000002"), "8");
}

TEST_F(WatchListTransfer, RefusedFileSaysWhyAndChangesNothing) {
    OpenTwo();
    home_.Write("big.txt", std::string(1024 * 1024 + 1, '6'));
    const std::string before = home_.Read("Tickora.ini");
    ModalAnswers answers({ChooseFile(home_.File("big.txt")), ModalAnswers::Code(wxID_OK)});
    RunMenuItem("导入自选股...");
    ASSERT_TRUE(answers.AllAnswered());
    EXPECT_EQ(answers.GetShown()[1].title, "Tickora");
    EXPECT_NE(Utf8(answers.GetShown()[1].message).find("1 MB"), std::string::npos);
    EXPECT_EQ(home_.Read("Tickora.ini"), before);
}

TEST_F(WatchListTransfer, ExportWritesTextOrCsvThatImportsBack) {
    OpenTwo();
    {
        ModalAnswers answers({ChooseFile(home_.File("list"))}); // no extension: the type's is added
        RunMenuItem("导出自选股...");
        ASSERT_TRUE(answers.AllAnswered());
    }
    EXPECT_EQ(home_.Read("list.txt"), "sh600000\nsz000001\n");
    {
        ModalAnswers answers({ChooseFile(home_.File("list"), 1)});
        RunMenuItem("导出自选股...");
        ASSERT_TRUE(answers.AllAnswered());
    }
    const std::string csv = home_.Read("list.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "\xEF\xBB\xBF"
                                                 "code,name,cost,shares\r\n");
    // The names come from the last quotes.
    EXPECT_NE(csv.find("sh600000,浦发银行,10,100\r\n"), std::string::npos) << csv;
    EXPECT_EQ(Settings::Instance().GetWatchListFolder(), wxString::FromUTF8(home_.Path()));

    // Read back into an empty list on another machine: the same list, costs and shares.
    Settings::Instance().RemoveStock("sh600000");
    Settings::Instance().RemoveStock("sz000001");
    ModalAnswers answers({ChooseFile(home_.File("list.csv")), ModalAnswers::Code(wxID_YES)});
    RunMenuItem("导入自选股...");
    ASSERT_TRUE(answers.AllAnswered());
    Settings& s = Settings::Instance();
    // The default pair comes first: an empty list reads as the two indices.
    EXPECT_EQ(s.GetWatchList(), "sh000001,sz399001,sh600000,sz000001");
    EXPECT_EQ(s.GetCost("sh600000"), "10");
    EXPECT_EQ(s.GetShares("sh600000"), 100);
}

namespace {

// The import and export dialogs on a bare frame, without the main window.
class WatchListTransferDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        home_.Write("Tickora.ini", kTwo);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        parent_ = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    void TearDown() override {
        parent_->Destroy();
        Pump(50);
        QuoteStore::Destroy();
        Settings::Destroy();
    }
    TempHome home_;
    wxFrame* parent_ = nullptr;
};

} // namespace

// The caller refreshes when the import says the settings took stocks, and only then.
TEST_F(WatchListTransferDialogs, ImportSaysWhetherTheSettingsTookTheStocks) {
    home_.Write("new.txt", "sh600036\n");
    home_.Write("known.txt", "sh600000\n");
    home_.Write("big.txt", std::string(1024 * 1024 + 1, '6'));
    struct Case {
        const char* what;
        std::vector<ModalAnswers::Answer> answers;
        bool imported;
    };
    const Case cases[] = {
        {"file dialog cancelled", {ModalAnswers::Code(wxID_CANCEL)}, false},
        {"nothing new in the file",
         {ChooseFile(home_.File("known.txt")), ModalAnswers::Code(wxID_OK)},
         false},
        {"file refused", {ChooseFile(home_.File("big.txt")), ModalAnswers::Code(wxID_OK)}, false},
        {"summary declined", {ChooseFile(home_.File("new.txt")), ModalAnswers::Code(wxID_NO)}, false},
        {"summary accepted", {ChooseFile(home_.File("new.txt")), ModalAnswers::Code(wxID_YES)}, true},
    };
    for (const Case& c : cases) {
        ModalAnswers answers(c.answers);
        EXPECT_EQ(ImportWatchList(parent_), c.imported) << c.what;
        EXPECT_TRUE(answers.AllAnswered()) << c.what;
        EXPECT_EQ(Settings::Instance().GetWatchList(),
                  c.imported ? "sh600000,sz000001,sh600036" : "sh600000,sz000001")
            << c.what;
    }
}

TEST_F(WatchListTransferDialogs, ExportWritesTheListWhereTheUserChose) {
    {
        ModalAnswers answers({ChooseFile(home_.File("out/list"))});
        std::filesystem::create_directories(home_.File("out"));
        ExportWatchList(parent_);
        ASSERT_TRUE(answers.AllAnswered());
    }
    EXPECT_EQ(home_.Read("out/list.txt"), "sh600000\nsz000001\n");
    // The folder as the platform writes it (Windows: with backslashes only).
    const wxString folder = wxFileName::DirName(wxString::FromUTF8(home_.File("out"))).GetPath();
    EXPECT_EQ(Settings::Instance().GetWatchListFolder(), folder);
    // Cancelled: nothing is written, the folder stays.
    ModalAnswers answers({ModalAnswers::Code(wxID_CANCEL)});
    ExportWatchList(parent_);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(Settings::Instance().GetWatchListFolder(), folder);
}
