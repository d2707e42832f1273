#include "answers.h"

#include "gbk_encode.h"

#include <cstdio>

namespace marketsim {

namespace {

std::string Integer(long long value) {
    return std::to_string(value);
}

// The services stamp their quotes in Beijing time (UTC+8, no daylight saving), wherever the
// machine is.
std::string FormatTime(std::time_t now, const char* format) {
    const std::time_t beijing = now + 8 * 60 * 60;
    std::tm local{};
    gmtime_r(&beijing, &local);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), format, &local);
    return buffer;
}

std::string Join(const std::vector<std::string>& fields, char separator) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out.push_back(separator);
        }
        out += fields[i];
    }
    return out;
}

Statement Assemble(std::string code, const std::string& head, const std::string& name,
                   const std::string& tail) {
    Statement s;
    s.code = std::move(code);
    s.text = Utf8ToGbk(head);
    s.nameOffset = s.text.size();
    std::string gbkName = Utf8ToGbk(name);
    s.nameLength = gbkName.size();
    s.text += gbkName;
    s.text += Utf8ToGbk(tail);
    return s;
}

} // namespace

std::vector<std::string> SplitCodes(std::string_view list, char separator) {
    std::vector<std::string> codes;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string_view::npos) {
            end = list.size();
        }
        if (end > start) {
            codes.emplace_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return codes;
}

Statement SinaStatement(std::string_view code, const std::optional<StockSnapshot>& quote, std::time_t now) {
    std::string head = "var hq_str_" + std::string(code) + "=\"";
    if (!quote) {
        return Assemble(std::string(code), head, "", "\";\n");
    }
    const StockSnapshot& q = *quote;
    const int d = q.decimals;
    std::vector<std::string> f;
    f.push_back(Fixed(q.open, d));
    f.push_back(Fixed(q.prevClose, d));
    f.push_back(Fixed(q.price, d));
    f.push_back(Fixed(q.high, d));
    f.push_back(Fixed(q.low, d));
    f.push_back(Fixed(q.bidPrice[0], d));
    f.push_back(Fixed(q.askPrice[0], d));
    f.push_back(Integer(q.volume));
    f.push_back(Fixed(q.amount, 3));
    for (size_t i = 0; i < 5; ++i) {
        f.push_back(Integer(q.bidVolume[i]));
        f.push_back(Fixed(q.bidPrice[i], d));
    }
    for (size_t i = 0; i < 5; ++i) {
        f.push_back(Integer(q.askVolume[i]));
        f.push_back(Fixed(q.askPrice[i], d));
    }
    f.push_back(FormatTime(now, "%Y-%m-%d"));
    f.push_back(FormatTime(now, "%H:%M:%S"));
    f.push_back("00");
    // Appended rather than "," + ...: GCC 12 warns wrongly (-Wrestrict) on that form at -O2.
    std::string tail = ",";
    tail += Join(f, ',');
    tail += "\";\n";
    return Assemble(std::string(code), head, q.name, tail);
}

std::vector<Statement> SinaStatements(const std::vector<std::string>& codes, const MarketTable& table,
                                      std::time_t now) {
    std::vector<Statement> out;
    out.reserve(codes.size());
    for (const std::string& code : codes) {
        out.push_back(SinaStatement(code, table.Find(code), now));
    }
    return out;
}

std::optional<Statement> NeteaseStatement(std::string_view code, const MarketTable& table, std::time_t now) {
    if (code.size() != 7 || (code[0] != '0' && code[0] != '1')) {
        return std::nullopt;
    }
    std::string sinaCode = (code[0] == '0' ? "sh" : "sz") + std::string(code.substr(1));
    std::optional<StockSnapshot> quote = table.Find(sinaCode);
    if (!quote) {
        return std::nullopt;
    }
    const StockSnapshot& q = *quote;
    const int d = q.decimals;
    const double change = q.price != 0 ? q.price - q.prevClose : 0;
    const double percent = q.prevClose != 0 ? change / q.prevClose * 100 : 0;
    std::vector<std::string> f;
    f.push_back(Fixed(q.prevClose, d));
    f.push_back(Fixed(q.open, d));
    f.push_back(Fixed(q.amount, 3));
    f.push_back(Integer(q.volume));
    f.push_back(Fixed(change, d));
    f.push_back(Fixed(percent, 2));
    f.push_back(Fixed(q.high, d));
    f.push_back(Fixed(q.low, d));
    f.push_back(Fixed(q.price, d));
    f.push_back(FormatTime(now, "%H:%M:%S"));
    for (size_t i = 0; i < 5; ++i) {
        f.push_back(Fixed(q.bidPrice[i], d));
        f.push_back(Integer(q.bidVolume[i]));
    }
    for (size_t i = 0; i < 5; ++i) {
        f.push_back(Fixed(q.askPrice[i], d));
        f.push_back(Integer(q.askVolume[i]));
    }
    f.push_back(FormatTime(now, "%Y/%m/%d"));
    std::string head = "var _ntes_quote_";
    head += code;
    head += ";";
    std::string tail = ";";
    tail += Join(f, ';');
    tail += "\n";
    return Assemble(std::string(code), head, q.name, tail);
}

