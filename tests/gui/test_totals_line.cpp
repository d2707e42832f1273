// The totals line of the holdings on a bare frame: its texts, colours, background and layout.
#include "gui_support.h"
#include "store/settings.h"
#include "ui/main/totals_line.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace {

const wxColour kUp(255, 0, 0), kDown(0, 0, 255);

// A list stand-in above a hidden bar of three texts, as the main window lays them out.
class TotalsLineOnAFrame : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        frame_ = new wxFrame(nullptr, wxID_ANY, "totals", wxPoint(100, 100), wxSize(300, 200));
        main_ = new wxPanel(frame_);
        list_ = new wxPanel(main_);
        list_->SetBackgroundColour(wxColour(232, 234, 191));
        bar_ = new wxPanel(main_);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (wxStaticText*& text : texts_) {
            text = new wxStaticText(bar_, wxID_ANY, wxString());
            row->Add(text, 0, wxRIGHT, 8);
        }
        bar_->SetSizer(row);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(list_, 1, wxEXPAND);
        column->Add(bar_, 0, wxEXPAND);
        main_->SetSizer(column);
        bar_->Hide();
        frame_->Show();
        main_->Layout();
        line_ = std::make_unique<TotalsLine>(TotalsLine::Parts{bar_, texts_[0], texts_[1], texts_[2]}, *main_,
                                             *list_);
    }
    void TearDown() override {
        line_.reset();
        frame_->Destroy();
        Pump(50);
        Settings::Destroy();
    }
    wxString Text(int part) const { return texts_[part]->GetLabel(); }
    wxColour Colour(int part) const { return texts_[part]->GetForegroundColour(); }

    TempHome home_;
    wxFrame* frame_ = nullptr;
    wxPanel* main_ = nullptr;
    wxPanel* list_ = nullptr;
    wxPanel* bar_ = nullptr;
    wxStaticText* texts_[3] = {};
    std::unique_ptr<TotalsLine> line_;
};

HoldingTotals Totals(double today, double profit, double percent) {
    HoldingTotals t;
    t.anyShares = true;
    t.todayProfit = today;
    t.profit = profit;
    t.profitPercent = percent;
    return t;
}

} // namespace

TEST_F(TotalsLineOnAFrame, EachSumInTheColourOfItsSignBelowTheList) {
    // Up today, at a loss overall: the percent takes the profit's colour.
    line_->Show(Totals(300, -1600, -12.9));
    ASSERT_TRUE(bar_->IsShown());
    EXPECT_EQ(Text(0), wxString::FromUTF8("今日盈亏 300.00"));
    EXPECT_EQ(Text(1), wxString::FromUTF8("持有盈亏 -1,600.00"));
    EXPECT_EQ(Text(2), "-12.90%");
    EXPECT_EQ(Colour(0), kUp);
    EXPECT_EQ(Colour(1), kDown);
    EXPECT_EQ(Colour(2), kDown);
    // Laid out again: the bar has its place under the list.
    EXPECT_GT(bar_->GetSize().y, 0);
    EXPECT_GE(bar_->GetPosition().y, list_->GetRect().GetBottom());
    for (wxWindow* w : {static_cast<wxWindow*>(bar_), static_cast<wxWindow*>(texts_[0]),
                        static_cast<wxWindow*>(texts_[1]), static_cast<wxWindow*>(texts_[2])})
        EXPECT_EQ(w->GetBackgroundColour(), list_->GetBackgroundColour());

    // A new background of the list, and sums that turned: both followed.
    list_->SetBackgroundColour(wxColour(10, 20, 30));
    line_->Show(Totals(-5, 12.5, 1));
    EXPECT_EQ(Text(0), wxString::FromUTF8("今日盈亏 -5.00"));
    EXPECT_EQ(Colour(0), kDown);
    EXPECT_EQ(Colour(1), kUp);
    EXPECT_EQ(Colour(2), kUp);
    EXPECT_EQ(bar_->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(texts_[2]->GetBackgroundColour(), wxColour(10, 20, 30));
}

TEST_F(TotalsLineOnAFrame, NoSharesHidesTheLineAndGivesTheListItsPlace) {
    line_->Show(Totals(1, 1, 1));
    ASSERT_TRUE(bar_->IsShown());
    ASSERT_LT(list_->GetSize().y, main_->GetClientSize().y);
    line_->Show(HoldingTotals{});
    EXPECT_FALSE(bar_->IsShown());
    EXPECT_EQ(list_->GetSize().y, main_->GetClientSize().y);
    // Never shown without shares, whatever sums it is given.
    HoldingTotals noShares = Totals(1, 1, 1);
    noShares.anyShares = false;
    line_->Show(noShares);
    EXPECT_FALSE(bar_->IsShown());
}
