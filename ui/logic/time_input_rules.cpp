#include "time_input_rules.h"

#include <wx/defs.h>

#include <algorithm>

namespace {

constexpr int kSegments = 3;

wxTimeSpan SegmentUnit(int segment) {
    switch (segment) {
    case 0:
        return wxTimeSpan::Hour();
    case 1:
        return wxTimeSpan::Minute();
    default:
        return wxTimeSpan::Second();
    }
}

} // namespace

int SegmentOfCaret(long insertionPoint) {
    if (insertionPoint < 0)
        return 0;
    return static_cast<int>(std::min<long>(insertionPoint / 3, kSegments - 1));
}

SegmentRange SegmentSelection(int segment) {
    return SegmentRange{segment * 3L, segment * 3L + 2};
}

wxDateTime AddSegmentUnit(const wxDateTime& time, int segment, int steps) {
    if (!time.IsValid())
        return time;
    return time + SegmentUnit(segment) * steps;
}

std::optional<TimeFieldState> StepTimeField(const TimeFieldState& field, int keyCode) {
    TimeFieldState next = field;
    switch (keyCode) {
    case WXK_LEFT:
        next.segment = (field.segment + kSegments - 1) % kSegments;
        return next;
    case WXK_RIGHT:
        next.segment = (field.segment + 1) % kSegments;
        return next;
    case WXK_UP:
        next.time = AddSegmentUnit(field.time, field.segment, 1);
        return next;
    case WXK_DOWN:
        next.time = AddSegmentUnit(field.time, field.segment, -1);
        return next;
    default:
        return std::nullopt;
    }
}

wxString FormatTimeField(const wxDateTime& time) {
    if (!time.IsValid())
        return wxString();
    return time.Format("%H:%M:%S");
}
