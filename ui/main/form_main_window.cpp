// The main window on the screen: moved by its body, its rows reordered by drag and drop, shown
// and hidden by the hotkey, brought back by a second start, tickora --toggle or the status icon.
#include "platform/window_manager.h"
#include "store/settings.h"
#include "ui/main/form_main.h"

#include <wx/dnd.h>

// ---- moving the window by its body ----

namespace {

// The pointer's screen position when the event being handled happened, from the toolkit's own
// event. Not from the event's position: the list forwards the events of its inner row area with
// positions relative to that area (below the header), so converting them through the list would
// shift the window by the header's height. Not from the pointer's current position either: in a
// busy moment it has already moved on.
wxPoint PointerOnScreen() {
    return PointerAtCurrentEvent();
}

} // namespace

void FormMain::OnLeftDown(wxMouseEvent& event) {
    wxWindow* source = static_cast<wxWindow*>(event.GetEventObject());
    if (source == m_quoteList && IsOnRow(event.GetPosition())) {
        // A press on a row selects it and may start a row drag: the window stays.
        event.Skip();
        return;
    }
    if (!HasCapture())
        CaptureMouse();
    dragOffset_ = PointerOnScreen() - GetPosition();
#ifdef __WXMSW__
    // The Windows list control takes the pointer on a press of its own (to track a selection
    // rectangle), which would end the window drag at once: it does not see a press off the rows.
    if (source == m_quoteList)
        return;
#endif
    event.Skip();
}

void FormMain::OnMotion(wxMouseEvent& event) {
    if (event.Dragging() && event.LeftIsDown() && HasCapture())
        Move(PointerOnScreen() - dragOffset_);
    event.Skip();
}

void FormMain::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture())
        ReleaseMouse();
    event.Skip();
}

void FormMain::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {
    // Something else took the pointer (a grab by another program, the window hidden by the
    // hotkey): the drag ends here. The capture is already gone; nothing to release.
}

bool FormMain::IsOnRow(const wxPoint& rowAreaPoint) const {
    int flags = 0;
    return m_quoteList->HitTest(rowAreaPoint, flags) != wxNOT_FOUND;
}

// ---- reordering by drag and drop ----

void FormMain::OnListBeginDrag(wxListEvent&) {
    const long row = SelectedRow();
    if (row < 0)
        return;
    if (HasCapture())
        ReleaseMouse();
    // The stock's code, not the row number: a refresh during the drag may put it on another row.
    wxTextDataObject data(m_quoteList->GetItemText(row, 0));
    wxDropSource source(data, m_quoteList);
    rowDragging_ = true;
    source.DoDragDrop(wxDrag_CopyOnly);
    rowDragging_ = false;
}

// ---- the show/hide hotkey ----

void FormMain::OnHotkey() {
    if (IsShown()) {
        HideWindow();
        return;
    }
    Show(true);
    edgeHiding_.Update();
}

// ---- the way back: second starts, tickora --toggle, the status icon ----

void FormMain::BringBack(const std::string& activationToken) {
    if (closing_)
        return;
    edgeHiding_.BringBackMain();
    BringToFront(this, activationToken);
    edgeHiding_.Update();
}

void FormMain::HideWindow() {
    if (closing_ || !IsShown())
        return;
    // A window drag in progress ends with the window (Windows would leave the pointer with the
    // hidden window, which would then follow it).
    if (HasCapture())
        ReleaseMouse();
    Show(false);
    edgeHiding_.Update();
}

void FormMain::ToggleWindow(const std::string& activationToken) {
    if (IsShown() && !Settings::Instance().mainDocked)
        HideWindow();
    else
        BringBack(activationToken);
}
