#pragma once

#include "ui/dialogs/guarded_text_ctrl.h"
#include <wx/datetime.h>

// A time of day shown as HH:MM:SS and changed only with the arrow keys: Left and Right pick the
// hours, minutes or seconds, Up and Down step them.
class TimeTextCtrl : public GuardedTextCtrl {
public:
    explicit TimeTextCtrl(wxWindow* parent);

    // Stores the time and shows it; the selection stays where it was.
    void SetTime(const wxDateTime& value);
    // Shows the time, takes the focus and selects the characters of the current segment.
    void ShowTime();

    // The value; invalid (shown as an empty text) until SetTime.
    wxDateTime time;
    // The part the arrow keys act on: 0 hours, 1 minutes, 2 seconds.
    int segment = 0;

private:
    void OnKeyDown(wxKeyEvent& event);
};
