#include "main_window_fixture.h"
#include "ui/main/form_detail.h"

#include <wx/dnd.h>
#include <wx/uiaction.h>

#include <atomic>
#include <thread>

#ifdef __WXMSW__
#include <windows.h>
#else
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

namespace {

const char* const kFive = "[Stock]\nCode=sh000001,sz399001,sh600000,sz000001,sh601318\n"
                          "[Preference]\nAutoRefresh=False\n"
                          "[UI]\nFormX=1500\nFormY=300\nWidth=280\nHeight=500\n";

#ifdef __WXGTK__
// The edge strip a window reserves: the twelve values of its _NET_WM_STRUT_PARTIAL, none when it
// reserves nothing. (Windows leaves a window where the program puts it: nothing is reserved there.)
std::vector<long> EdgeStrip(wxTopLevelWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
    Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, GDK_WINDOW_XID(gdkWindow),
                           XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), 0, 12, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const long* v = reinterpret_cast<const long*>(data);
        values.assign(v, v + count);
    }
    if (data)
        XFree(data);
    return values;
}
#endif

class WindowBehaviours : public MainWindow {
protected:
    FormMain* OpenAndSettle(const std::string& ini) {
        Open(ini);
        EXPECT_TRUE(WaitFor([&] { return QuoteList()->GetItemCount() > 0; }));
        EXPECT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        EXPECT_TRUE(WaitFor([&] { return frame_->IsShownOnScreen(); }));
        // Docking and moves by the test both wait for the placement to end.
        EXPECT_TRUE(WaitForPlacement());
        Pump(300);
        return frame_;
    }
    // Moves the pointer in small steps, as a hand would.
    void Glide(const wxPoint& from, const wxPoint& to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            mouse_.MouseMove(from + wxPoint((to.x - from.x) * i / steps, (to.y - from.y) * i / steps));
            Pump(30);
        }
    }
    wxPoint RowCentre(long row) {
        wxListCtrl* list = QuoteList();
        wxRect rect;
        list->GetItemRect(row, rect);
        return list->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    std::vector<wxString> RowCodes() {
        std::vector<wxString> codes;
        for (long row = 0; row < QuoteList()->GetItemCount(); ++row)
            codes.push_back(Cell(QuoteList(), row, 0));
        return codes;
    }
    // A row drag runs the toolkit's own loop until the drop: the pointer is driven from another
    // thread, on its own connection to the X server, while this one keeps the loop going.
    bool DragRow(long fromRow, long toRow) {
        const wxPoint from = RowCentre(fromRow), to = RowCentre(toRow);
        std::atomic<bool> done{false};
        std::thread hand([&] {
#ifdef __WXMSW__
            // Input sent from here goes through the system's queue like a hand's.
            wxUIActionSimulator input;
            auto moveTo = [&](const wxPoint& p) {
                input.MouseMove(p);
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            };
            auto button = [&](bool down) { down ? input.MouseDown() : input.MouseUp(); };
            auto finish = []{};
#else
            Display* display = XOpenDisplay(DisplayString(gdk_x11_get_default_xdisplay()));
            auto moveTo = [&](const wxPoint& p) {
                XTestFakeMotionEvent(display, -1, p.x, p.y, CurrentTime);
                XFlush(display);
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            };
            auto button = [&](bool down) { XTestFakeButtonEvent(display, 1, down, CurrentTime); };
            auto finish = [&] {
                XFlush(display);
                XCloseDisplay(display);
            };
#endif
            moveTo(from);
            button(true);
            const int steps = 12;
            for (int i = 1; i <= steps; ++i)
                moveTo(from + wxPoint((to.x - from.x) * i / steps, (to.y - from.y) * i / steps));
            moveTo(to);
            button(false);
            finish();
            done = true;
        });
        const bool finished = WaitFor([&] { return done.load(); }, 20000);
        hand.join();
        Pump(300);
        return finished;
    }
    wxUIActionSimulator mouse_;
};

} // namespace

