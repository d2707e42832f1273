#pragma once

#include "store/quote_source.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <optional>

// The short name a source goes by in the status line: "新浪", "腾讯", "网易".
wxString QuoteSourceShortName(QuoteSource source);

// The status line after a successful refresh: "刷新时间: 10:31:05", then " 今日休市" when the
// answers showed the market closed today, then " [腾讯]" when a source other than the chosen one
// served it.
wxString RefreshStatusText(const wxDateTime& time, std::optional<QuoteSource> fallback,
                           bool marketClosed = false);
