#pragma once

#include <wx/string.h>

// Every network host of the program. Each may be overridden by an environment variable holding
// "host" or "host:port" (tests and the demo point them at a local simulator).
wxString SinaQuoteHost();    // TICKORA_SINA_HOST
wxString NeteaseQuoteHost(); // TICKORA_NETEASE_HOST
wxString TencentQuoteHost(); // TICKORA_TENCENT_HOST
wxString SuggestHost();      // TICKORA_SUGGEST_HOST
wxString MakerHost();        // TICKORA_MAKER_HOST
// Tencent's minute line for the intraday chart: HTTPS to its own host by default; an override
// (TICKORA_MINUTE_HOST) is a local simulator and is asked over plain HTTP.
wxString MinuteHost();   // TICKORA_MINUTE_HOST
bool MinuteHostSecure(); // false when TICKORA_MINUTE_HOST overrides the host

// The five finance sites' stock-page hosts (plain constants).
wxString SinaPageHost();
wxString NeteasePageHost();
wxString SohuPageHost();
wxString HexunPageHost();
wxString StockstarPageHost();
