#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

// A colour setting ("red", "rgb(232, 234, 191)") as a colour; black when the text is not one.
wxColour ColourFromSetting(const wxString& text);

// Sets the control's text colour from UpColor/DownColor/EqualColor, read afresh at every call.
void ApplyPriceColour(wxWindow* control, double reference, double value);
