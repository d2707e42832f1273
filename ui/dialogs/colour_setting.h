#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// How a colour setting is stored: the toolkit's colour name in lower case when its colour
// database knows the colour ("red"), otherwise "rgb(r, g, b)" ("rgb(232, 234, 191)").
wxString ColourSettingText(const wxColour& colour);
