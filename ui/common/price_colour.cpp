#include "ui/common/price_colour.h"

#include "base/quote_format.h"
#include "store/settings.h"

#include <wx/window.h>

wxColour ColourFromSetting(const wxString& text) {
    wxColour colour(text);
    return colour.IsOk() ? colour : *wxBLACK;
}

wxColour DirectionColour(int direction) {
    const Settings& s = Settings::Instance();
    return ColourFromSetting(direction > 0 ? s.GetUpColor()
                                           : (direction < 0 ? s.GetDownColor() : s.GetEqualColor()));
}

void ApplyPriceColour(wxWindow* control, double reference, double value) {
    control->SetForegroundColour(DirectionColour(PriceDirection(reference, value)));
    control->Refresh();
}
