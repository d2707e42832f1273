// Edge hiding on two bare frames: when the edge timer runs, a window hidden at the edge and the
// ways it comes back.
#include "edge_hiding_test_access.h"
#include "gui_support.h"
#include "store/settings.h"
#include "ui/common/window_placer.h"
#include "ui/main/edge_hiding.h"
#include "ui/main/main_window_style.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <memory>

namespace {

// A frame as the program's windows are, put at a place by its own placer.
struct PlacedFrame {
    PlacedFrame(const char* title, const wxRect& rect) {
        frame = new wxFrame(nullptr, wxID_ANY, title, rect.GetPosition(), rect.GetSize(),
                            MainWindowStyle(false, true));
        placer = std::make_unique<WindowPlacer>(frame);
        placer->PlaceAt(rect);
        frame->Show();
    }
    ~PlacedFrame() {
        placer.reset();
        frame->Destroy();
    }
    wxFrame* frame;
    std::unique_ptr<WindowPlacer> placer;
};

class EdgeHidingOnFrames : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        mouse_.MouseMove(400, 900); // away from every window and edge
        main_ = std::make_unique<PlacedFrame>("main", wxRect(800, 300, 280, 500));
        detail_ = std::make_unique<PlacedFrame>("detail", wxRect(800, 100, 280, 400));
        ASSERT_TRUE(WaitFor([&] { return main_->placer->HasSettled() && detail_->placer->HasSettled(); }));
        hiding_ = std::make_unique<EdgeHiding>(*main_->frame, *main_->placer, [this] { ++refreshes_; });
        hiding_->Start();
    }
    void TearDown() override {
        hiding_.reset();
        main_.reset();
        detail_.reset();
        Pump(50);
        Settings::Destroy();
    }
    bool TimerRuns() const { return EdgeHidingTestAccess::Timer(*hiding_).IsRunning(); }
    // Moves a frame and waits until it is there (its move event handled).
    static bool MoveTo(wxFrame* frame, const wxPoint& to) {
        frame->Move(to);
        return WaitFor([&] { return frame->GetPosition() == to; });
    }
    // The main window into the right edge zone with the pointer away: the next ticks hide it.
    void HideMainAtTheRightEdge() {
        main_->frame->Move(1620, 300);
        ASSERT_TRUE(WaitFor([&] { return main_->frame->GetPosition() == wxPoint(1919, 300); }));
        ASSERT_TRUE(Settings::Instance().mainDocked);
    }

    TempHome home_;
    wxUIActionSimulator mouse_;
    std::unique_ptr<PlacedFrame> main_, detail_;
    std::unique_ptr<EdgeHiding> hiding_;
    int refreshes_ = 0;
};

} // namespace

TEST_F(EdgeHidingOnFrames, TheTimerRunsOnlyWhileAShownWindowIsInAnEdgeZone) {
    hiding_->Update();
    EXPECT_FALSE(TimerRuns());
    // The pointer over the zone keeps the windows where they are put.
    mouse_.MouseMove(1700, 400);
    ASSERT_TRUE(MoveTo(main_->frame, wxPoint(1620, 300)));
    EXPECT_TRUE(WaitFor([&] { return TimerRuns(); }));
    ASSERT_TRUE(MoveTo(main_->frame, wxPoint(800, 300)));
    EXPECT_TRUE(WaitFor([&] { return !TimerRuns(); }));

    // The detail window counts from SetDetail on, and no longer once it is gone.
    ASSERT_TRUE(MoveTo(detail_->frame, wxPoint(1620, 100)));
    EXPECT_FALSE(TimerRuns());
    hiding_->SetDetail(detail_->frame, detail_->placer.get());
    ASSERT_TRUE(MoveTo(detail_->frame, wxPoint(1640, 100)));
    EXPECT_TRUE(WaitFor([&] { return TimerRuns(); }));
    hiding_->SetDetail(nullptr, nullptr);
    hiding_->Update();
    EXPECT_FALSE(TimerRuns());

    // Hidden, a window in the zone needs no watching.
    ASSERT_TRUE(MoveTo(main_->frame, wxPoint(1620, 300)));
    ASSERT_TRUE(WaitFor([&] { return TimerRuns(); }));
    main_->frame->Hide();
    EXPECT_TRUE(WaitFor([&] { return !TimerRuns(); }));
    main_->frame->Show();
    ASSERT_TRUE(WaitFor([&] { return TimerRuns(); }));

    // AutoDock off: nothing to watch.
    Settings::Instance().SetAutoDock(false);
    hiding_->Update();
    EXPECT_FALSE(TimerRuns());

    // Stopped (the window closing): nothing starts it again.
    Settings::Instance().SetAutoDock(true);
    hiding_->Stop();
    hiding_->Update();
    EXPECT_FALSE(TimerRuns());
    ASSERT_TRUE(MoveTo(main_->frame, wxPoint(1630, 300))); // still in the zone
    EXPECT_FALSE(TimerRuns());
}

TEST_F(EdgeHidingOnFrames, ThePointerBringsTheHiddenWindowOutAndAsksForFreshQuotes) {
    HideMainAtTheRightEdge();
    EXPECT_EQ(refreshes_, 0);
    mouse_.MouseMove(1915, 400);
    EXPECT_TRUE(WaitFor([&] { return main_->frame->GetPosition() == wxPoint(1640, 300); }));
    EXPECT_FALSE(Settings::Instance().mainDocked);
    // There has been no refresh at all: the quotes shown are stale.
    EXPECT_TRUE(WaitFor([&] { return refreshes_ == 1; }));
}

TEST_F(EdgeHidingOnFrames, BroughtBackFromOutsideTheWindowIsWhereItWas) {
    HideMainAtTheRightEdge();
    hiding_->BringBackMain();
    EXPECT_TRUE(WaitFor([&] { return main_->frame->GetPosition() == wxPoint(1620, 300); }));
    EXPECT_FALSE(Settings::Instance().mainDocked);
    EXPECT_EQ(refreshes_, 0);
}

TEST_F(EdgeHidingOnFrames, AutoDockTurnedOffTheWindowIsWhereItWas) {
    HideMainAtTheRightEdge();
    Settings::Instance().SetAutoDock(false);
    hiding_->StopHiding();
    EXPECT_TRUE(WaitFor([&] { return main_->frame->GetPosition() == wxPoint(1620, 300); }));
    EXPECT_FALSE(Settings::Instance().mainDocked);
}
