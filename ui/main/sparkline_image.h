#pragma once

#include "market/minute_parser.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <vector>

// The colours of a sparkline: the line in its day's direction, the previous close in grey.
struct SparklineColours {
    wxColour up = *wxRED, down = *wxBLUE, equal = *wxBLACK;
};

// Today's price line as a picture of size (logical pixels) for a screen of the given scale: on the
// trading day's time axis, on a scale symmetric around the previous close (dotted at the middle),
// in the colour of the last price's direction, smoothed, and transparent around the line so that a
// selected row's colour shows through. Only the dotted line for a day without rows.
wxBitmap SparklineBitmap(const std::vector<MinutePoint>& rows, double prevClose,
                         const SparklineColours& colours, const wxSize& size, double scale);
