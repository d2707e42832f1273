#pragma once

#include <wx/datetime.h>

#include <optional>

// A time field shows HH:MM:SS; its segments are 0 hours, 1 minutes, 2 seconds.

// The segment a caret position lies in: positions 0 to 2 hours, 3 to 5 minutes, 6 and on seconds.
int SegmentOfCaret(long insertionPoint);

// The characters a segment selects: [from, to) with to - from == 2.
struct SegmentRange {
    long from;
    long to;
};
SegmentRange SegmentSelection(int segment);

// One unit of the segment (an hour, a minute or a second) times steps, added to the full
// date-time: 23:30:00 plus an hour is 00:30:00 of the next day. An invalid time stays invalid.
wxDateTime AddSegmentUnit(const wxDateTime& time, int segment, int steps);

// What an arrow key does in a time field.
struct TimeFieldState {
    wxDateTime time;
    int segment = 0;
};

// Left and Right move to the neighbouring segment, wrapping around; Up and Down add or subtract
// one unit of the segment. Other keys give nothing.
std::optional<TimeFieldState> StepTimeField(const TimeFieldState& field, int keyCode);

// "%H:%M:%S" of the local time, "" for an invalid time.
wxString FormatTimeField(const wxDateTime& time);
