// The three input controls driven with real key presses (XTest) in a shown frame.
#include "gui_support.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "ui/dialogs/time_text_ctrl.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#ifdef __WXMSW__
#include <windows.h>
#endif

namespace {

// A shown top-level frame holding the control and a plain field after it; the control gets the
// keyboard by a click on it (there is no window manager, so X gives the keys to the window under
// the pointer).
template <typename Control> class ControlFrame {
public:
    template <typename... Args> explicit ControlFrame(Args&&... args) {
        frame_ = new wxFrame(nullptr, wxID_ANY, "input control", wxPoint(200, 200), wxSize(320, 160));
        auto* panel = new wxPanel(frame_);
        control = new Control(panel, std::forward<Args>(args)...);
        next = new wxTextCtrl(panel, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(control, 0, wxALL | wxEXPAND, 10);
        sizer->Add(next, 0, wxALL | wxEXPAND, 10);
        panel->SetSizer(sizer);
        frame_->Show();
    }
    ~ControlFrame() { frame_->Destroy(); }

    // Clicks into the control and waits until it has the keyboard focus.
    bool Focus() {
        if (!WaitFor(
                [this] { return control->IsShownOnScreen() && control->GetScreenRect().GetWidth() > 20; }))
            return false;
        Pump(200);
        const wxRect rect = control->GetScreenRect();
        sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        Pump(100);
        sim.MouseClick();
        if (!WaitFor([this] { return wxWindow::FindFocus() == control; }))
            return false;
        // The focus may come with the pointer already; let the click itself arrive too.
        Pump(300);
        return wxWindow::FindFocus() == control;
    }

    // Pastes what another program offered into a field without a key press: X pastes its primary
    // selection where the middle button is clicked; on Windows a WM_PASTE (as sent by tools that
    // paste for the user) takes the clipboard's text.
    void PasteWithoutKeys(wxWindow* field) {
#ifdef __WXMSW__
        ::SendMessageW(static_cast<HWND>(field->GetHWND()), WM_PASTE, 0, 0);
#else
        const wxRect rect = field->GetScreenRect();
        sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        Pump(100);
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
#endif
    }

    Control* control = nullptr;
    wxTextCtrl* next = nullptr;
    wxUIActionSimulator sim;

private:
    wxFrame* frame_ = nullptr;
};

} // namespace

TEST(InputControlsGui, NumberFieldTakesDigitsAndOneDecimalPoint) {
    ControlFrame<NumberTextCtrl> f;
    ASSERT_TRUE(f.Focus());

    // A leading period and letters are swallowed; digits and one period get through.
    for (int key : {'.', '1', 'A', '2', '.', '5', '.', 'x', '-'})
        f.sim.Char(key);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "12.5"; })) << f.control->GetValue();
    Pump(200);
    EXPECT_EQ(f.control->GetValue(), "12.5");

    // Backspace passes; with decimals off the period is refused.
    f.sim.Char(WXK_BACK);
    f.sim.Char(WXK_BACK);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "12"; })) << f.control->GetValue();
    f.control->allowDecimal = false;
    f.sim.Char('.');
    f.sim.Char('3');
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "123"; })) << f.control->GetValue();

    // Shift turns the digit key into a symbol: refused.
    f.sim.Char('4', wxMOD_SHIFT);
    Pump(300);
    EXPECT_EQ(f.control->GetValue(), "123");
}

TEST(InputControlsGui, NumberFieldHasNoContextMenu) {
    ControlFrame<NumberTextCtrl> f;
    bool reachedParent = false;
    f.control->GetParent()->Bind(wxEVT_CONTEXT_MENU, [&](wxContextMenuEvent&) { reachedParent = true; });
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, f.control->GetId());
    event.SetEventObject(f.control);
    f.control->ProcessWindowEvent(event);
    EXPECT_FALSE(reachedParent);

    // A plain field lets it go on to its parent, which is what the check above relies on.
    wxContextMenuEvent plain(wxEVT_CONTEXT_MENU, f.next->GetId());
    plain.SetEventObject(f.next);
    f.next->ProcessWindowEvent(plain);
    EXPECT_TRUE(reachedParent);
}

TEST(InputControlsGui, NumberFieldStopsAtEightCharactersUnlessTextIsSelected) {
    ControlFrame<NumberTextCtrl> f;
    ASSERT_TRUE(f.Focus());
    f.sim.Text("123456789");
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "12345678"; })) << f.control->GetValue();
    Pump(200);
    EXPECT_EQ(f.control->GetValue(), "12345678");

    f.control->SetSelection(0, 2);
    f.sim.Char('9');
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "9345678"; })) << f.control->GetValue();
}

