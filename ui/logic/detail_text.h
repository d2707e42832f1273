#pragma once

#include <wx/string.h>

// Texts of the detail window's cells, in C-locale rules whatever the user's locale.

// The day's traded total: above 10000 as "%.2lf亿" of amount / 10000, else "%.2lf万".
wxString FormatAmount(double amount);
// An order-book volume, "%.0lf".
wxString FormatVolume(double volume);
