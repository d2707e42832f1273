#pragma once

#include "market/quote_answer.h"

#include <wx/string.h>

#include <string_view>

// NetEase quote data: one statement per line, fields separated by ";". Field 0 ends with the
// market digit ("0" Shanghai, else Shenzhen) and the six-digit code. Lines with fewer than 32
// fields give no quote but their code still counts as answered. A line whose field 0 does not end
// in seven characters with six digits last names no stock code: no quote, and the answer counts
// as incomplete, so the watch list does not follow it.

// "/?<NetEase list>&rn=<rn>": the list as GetNeteaseList gives it (0000001;1399001).
wxString NeteaseQuotePath(const wxString& neteaseList, long long rnMillis);

QuoteAnswer ParseNeteaseAnswer(const wxString& body);
QuoteAnswer ParseNeteaseAnswer(std::wstring_view body);
// Equal to parsing DecodeGbk(bytes), decoding only the names.
QuoteAnswer ParseNeteaseAnswerGbk(std::string_view bytes);
