#pragma once

#include "market/quote_answer.h"

#include <wx/string.h>

#include <string_view>

// Sina real-time quotes: one statement per stock,
//   var hq_str_sh600000="name,open,prevClose,price,high,low,...";
// Statements with fewer than 30 fields give no quote but their code still counts as answered. A
// statement whose eight characters after "str_" are not a stock code (two lower-case letters and
// six digits, not followed by another letter or digit) gives no quote and marks the answer
// incomplete, so the watch list does not follow it.

// "/rn=<rn>&list=<watch list>"; rn is the request time in milliseconds (whole seconds).
wxString SinaQuotePath(const wxString& watchList, long long rnMillis);

QuoteAnswer ParseSinaAnswer(const wxString& body);
QuoteAnswer ParseSinaAnswer(std::wstring_view body);
// The same answer read straight from the GB18030 bytes: equal to parsing DecodeGbk(bytes), but
// only the names are decoded.
QuoteAnswer ParseSinaAnswerGbk(std::string_view bytes);
