#include "ui/common/price_colour.h"

#include "base/quote_format.h"
#include "store/settings.h"

#include <wx/window.h>

wxColour ColourFromSetting(const wxString& text) {
    wxColour colour(text);
    return colour.IsOk() ? colour : *wxBLACK;
}

void ApplyPriceColour(wxWindow* control, double reference, double value) {
    Settings& s = Settings::Instance();
    const int direction = PriceDirection(reference, value);
    const wxString text =
        direction > 0 ? s.GetUpColor() : (direction < 0 ? s.GetDownColor() : s.GetEqualColor());
    control->SetForegroundColour(ColourFromSetting(text));
    control->Refresh();
}