TEST_F(WindowBehaviours, DraggedToTheRightEdgeItHidesAndComesBack) {
    OpenAndSettle(kFive);
    Settings& s = Settings::Instance();
    // Drag by the empty part of the list below the rows, so that the right side ends at 1900.
    const wxRect list = QuoteList()->GetScreenRect();
    const wxPoint start(list.x + 100, list.GetBottom() - 20);
    mouse_.MouseMove(start);
    Pump(100);
    mouse_.MouseDown();
    Glide(start, start + wxPoint(120, 0));
    const int y = frame_->GetPosition().y;
    EXPECT_EQ(frame_->GetPosition().x, 1620); // the pointer is over it: it stays
    mouse_.MouseUp();
    EXPECT_FALSE(s.mainDocked);

    // The pointer leaves: one pixel column stays on the screen.
    mouse_.MouseMove(800, 500);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1919, y); }))
        << frame_->GetPosition().x;
    EXPECT_TRUE(s.mainDocked);
    Pump(300);
    EXPECT_EQ(frame_->GetPosition(), wxPoint(1919, y));

    // At the edge within its height it comes back, without a refresh for fresh data.
    s.lastRefreshTime = wxDateTime::Now() - wxTimeSpan::Seconds(5);
    const int requests = sim_.QuoteRequests();
    mouse_.MouseMove(1915, y + 150);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1640, y); }));
    EXPECT_FALSE(s.mainDocked);
    Pump(500);
    EXPECT_EQ(sim_.QuoteRequests(), requests);

    // Hidden again and brought back to data 20 seconds old: a refresh at once.
    mouse_.MouseMove(800, 500);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1919, y); }));
    s.lastRefreshTime = wxDateTime::Now() - wxTimeSpan::Seconds(20);
    mouse_.MouseMove(1915, y + 150);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1640, y); }));
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
}

TEST_F(WindowBehaviours, BroughtBackFromTheEdgeItStaysUntilThePointerHasBeenOverIt) {
    OpenAndSettle("[Stock]\nCode=sh600000\n[Preference]\nAutoRefresh=False\n"
                  "[UI]\nFormX=1640\nFormY=300\nWidth=280\nHeight=500\n");
    Settings& s = Settings::Instance();
    mouse_.MouseMove(800, 500);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1919, 300); }));
    ASSERT_TRUE(s.mainDocked);

    // A second start or the status icon asks for the window: it comes back where it was and the
    // edge does not take it again while the pointer stays away.
    frame_->BringBack({});
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1640, 300); }));
    EXPECT_FALSE(s.mainDocked);
    Pump(800);
    EXPECT_EQ(frame_->GetPosition(), wxPoint(1640, 300));
    // Once the pointer has been over it, leaving hides it again as ever.
    mouse_.MouseMove(1700, 400);
    Pump(300);
    mouse_.MouseMove(800, 500);
    EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1919, 300); }));

    // Toggle on a window hidden at the edge brings it back rather than hiding it.
    frame_->ToggleWindow({});
    EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1640, 300); }));
    EXPECT_TRUE(frame_->IsShown());
}

TEST_F(WindowBehaviours, AutoDockOffLeavesTheWindowAtTheEdgeUntilTurnedOn) {
    OpenAndSettle("[Stock]\nCode=sh600000\n[Preference]\nAutoRefresh=False\nAutoDock=False\n"
                  "[UI]\nFormX=1620\nFormY=300\nWidth=280\nHeight=500\n");
    EXPECT_FALSE(FormMainTestAccess::EdgeTimer(*frame_).IsRunning()); // nothing for it to do
    mouse_.MouseMove(800, 500);
    Pump(500);
    EXPECT_EQ(frame_->GetPosition(), wxPoint(1620, 300));

    Settings::Instance().SetAutoDock(true);
    frame_->ApplyOptions();
    EXPECT_TRUE(FormMainTestAccess::EdgeTimer(*frame_).IsRunning());
    EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1919, 300); }));
}