TEST(InputControlsGui, TimeFieldStepsSegmentsWithArrowKeys) {
    ControlFrame<TimeTextCtrl> f;
    EXPECT_EQ(f.control->GetValue(), "");
    f.control->SetTime(wxDateTime(15, wxDateTime::Jan, 2024, 9, 0, 0));
    EXPECT_EQ(f.control->GetValue(), "09:00:00");
    ASSERT_TRUE(f.Focus());

    // SetTime leaves the caret where it was: in the minutes.
    f.control->SetInsertionPoint(4);
    f.control->SetTime(wxDateTime(15, wxDateTime::Jan, 2024, 9, 59, 30));
    EXPECT_EQ(f.control->GetValue(), "09:59:30");
    EXPECT_EQ(f.control->GetInsertionPoint(), 4);

    f.sim.Char(WXK_UP);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "10:00:30"; })) << f.control->GetValue();
    long from = 0, to = 0;
    f.control->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 5);

    // Left twice wraps from the minutes over the hours to the seconds; Down steps the seconds.
    f.sim.Char(WXK_LEFT);
    f.sim.Char(WXK_LEFT);
    f.sim.Char(WXK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "10:00:29"; })) << f.control->GetValue();
    f.control->GetSelection(&from, &to);
    EXPECT_EQ(from, 6);
    EXPECT_EQ(to, 8);

    // Nothing can be typed.
    f.sim.Text("12");
    f.sim.Char(WXK_BACK);
    Pump(300);
    EXPECT_EQ(f.control->GetValue(), "10:00:29");

    // Tab still moves the focus on.
    f.sim.Char(WXK_TAB);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f.next; }));
}

TEST(InputControlsGui, ShortcutFieldCapturesCombinationAndBackspaceClears) {
    ControlFrame<ShortcutTextCtrl> f;
    ASSERT_TRUE(f.Focus());

    f.sim.KeyDown(WXK_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "Ctrl + "; })) << f.control->GetValue();
    f.sim.KeyDown(WXK_ALT, wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "Ctrl + Alt + "; })) << f.control->GetValue();
    EXPECT_EQ(f.control->GetShortcut(), "");
    f.sim.KeyDown(WXK_HOME, wxMOD_CONTROL | wxMOD_ALT);
    f.sim.KeyUp(WXK_HOME, wxMOD_CONTROL | wxMOD_ALT);
    f.sim.KeyUp(WXK_ALT, wxMOD_CONTROL);
    f.sim.KeyUp(WXK_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "Ctrl + Alt + Home"; }))
        << f.control->GetValue();
    EXPECT_EQ(f.control->GetShortcut(), "3,313");

    f.sim.Char(WXK_BACK);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue().empty(); })) << f.control->GetValue();
    EXPECT_EQ(f.control->GetShortcut(), "");

    f.sim.Char(WXK_F5, wxMOD_SHIFT);
    EXPECT_TRUE(WaitFor([&] { return f.control->GetValue() == "Shift + F5"; })) << f.control->GetValue();
    EXPECT_EQ(f.control->GetShortcut(), "4,344");
}

namespace {

// The X primary selection on GTK; Windows has none (and its clipboard refuses data while asked for
// one).
void UsePrimarySelection(bool primary) {
#ifdef __WXGTK__
    wxTheClipboard->UsePrimarySelection(primary);
#else
    (void)primary;
#endif
}

// Puts text on the X primary selection, as selecting it in another program would (Windows: on the
// clipboard, which is all it has).
bool OfferPrimarySelection(const wxString& text) {
    UsePrimarySelection(true);
    const bool offered = wxTheClipboard->Open() && wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    UsePrimarySelection(false);
    return offered;
}

// Gives the primary selection up again, so that the clipboard holds no data at the end.
struct PrimarySelectionCleared {
    ~PrimarySelectionCleared() {
        UsePrimarySelection(true);
        wxTheClipboard->Clear();
        UsePrimarySelection(false);
    }
};

// Middle-clicks the control, then the plain field beside it: the plain field taking the text shows
// that X delivered the paste, and the control's own paste request came before it. GTK lets a
// program wait for one selection answer at a time, so the control's request is given time to be
// answered before the field's is made.
template <typename Control> void PasteIntoBoth(ControlFrame<Control>& f, const wxString& text) {
    ASSERT_TRUE(OfferPrimarySelection(text));
    f.PasteWithoutKeys(f.control);
    Pump(300);
    f.PasteWithoutKeys(f.next);
    EXPECT_TRUE(WaitFor([&] { return f.next->GetValue().Contains(text); })) << f.next->GetValue();
    Pump(100);
}

} // namespace

// The cost field and the add-stock dialog's code field are number fields: a pasted record text
// would become costs or codes nobody typed.
TEST(InputControlsGui, PasteWithoutKeysChangesNoInputControl) {
    const wxString record = "8;sz000001,1";
    const PrimarySelectionCleared cleared;
    {
        ControlFrame<NumberTextCtrl> f;
        f.control->ChangeValue("12.5");
        PasteIntoBoth(f, record);
        EXPECT_EQ(f.control->GetValue(), "12.5");
        // A number on its own is as good as typed.
        f.next->ChangeValue("");
        PasteIntoBoth(f, "7");
        EXPECT_TRUE(WaitFor([&] { return f.control->GetValue().Contains("7"); })) << f.control->GetValue();
    }
    {
        ControlFrame<NumberTextCtrl> f;
        f.control->allowDecimal = false;
        PasteIntoBoth(f, "1,sh60");
        EXPECT_EQ(f.control->GetValue(), "");
    }
    {
        ControlFrame<TimeTextCtrl> f;
        f.control->SetTime(wxDateTime(15, wxDateTime::Jan, 2024, 9, 0, 0));
        PasteIntoBoth(f, record);
        EXPECT_EQ(f.control->GetValue(), "09:00:00");
    }
    {
        ControlFrame<ShortcutTextCtrl> f;
        f.control->SetShortcut("3,313");
        const wxString shown = f.control->GetValue();
        PasteIntoBoth(f, record);
        EXPECT_EQ(f.control->GetValue(), shown);
        EXPECT_EQ(f.control->GetShortcut(), "3,313");
    }
}
