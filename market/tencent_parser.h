#pragma once

#include "market/quote_answer.h"

#include <wx/string.h>

#include <string_view>
#include <vector>

// Tencent real-time quotes: GET /q=sh600000,sz000001 on the quote host answers, in GBK, one
// statement per stock, each on its own line:
//   v_sh600000="1~浦发银行~600000~9.59~9.37~9.37~1099035~...~";
// The fields inside the quotes are separated by "~" (today about 88 of them). Fields read,
// counted from 0:
//   1 name (three-character names come padded with spaces, "五 粮 液", and are kept as sent)
//   3 last price, 4 previous close, 5 today's open
//   9/10, 11/12, ... 17/18   buy price / buy volume, levels 1 to 5
//   19/20, 21/22, ... 27/28  sell price / sell volume, levels 1 to 5
//   33 high, 34 low
//   37 the day's traded amount
// Volumes come in lots of 100 shares and the amount in units of 10,000 yuan, which are already
// StockQuote's units. Not read: 0 market, 2 the bare code, 6 volume, 7/8 outer/inner volume,
// 29 latest trades, 30 time stamp, 31/32 change and change percent (derived from 3 and 4 as for
// the other sources), 35 price/volume/amount, 36 volume again, 38 and later ratios and values.
//
// A code the service does not know is answered with the marker v_pv_none_match="1"; which names
// no code: it gives no quote, and an answer holding it is not complete, so it never rewrites the
// watch list (the unknown code, which the marker cannot name, would be dropped from the user's
// list); the quotes around it are read as usual. A statement with fewer than 38 fields gives no
// quote but its code counts as answered. Every other statement whose name is not a stock code (two
// lower-case letters and six digits) gives no quote and marks the answer incomplete.

// Longest list of codes one request carries.
constexpr size_t kTencentCodesPerRequest = 60;

// "/q=<codes>" for one request's codes, joined by ",".
wxString TencentQuotePath(const wxString& codes);
// The watch list cut into request lists of at most maxCodes codes each, in list order.
std::vector<wxString> TencentRequestLists(const wxString& watchList,
                                          size_t maxCodes = kTencentCodesPerRequest);

QuoteAnswer ParseTencentAnswer(const wxString& body);
QuoteAnswer ParseTencentAnswer(std::wstring_view body);
// Equal to parsing DecodeGbk(bytes), decoding only the names.
QuoteAnswer ParseTencentAnswerGbk(std::string_view bytes);