// Turning AutoDock off ends edge hiding: hidden windows give their edge strips back (other windows
// may use that edge again) and come back where they were before they hid.
TEST_F(WindowBehaviours, AutoDockOffWhileHiddenGivesTheStripsBackAndShowsTheWindowsWhereTheyWere) {
    OpenAndSettle(std::string(kFive) + "DetailFormX=600\nDetailFormY=100\n");
    Settings& s = Settings::Instance();
    QuoteList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame_->ShowDetailsCommand();
    FormDetail* detail = frame_->GetDetailWindow();
    ASSERT_TRUE(WaitFor([&] { return detail->IsShownOnScreen() && detail->GetPlacer().HasSettled(); }));
#ifdef __WXGTK__
    EXPECT_TRUE(EdgeStrip(frame_).empty());
#endif

    // The main window at the right edge, the detail window at the left; the pointer elsewhere.
    mouse_.MouseMove(800, 900);
    Pump(100);
    frame_->Move(1630, 300);
    detail->Move(5, 100);
    const int detailWidth = detail->GetSize().x;
    ASSERT_TRUE(WaitFor([&] {
        return frame_->GetPosition() == wxPoint(1919, 300) &&
               detail->GetPosition() == wxPoint(1 - detailWidth, 100);
    }));
    ASSERT_TRUE(s.mainDocked && s.detailDocked);
#ifdef __WXGTK__
    // Right strip (second value) over the window's rows; left strip (first value) over the detail's.
    const std::vector<long> right = EdgeStrip(frame_), left = EdgeStrip(detail);
    ASSERT_EQ(right.size(), 12u);
    EXPECT_EQ(right[1], 1);
    EXPECT_EQ(right[6], 300);
    EXPECT_EQ(right[7], 300 + frame_->GetSize().y - 1);
    ASSERT_EQ(left.size(), 12u);
    EXPECT_EQ(left[0], 1);
    EXPECT_EQ(left[4], 100);
#endif
    s.SetAutoDock(false);
    frame_->ApplyOptions();
#ifdef __WXGTK__
    EXPECT_TRUE(EdgeStrip(frame_).empty());
    EXPECT_TRUE(EdgeStrip(detail).empty());
#endif
    EXPECT_FALSE(s.mainDocked);
    EXPECT_FALSE(s.detailDocked);
    EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1630, 300); }))
        << frame_->GetPosition().x << "," << frame_->GetPosition().y;
    EXPECT_TRUE(WaitFor([&] { return detail->GetPosition() == wxPoint(5, 100); }))
        << detail->GetPosition().x << "," << detail->GetPosition().y;
    // And they stay there, in the edge zones, with the pointer away.
    Pump(500);
    EXPECT_EQ(frame_->GetPosition(), wxPoint(1630, 300));
    EXPECT_EQ(detail->GetPosition(), wxPoint(5, 100));
}

// Away from the edges nothing can dock, so nothing watches the pointer ten times a second.
TEST_F(WindowBehaviours, TheEdgeTimerRunsOnlyWhileAWindowIsAtAnEdge) {
    OpenAndSettle("[Stock]\nCode=sh600000\n[Preference]\nAutoRefresh=False\n"
                  "[UI]\nFormX=800\nFormY=300\nWidth=280\nHeight=500\nDetailFormX=800\nDetailFormY=100\n");
    const wxTimer& timer = FormMainTestAccess::EdgeTimer(*frame_);
    EXPECT_FALSE(timer.IsRunning());

    // Into the right zone with the pointer over it: watched, and left where it is.
    mouse_.MouseMove(1700, 400);
    Pump(100);
    frame_->Move(1620, 300);
    ASSERT_TRUE(WaitFor([&] { return timer.IsRunning(); }));
    Pump(300);
    EXPECT_EQ(frame_->GetPosition(), wxPoint(1620, 300));
    frame_->Move(800, 300);
    ASSERT_TRUE(WaitFor([&] { return !timer.IsRunning(); }));
    EXPECT_FALSE(Settings::Instance().mainDocked);

    // The detail window counts while it is shown, hidden at its edge too.
    QuoteList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame_->ShowDetailsCommand();
    FormDetail* detail = frame_->GetDetailWindow();
    ASSERT_TRUE(WaitFor([&] { return detail->IsShownOnScreen() && detail->GetPlacer().HasSettled(); }));
    Pump(300);
    EXPECT_FALSE(timer.IsRunning());
    mouse_.MouseMove(1000, 900);
    detail->Move(5, 100);
    const int width = detail->GetSize().x;
    ASSERT_TRUE(WaitFor([&] { return detail->GetPosition() == wxPoint(1 - width, 100); }));
    EXPECT_TRUE(timer.IsRunning());
    detail->Hide();
    EXPECT_TRUE(WaitFor([&] { return !timer.IsRunning(); }));

    // AutoDock off stops it wherever the windows are; on again, it runs for a window at an edge.
    mouse_.MouseMove(1700, 400);
    Pump(100);
    frame_->Move(1620, 300);
    ASSERT_TRUE(WaitFor([&] { return timer.IsRunning(); }));
    Settings::Instance().SetAutoDock(false);
    frame_->ApplyOptions();
    EXPECT_FALSE(timer.IsRunning());
    Settings::Instance().SetAutoDock(true);
    frame_->ApplyOptions();
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(WindowBehaviours, AlertsRefreshWhileDockedSoARevealAddsNone) {
    OpenAndSettle(
        "[Stock]\nCode=sh000001,sz399001,sh600000\nNotification=sh600000:1,99.000,20151214093000;-\n"
        "[Preference]\nAutoRefresh=False\n[UI]\nFormX=1500\nFormY=300\nWidth=280\nHeight=500\n");
    Settings& s = Settings::Instance();
    ASSERT_FALSE(s.GetAlertRecords().empty());
    frame_->Move(1620, 300);
    mouse_.MouseMove(800, 500);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1919, 300); }));
    s.lastRefreshTime = wxDateTime::Now() - wxTimeSpan::Seconds(20);
    const int requests = sim_.QuoteRequests();
    mouse_.MouseMove(1915, 450);
    ASSERT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(1640, 300); }));
    Pump(500);
    EXPECT_EQ(sim_.QuoteRequests(), requests);
}

