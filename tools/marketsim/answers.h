#pragma once

#include "market_table.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marketsim {

// One stock's part of a quote answer, already in GBK. The name's place is kept so that
// fault modes can damage it.
struct Statement {
    std::string code; // as requested
    std::string text;
    size_t nameOffset = 0;
    size_t nameLength = 0;
};

// Splits a code list at the separator, dropping empty pieces.
std::vector<std::string> SplitCodes(std::string_view list, char separator);

// var hq_str_sh600000="name,...,date,time,00";  (33 fields; an unknown code gets an empty text)
Statement SinaStatement(std::string_view code, const std::optional<StockSnapshot>& quote, std::time_t now);
std::vector<Statement> SinaStatements(const std::vector<std::string>& codes, const MarketTable& table,
                                      std::time_t now);

// One ";"-separated line per known code; codes are the market digit (0 Shanghai, 1 Shenzhen)
// and six digits. Unknown codes are left out, as the service does.
std::optional<Statement> NeteaseStatement(std::string_view code, const MarketTable& table, std::time_t now);
std::vector<Statement> NeteaseStatements(const std::vector<std::string>& codes, const MarketTable& table,
                                         std::time_t now);

// v_sh600000="1~name~600000~price~...";  (88 "~"-separated fields, volumes in lots of 100, the
// amount of field 37 in units of 10,000 yuan). An unknown code gets v_pv_none_match="1";.
Statement TencentStatement(std::string_view code, const std::optional<StockSnapshot>& quote, std::time_t now);
std::vector<Statement> TencentStatements(const std::vector<std::string>& codes, const MarketTable& table,
                                         std::time_t now);

// A number with this many decimals, snprintf in the "C" locale (the simulator never switches locale).
std::string Fixed(double value, int decimals);

std::string JoinStatements(const std::vector<Statement>& statements);

// var suggestvalue="item;item";  in GBK
std::string SuggestAnswer(const std::vector<SuggestEntry>& entries);

} // namespace marketsim
