#pragma once

#include "market/minute_parser.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <vector>

class wxGraphicsContext;

// The colours of a sparkline: the line in its day's direction, the previous close in grey.
struct SparklineColours {
    wxColour up = *wxRED, down = *wxBLUE, equal = *wxBLACK;
};

// Draws today's price line over width x height, on the trading day's time axis and on a scale
// symmetric around the previous close (a dotted line at the middle), in the colour of the last
// price's direction. Nothing but the dotted line for a day without rows.
void DrawSparkline(wxGraphicsContext& gc, const std::vector<MinutePoint>& rows, double prevClose,
                   const SparklineColours& colours, double width, double height);

// The sparkline as a picture of size (in logical pixels) for a screen of the given scale,
// transparent around the line so that a selected row's colour shows through.
wxBitmap SparklineBitmap(const std::vector<MinutePoint>& rows, double prevClose,
                         const SparklineColours& colours, const wxSize& size, double scale);