std::vector<Statement> NeteaseStatements(const std::vector<std::string>& codes, const MarketTable& table,
                                         std::time_t now) {
    std::vector<Statement> out;
    for (const std::string& code : codes) {
        if (std::optional<Statement> s = NeteaseStatement(code, table, now)) {
            out.push_back(std::move(*s));
        }
    }
    return out;
}

Statement TencentStatement(std::string_view code, const std::optional<StockSnapshot>& quote,
                           std::time_t now) {
    if (!quote || code.size() != 8) {
        return Assemble(std::string(code), "v_pv_none_match=\"", "", "1\";\n");
    }
    const StockSnapshot& q = *quote;
    const int d = q.decimals;
    auto lots = [](long long shares) { return Integer(shares / 100); };
    const double change = q.price != 0 ? q.price - q.prevClose : 0;
    const double percent = q.prevClose != 0 ? change / q.prevClose * 100 : 0;
    std::vector<std::string> f; // fields 2 and later; 0 and 1 go in front of the name
    f.push_back(std::string(code.substr(2)));
    f.push_back(Fixed(q.price, d));
    f.push_back(Fixed(q.prevClose, d));
    f.push_back(Fixed(q.open, d));
    f.push_back(lots(q.volume));
    f.push_back(lots(q.volume / 2));
    f.push_back(lots(q.volume - q.volume / 2));
    for (size_t i = 0; i < 5; ++i) {
        f.push_back(Fixed(q.bidPrice[i], d));
        f.push_back(lots(q.bidVolume[i]));
    }
    for (size_t i = 0; i < 5; ++i) {
        f.push_back(Fixed(q.askPrice[i], d));
        f.push_back(lots(q.askVolume[i]));
    }
    f.push_back("");                                                                  // 29 latest trades
    f.push_back(FormatTime(now, "%Y%m%d%H%M%S"));                                     // 30
    f.push_back(Fixed(change, d));                                                    // 31
    f.push_back(Fixed(percent, 2));                                                   // 32
    f.push_back(Fixed(q.high, d));                                                    // 33
    f.push_back(Fixed(q.low, d));                                                     // 34
    f.push_back(Fixed(q.price, d) + "/" + lots(q.volume) + "/" + Fixed(q.amount, 0)); // 35
    f.push_back(lots(q.volume));                                                      // 36
    f.push_back(Fixed(q.amount / 10000, 0));                                          // 37
    f.push_back("0.33");                                                              // 38 turnover
    f.push_back("6.35");                                                              // 39 P/E
    f.push_back("");                                                                  // 40
    f.push_back(Fixed(q.high, d));                                                    // 41
    f.push_back(Fixed(q.low, d));                                                     // 42
    // 43 and later: ratios, market values, limits and flags the program does not read.
    while (f.size() + 2 < 87) {
        f.push_back(f.size() + 2 == 61 ? "GP-A" : (f.size() + 2 == 82 ? "CNY" : "0.00"));
    }
    f.push_back("");
    const std::string market = code.substr(0, 2) == "sh" ? "1" : "51";
    std::string head = "v_";
    head += code;
    head += "=\"";
    head += market;
    head += "~";
    std::string tail = "~";
    tail += Join(f, '~');
    tail += "\";\n";
    return Assemble(std::string(code), head, q.name, tail);
}

std::vector<Statement> TencentStatements(const std::vector<std::string>& codes, const MarketTable& table,
                                         std::time_t now) {
    std::vector<Statement> out;
    out.reserve(codes.size());
    for (const std::string& code : codes) {
        out.push_back(TencentStatement(code, table.Find(code), now));
    }
    return out;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
    return buffer;
}

std::string JoinStatements(const std::vector<Statement>& statements) {
    std::string out;
    for (const Statement& s : statements) {
        out += s.text;
    }
    return out;
}

std::string SuggestAnswer(const std::vector<SuggestEntry>& entries) {
    std::vector<std::string> items;
    for (const SuggestEntry& e : entries) {
        items.push_back(e.initials + "," + e.type + "," + e.digits + "," + e.suggestCode + "," + e.name +
                        ",," + e.name + ",99,1");
    }
    return Utf8ToGbk("var suggestvalue=\"" + Join(items, ';') + "\";\n");
}

} // namespace marketsim
