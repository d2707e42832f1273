// Moving the main window by its body with the real pointer, and losing the pointer mid-drag.
#include "main_window_fixture.h"

#include <wx/uiaction.h>

#ifdef __WXMSW__
#include <windows.h>
#endif

namespace {

class WindowDrag : public MainWindow {
protected:
    // A point on the empty part of the list, below the rows, in screen coordinates.
    wxPoint EmptyListPoint() {
        wxListCtrl* list = QuoteList();
        return list->GetScreenPosition() + wxPoint(40, list->GetSize().GetHeight() - 40);
    }
    // Presses the left button at from, moves the pointer by step in small moves, releases.
    void Drag(const wxPoint& from, const wxPoint& by) {
        wxUIActionSimulator sim;
        sim.MouseMove(from);
        Pump(50);
        sim.MouseDown();
        ASSERT_TRUE(WaitFor([&] { return frame_->HasCapture(); }));
        for (int i = 1; i <= 5; ++i) {
            sim.MouseMove(from + wxPoint(by.x * i / 5, by.y * i / 5));
            Pump(30);
        }
        sim.MouseUp();
        Pump(100);
    }
};

} // namespace

TEST_F(WindowDrag, DragOnTheListMovesTheWindowByThePointersMovement) {
    for (const char* header : {"True", "False"}) {
        Open(std::string("[UI]\nFormX=100\nFormY=100\nShowHeader=") + header +
             "\n[Preference]\nAutoRefresh=False\n");
        ASSERT_TRUE(WaitForRows(2)) << header;
        ASSERT_TRUE(WaitForPlacement()) << header;
        ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(100, 100); })) << header;
        // Twice: an error in the offset would add up (a header's height per drag).
        Drag(EmptyListPoint(), wxPoint(10, 10));
        EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(110, 110); }, 2000))
            << "header " << header << ": at " << frame_->GetPosition().x << "," << frame_->GetPosition().y;
        Drag(EmptyListPoint(), wxPoint(10, 10));
        EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(120, 120); }, 2000))
            << "header " << header << ": at " << frame_->GetPosition().x << "," << frame_->GetPosition().y;
        EXPECT_FALSE(frame_->HasCapture());
        frame_->Destroy();
        frame_ = nullptr;
        Pump(50);
        WaitForRefreshThreads();
        Settings::Destroy();
    }
}

TEST_F(WindowDrag, LosingThePointerMidDragEndsTheDragWithoutAnAssertion) {
    Open("[UI]\nFormX=100\nFormY=100\n[Preference]\nAutoRefresh=False\n");
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitForPlacement());
    int lost = 0;
    frame_->Bind(wxEVT_MOUSE_CAPTURE_LOST, [&](wxMouseCaptureLostEvent& e) {
        ++lost;
        e.Skip(); // on to the window's own handler
    });
    wxUIActionSimulator sim;
    const wxPoint start = EmptyListPoint();
    sim.MouseMove(start);
    Pump(50);
    sim.MouseDown();
    ASSERT_TRUE(WaitFor([&] { return frame_->HasCapture(); }));
#ifdef __WXMSW__
    // The show/hide hotkey pressed while the button is held (Windows keeps the pointer with a
    // hidden window, so the hotkey lets it go first).
    ::PostMessageW(::FindWindowW(nullptr, L"Tickora hotkey"), WM_HOTKEY, 1001,
                   MAKELPARAM(MOD_CONTROL | MOD_ALT, VK_HOME));
    ASSERT_TRUE(WaitFor([&] { return !frame_->IsShown(); }));
    Pump(200);
#else
    // What the show/hide hotkey does while the button is held: the grab goes with the window.
    // An unhandled capture loss is a toolkit assertion, which fails this test.
    frame_->Hide();
    Pump(200);
    EXPECT_EQ(lost, 1);
#endif
    EXPECT_FALSE(frame_->HasCapture());
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    frame_->Show();
    Pump(200);
    // The drag is over: moving the pointer with the button still down does not move the window.
    const wxPoint before = frame_->GetPosition();
    sim.MouseMove(start + wxPoint(30, 30));
    Pump(200);
    EXPECT_EQ(frame_->GetPosition(), before);
    sim.MouseUp();
    Pump(50);
}
