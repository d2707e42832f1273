#pragma once

#include <wx/string.h>

// Number and text rules shared by every window. All numbers use C-locale rules ('.' as the
// decimal point) whatever the user's locale.

// "%.3lf" with one trailing zero removed: always two decimals, the third only when not zero.
wxString FormatPrice(double price);
// "%.2lf" followed by "%".
wxString FormatPercent(double percent);
// "%.2lf" without the sign, as the main list's change column shows it.
wxString FormatPercentNumber(double percent);
// 0 when price is 0, 100 when only base is 0, else the change in percent.
double PercentChange(double price, double base);
// "沪市" or "深市" for the first three characters of a suggested code (sh6, sz0, of5, ...).
wxString MarketNameOf(const wxString& codeStart);
// "sz" for "深市", "sh" for anything else.
wxString MarketPrefixOf(const wxString& marketName);
wxString FormatInt(int value);
wxString FormatDecimal3(double value);
// atof rules in the C locale: leading blanks skipped, the longest leading number read, else 0.
double ParseNumber(const wxString& text);
double ParseNumberUtf8(const char* text);
// wtoi rules: leading blanks, optional sign, digits; anything else gives 0.
int ParseLeadingInt(const wxString& text);

// Which colour setting a value gets against its reference: 0 for EqualColor, 1 for UpColor,
// -1 for DownColor. A value of 0 (no price) is always "equal".
int PriceDirection(double reference, double value);
