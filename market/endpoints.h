#pragma once

#include <wx/string.h>

// Every network host of the program. Each may be overridden by an environment variable holding
// "host" or "host:port" (tests and the demo point them at a local simulator).
wxString SinaQuoteHost();    // TICKORA_SINA_HOST
wxString NeteaseQuoteHost(); // TICKORA_NETEASE_HOST
wxString TencentQuoteHost(); // TICKORA_TENCENT_HOST
wxString SuggestHost();      // TICKORA_SUGGEST_HOST
wxString MakerHost();        // TICKORA_MAKER_HOST

// The five finance sites' stock-page hosts (plain constants).
wxString SinaPageHost();
wxString NeteasePageHost();
wxString SohuPageHost();
wxString HexunPageHost();
wxString StockstarPageHost();
