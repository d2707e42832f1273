/*
 * Holds a time of day in the public time and segment fields. The text is written only by SetTime
 * and ShowTime, and arrow keys are turned into new times by StepTimeField.
 */
#include "time_text_ctrl.h"

#include "ui/dialogs/input_ctrl_support.h"
#include "ui/logic/time_input_rules.h"

TimeTextCtrl::TimeTextCtrl(wxWindow* parent) : GuardedTextCtrl(parent) {
    Bind(wxEVT_KEY_DOWN, &TimeTextCtrl::OnKeyDown, this);
}

void TimeTextCtrl::SetTime(const wxDateTime& value) {
    time = value;
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // SetValue goes through DoSetValue, so GuardedTextCtrl accepts the new text.
    SetValue(FormatTimeField(time));
    // Setting the native text moves the caret; put it back.
    SetSelection(from, to);
}

void TimeTextCtrl::ShowTime() {
    SetValue(FormatTimeField(time));
    SetFocus();
    // An invalid time shows an empty text, which has no segment to select.
    if (!time.IsValid())
        return;
    const SegmentRange range = SegmentSelection(segment);
    SetSelection(range.from, range.to);
}

void TimeTextCtrl::OnKeyDown(wxKeyEvent& event) {
    if (IsFocusTraversal(event)) {
        event.Skip();
        return;
    }
    // The segment is read again from the caret, so a mouse click picks which part the next arrow
    // key changes.
    segment = SegmentOfCaret(GetInsertionPoint());
    // An empty result means the key does not act, and the time stays as it is.
    if (const auto next = StepTimeField(TimeFieldState{time, segment}, event.GetKeyCode())) {
        time = next->time;
        segment = next->segment;
        ShowTime();
    }
    // Every other key is swallowed, so nothing can be typed.
}
