#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

// A colour setting ("red", "rgb(232, 234, 191)") as a colour; black when the text is not one.
wxColour ColourFromSetting(const wxString& text);

// The colour of a rise (direction 1), a fall (-1) or no change (0): UpColor, DownColor or
// EqualColor, read afresh at every call.
wxColour DirectionColour(int direction);

// Sets the control's text colour from UpColor/DownColor/EqualColor, read afresh at every call.
void ApplyPriceColour(wxWindow* control, double reference, double value);
