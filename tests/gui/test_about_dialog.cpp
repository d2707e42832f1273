#include "gui_support.h"
#include "option_dialog_support.h"
#include "platform/url_opener.h"
#include "store/settings.h"
#include "ui/dialogs/form_about.h"
#include "ui/logic/list_commands.h"
#include "unit/test_support.h"

#include <wx/statbmp.h>
#include <wx/stattext.h>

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

class AboutDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        SetUrlOpener(std::make_unique<RecordingOpener>(&opened_));
    }
    void TearDown() override {
        if (dialog_)
            dialog_->Destroy();
        SetUrlOpener(nullptr);
        Pump(20);
        Settings::Destroy();
    }
    FormAbout* Open() {
        dialog_ = new FormAbout(nullptr);
        dialog_->InitDialog();
        return dialog_;
    }
    wxString Text(const char* name) { return Control<wxStaticText>(dialog_, name)->GetLabel(); }

    TempHome home_;
    std::vector<wxString> opened_;
    FormAbout* dialog_ = nullptr;
};

} // namespace

TEST_F(AboutDialog, ShowsVersionNameAndLogo) {
    Open();
    EXPECT_EQ(dialog_->GetTitle(), wxString::FromUTF8("Tickora -- 关于"));
    EXPECT_EQ(dialog_->GetSize(), wxSize(380, 300));
    EXPECT_EQ(Text("Version"), wxString::FromUTF8("当前版本: 1.0.1.4 (2014-01-16)"));
    auto* name = Control<wxStaticText>(dialog_, "Name");
    EXPECT_EQ(name->GetLabel(), "Tickora");
    EXPECT_EQ(name->GetFont().GetPointSize(), 12);
    EXPECT_EQ(name->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(name->GetForegroundColour(), wxColour(46, 46, 46));
    const wxBitmap logo = Control<wxStaticBitmap>(dialog_, "Logo")->GetBitmap();
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(logo.GetSize(), wxSize(32, 32));
    EXPECT_TRUE(Text("Feedback").StartsWith(wxString::FromUTF8("有任何问题或建议,请联系")));
    EXPECT_TRUE(Text("Feedback").Contains("@"));
}

TEST_F(AboutDialog, LatestVersionIsDashesUntilTheServiceAnnouncedOne) {
    Open();
    EXPECT_EQ(Text("LatestVersion"), "--");
    dialog_->Destroy();
    Settings::Instance().SetLatestVersion("x");
    Open();
    EXPECT_EQ(Text("LatestVersion"), "x");
}

TEST_F(AboutDialog, LinksOpenTheMakersPagesAndCloseEndsWithZero) {
    Open();
    for (const char* name : {"Maker", "ToolPage"}) {
        auto* link = Control<wxHyperlinkCtrl>(dialog_, name);
        wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
        link->GetEventHandler()->ProcessEvent(click);
    }
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0], MakerPageUrl("/"));
    EXPECT_EQ(opened_[1], MakerPageUrl("/stocktool.html"));
    EXPECT_EQ(Control<wxHyperlinkCtrl>(dialog_, "Maker")->GetLabel(), "Velmora");
    EXPECT_EQ(Control<wxHyperlinkCtrl>(dialog_, "ToolPage")->GetLabel(), "Tickora");

    dialog_->SetReturnCode(7);
    Click(dialog_, "关闭");
    EXPECT_EQ(dialog_->GetReturnCode(), 0);
}
