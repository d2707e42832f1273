#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// A colour setting ("red", "rgb(232, 234, 191)") as a colour; black when the text is not one.
wxColour ColourFromSetting(const wxString& text);