TEST_F(WindowBehaviours, TheDetailWindowHidesOnItsOwnWhileShown) {
    // Stored near the left edge; not shown: nothing happens to it.
    OpenAndSettle(std::string(kFive) + "DetailFormX=10\nDetailFormY=600\n");
    Settings& s = Settings::Instance();
    FormDetail* detail = frame_->GetDetailWindow();
    mouse_.MouseMove(800, 500);
    Pump(400);
    EXPECT_EQ(detail->GetPosition(), wxPoint(10, 600));
    EXPECT_FALSE(s.detailDocked);

    QuoteList()->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame_->ShowDetailsCommand();
    const int width = detail->GetSize().x;
    ASSERT_TRUE(WaitFor([&] { return detail->GetPosition() == wxPoint(1 - width, 600); }));
    EXPECT_TRUE(s.detailDocked);
    EXPECT_FALSE(s.mainDocked);
    mouse_.MouseMove(5, 700);
    ASSERT_TRUE(WaitFor([&] { return detail->GetPosition() == wxPoint(0, 600); }));
    EXPECT_FALSE(s.detailDocked);
}

TEST_F(WindowBehaviours, HotkeyTogglesTheMainWindowOnly) {
    OpenAndSettle(kFive);
    QuoteList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    frame_->ShowDetailsCommand();
    FormDetail* detail = frame_->GetDetailWindow();
    ASSERT_TRUE(detail->IsShown());
#ifdef __WXMSW__
    // Wine passes a registered hotkey on only while the program has the keyboard: the press is
    // the message Windows sends to the hotkey's window.
    auto press = [] {
        ::PostMessageW(::FindWindowW(nullptr, L"Tickora hotkey"), WM_HOTKEY, 1001,
                       MAKELPARAM(MOD_CONTROL | MOD_ALT, VK_HOME));
    };
#else
    Display* display = gdk_x11_get_default_xdisplay();
    auto press = [&] {
        const KeySym keys[] = {XK_Control_L, XK_Alt_L, XK_Home};
        for (KeySym k : keys)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, k), True, CurrentTime);
        for (int i = 2; i >= 0; --i)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[i]), False, CurrentTime);
        XFlush(display);
    };
#endif
    press();
    ASSERT_TRUE(WaitFor([&] { return !frame_->IsShown(); }));
    EXPECT_TRUE(detail->IsShown());
    press();
    ASSERT_TRUE(WaitFor([&] { return frame_->IsShown(); }));
    EXPECT_TRUE(detail->IsShown());
}

