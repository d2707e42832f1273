#include "ui/dialogs/colour_setting.h"

wxString ColourSettingText(const wxColour& colour) {
    if (!colour.IsOk())
        return wxString();
    // Settings hold opaque colours only: an alpha would turn the text into rgba(...).
    const wxColour opaque(colour.Red(), colour.Green(), colour.Blue());
    return opaque.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX);
}
