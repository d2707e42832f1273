#pragma once

class Settings;

// Whether the quote list's column (kQuoteListColumns of ui/logic/quote_rows.h) is switched on in
// the settings: the code, name, price and percent, the money columns and the 走势 column each by
// its own switch; the hidden first column never.
bool IsColumnShown(const Settings& settings, int column);