TEST_F(WindowBehaviours, DraggingARowOntoAnotherReordersListAndRows) {
    OpenAndSettle(kFive);
    const int requests = sim_.QuoteRequests();
    const std::vector<wxString> before = RowCodes();
    const wxPoint framePos = frame_->GetPosition();
    ASSERT_TRUE(DragRow(1, 3));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sh600000,sz000001,sz399001,sh601318");
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{before[0], before[2], before[3], before[1], before[4]}));
    EXPECT_EQ(Cell(QuoteList(), 3, 1), "399001");
    EXPECT_EQ(frame_->SelectedRow(), 3);
    EXPECT_EQ(frame_->GetPosition(), framePos); // the window did not move with the row
    EXPECT_EQ(sim_.QuoteRequests(), requests);  // and nothing was fetched

    // Upward: row 3 onto row 1.
    ASSERT_TRUE(DragRow(3, 1));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sz399001,sh600000,sz000001,sh601318");
    EXPECT_EQ(Cell(QuoteList(), 1, 0), "sz399001");
}

TEST_F(WindowBehaviours, DropsThatAreNotRowsChangeNothing) {
    OpenAndSettle(kFive);
    wxListCtrl* list = QuoteList();
    wxDropTarget* target = list->GetDropTarget();
    ASSERT_NE(target, nullptr);
    auto* text = dynamic_cast<wxTextDropTarget*>(target);
    ASSERT_NE(text, nullptr);
    const wxString order = Settings::Instance().GetWatchList();
    wxRect row;
    list->GetItemRect(1, row);
    EXPECT_TRUE(text->OnDropText(10, 25, "hello"));    // from another program
    EXPECT_TRUE(text->OnDropText(10, 25, "sh688001")); // a code no row shows
    EXPECT_TRUE(text->OnDropText(10, 25, "4"));        // a row number is not what a row drag carries
    EXPECT_TRUE(text->OnDropText(10, -5, "sz399001")); // above the rows
    EXPECT_EQ(Settings::Instance().GetWatchList(), order);
    // Below the last row: to the end.
    EXPECT_TRUE(text->OnDropText(10, row.height * 5 + 40, "sz399001"));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh000001,sh600000,sz000001,sh601318,sz399001");
    EXPECT_EQ(Cell(list, 4, 0), "sz399001");
}

// sh600002 is listed but the source answers no quote for it: its row says "未找到". The drag
// carries the stock's code, and the drop finds both stocks by their codes.
TEST_F(WindowBehaviours, DraggingARowWithAnUnansweredCodeInTheList) {
    OpenAndSettle("[Stock]\nCode=sh600000,sh600002,sz000001,sh600519\n[Preference]\nAutoRefresh=False\n"
                  "[UI]\nFormX=1500\nFormY=300\nWidth=280\nHeight=500\n");
    ASSERT_EQ(RowCodes(), (std::vector<wxString>{"sh600000", "sh600002", "sz000001", "sh600519"}));
    ASSERT_TRUE(DragRow(3, 0));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600519,sh600000,sh600002,sz000001");
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600519", "sh600000", "sh600002", "sz000001"}));
    EXPECT_EQ(frame_->SelectedRow(), 0);

    // Onto a row between: the dragged stock goes just before the stock it lands in front of.
    ASSERT_TRUE(DragRow(2, 1));
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600519,sh600002,sh600000,sz000001");
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600519", "sh600002", "sh600000", "sz000001"}));
    EXPECT_EQ(frame_->SelectedRow(), 1);

    // A refresh after the drop shows the same order and keeps the selection on the stock.
    RefreshNow();
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600519", "sh600002", "sh600000", "sz000001"}));
    EXPECT_EQ(Cell(QuoteList(), frame_->SelectedRow(), 0), "sh600002");
}

TEST_F(WindowBehaviours, APressBelowTheRowsMovesTheWindowAndDragsNoRow) {
    OpenAndSettle("[Stock]\nCode=sh600000,sz000001\n[Preference]\nAutoRefresh=False\n"
                  "[UI]\nFormX=600\nFormY=300\nWidth=280\nHeight=500\nShowHeader=False\n");
    const wxString order = Settings::Instance().GetWatchList();
    const wxRect list = QuoteList()->GetScreenRect();
    const wxPoint start(list.x + 100, list.GetBottom() - 30);
    mouse_.MouseMove(start);
    Pump(100);
    mouse_.MouseDown();
    Glide(start, start + wxPoint(40, 30));
    mouse_.MouseUp();
    EXPECT_TRUE(WaitFor([&] { return frame_->GetPosition() == wxPoint(640, 330); }))
        << frame_->GetPosition().x << "," << frame_->GetPosition().y;
    EXPECT_EQ(Settings::Instance().GetWatchList(), order);
}
