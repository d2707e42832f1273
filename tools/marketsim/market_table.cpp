#include "market_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace marketsim {

namespace {

struct Listing {
    const char* code;
    const char* name;
    const char* initials;
    StockKind kind;
    double prevClose;
    const char* suggestCode;
    const char* suggestType;
};

// Real codes and names; prices are plausible levels, not real data.
const Listing kListings[] = {
    {"sh000001", "上证指数", "szzs", StockKind::Index, 3050.1234, "sh000001", "11"},
    {"sz399001", "深证成指", "szcz", StockKind::Index, 9580.4567, "sz399001", "11"},
    {"sh000300", "沪深300", "hs300", StockKind::Index, 3560.7788, "sh000300", "11"},
    {"sh600000", "浦发银行", "pfyh", StockKind::Share, 7.52, "sh600000", "11"},
    {"sh600036", "招商银行", "zsyh", StockKind::Share, 33.18, "sh600036", "11"},
    {"sh601318", "中国平安", "zgpa", StockKind::Share, 45.36, "sh601318", "11"},
    {"sh600519", "贵州茅台", "gzmt", StockKind::Share, 1688.00, "sh600519", "11"},
    {"sz000001", "平安银行", "payh", StockKind::Share, 10.48, "sz000001", "11"},
    {"sz000002", "万科Ａ", "wka", StockKind::Share, 8.06, "sz000002", "11"},
    {"sz000858", "五粮液", "wly", StockKind::Share, 142.30, "sz000858", "11"},
    {"sz300750", "宁德时代", "ndsd", StockKind::Share, 188.88, "sz300750", "11"},
    {"sh601398", "工商银行", "gsyh", StockKind::Share, 5.12, "sh601398", "11"},
    {"sh601988", "中国银行", "zgyh", StockKind::Share, 4.21, "sh601988", "11"},
    {"sh600030", "中信证券", "zxzq", StockKind::Share, 21.45, "sh600030", "11"},
    {"sz002594", "比亚迪", "byd", StockKind::Share, 245.60, "sz002594", "11"},
    {"sh688981", "中芯国际", "zxgj", StockKind::Share, 52.34, "sh688981", "11"},
    {"sh510050", "上证50ETF", "sz50etf", StockKind::Fund, 2.512, "of510050", "21"},
    {"sz159901", "深100ETF", "s100etf", StockKind::Fund, 3.104, "of159901", "21"},
    {"sh510300", "沪深300ETF", "hs300etf", StockKind::Fund, 3.658, "sh510300", "22"},
    {"sz000792", "盐湖股份", "yhgf", StockKind::Suspended, 17.02, "sz000792", "11"},
};

int DecimalsOf(StockKind kind) {
    switch (kind) {
    case StockKind::Index:
        return 4;
    case StockKind::Fund:
        return 3;
    default:
        return 2;
    }
}

long long ScaleOf(StockKind kind) {
    long long scale = 1;
    for (int i = 0; i < DecimalsOf(kind); ++i) {
        scale *= 10;
    }
    return scale;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

MarketTable::MarketTable(unsigned seed, size_t extraShares) : rng_(seed) {
    auto add = [this](std::string code, std::string name, StockKind kind, double prevClose) {
        State s;
        s.code = std::move(code);
        s.name = std::move(name);
        s.kind = kind;
        s.tickScale = ScaleOf(kind);
        s.prevCloseTicks = std::llround(prevClose * static_cast<double>(s.tickScale));
        if (kind != StockKind::Suspended) {
            std::uniform_real_distribution<double> gap(-0.01, 0.01);
            s.openTicks = std::llround(static_cast<double>(s.prevCloseTicks) * (1.0 + gap(rng_)));
            s.priceTicks = s.highTicks = s.lowTicks = s.openTicks;
        }
        states_.push_back(s);
    };
    for (const Listing& l : kListings) {
        add(l.code, l.name, l.kind, l.prevClose);
    }
    std::uniform_real_distribution<double> level(3.0, 60.0);
    for (size_t i = 0; i < extraShares && i < 1000; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "sh%06zu", 603000 + i);
        std::string name = "模拟";
        name += std::to_string(i);
        add(code, name, StockKind::Share, std::round(level(rng_) * 100) / 100);
    }
    for (State& s : states_) {
        // Start as if the session had been trading for a while.
        if (s.kind != StockKind::Suspended) {
            AddTrades(s, 300);
        }
        StepOne(s);
    }
}

void MarketTable::Step() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (State& s : states_) {
        StepOne(s);
    }
}

void MarketTable::AddTrades(State& s, int count) {
    const bool index = s.kind == StockKind::Index;
    std::uniform_int_distribution<long long> lots(index ? 100000 : 10, index ? 500000 : 5000);
    for (int i = 0; i < count; ++i) {
        long long traded = lots(rng_) * 100;
        s.volume += traded;
        // An index's turnover is that of its shares, at a typical share price.
        double price = index ? 12.0 : static_cast<double>(s.priceTicks) / static_cast<double>(s.tickScale);
        s.amount += static_cast<double>(traded) * price;
    }
}

void MarketTable::StepOne(State& s) {
    if (s.kind == StockKind::Suspended) {
        return;
    }
    // A small normal step, kept inside +-9% of the previous close (short of the daily limit).
    std::normal_distribution<double> move(0.0, static_cast<double>(s.priceTicks) * 0.0015);
    long long next = s.priceTicks + std::llround(move(rng_));
    long long limit = s.prevCloseTicks * 9 / 100;
    next = std::clamp(next, s.prevCloseTicks - limit, s.prevCloseTicks + limit);
    s.priceTicks = std::max(1LL, next);
    s.highTicks = std::max(s.highTicks, s.priceTicks);
    s.lowTicks = std::min(s.lowTicks, s.priceTicks);

    AddTrades(s, 1);

    if (s.kind != StockKind::Index) {
        std::uniform_int_distribution<long long> levelLots(1, 800);
        for (size_t i = 0; i < 5; ++i) {
            s.bidVolume[i] = levelLots(rng_) * 100;
            s.askVolume[i] = levelLots(rng_) * 100;
        }
    }
}

StockSnapshot MarketTable::Snapshot(const State& s) const {
    const double scale = static_cast<double>(s.tickScale);
    StockSnapshot q;
    q.code = s.code;
    q.name = s.name;
    q.kind = s.kind;
    q.decimals = DecimalsOf(s.kind);
    q.prevClose = static_cast<double>(s.prevCloseTicks) / scale;
    q.open = static_cast<double>(s.openTicks) / scale;
    q.price = static_cast<double>(s.priceTicks) / scale;
    q.high = static_cast<double>(s.highTicks) / scale;
    q.low = static_cast<double>(s.lowTicks) / scale;
    q.volume = s.volume;
    q.amount = s.amount;
    // Indices and suspended shares have no order book.
    if (s.kind == StockKind::Share || s.kind == StockKind::Fund) {
        for (size_t i = 0; i < 5; ++i) {
            long long step = static_cast<long long>(i);
            q.bidPrice[i] = static_cast<double>(std::max(0LL, s.priceTicks - step)) / scale;
            q.askPrice[i] = static_cast<double>(s.priceTicks + 1 + step) / scale;
            q.bidVolume[i] = s.bidVolume[i];
            q.askVolume[i] = s.askVolume[i];
        }
    }
    return q;
}

std::optional<StockSnapshot> MarketTable::Find(std::string_view code) const {
    const std::string wanted = Lower(code);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const State& s : states_) {
        if (wanted == s.code) {
            return Snapshot(s);
        }
    }
    return std::nullopt;
}

std::vector<SuggestEntry> MarketTable::Search(std::string_view key, size_t limit) const {
    std::vector<SuggestEntry> found;
    const std::string wanted = Lower(key);
    if (wanted.empty()) {
        return found;
    }
    for (const Listing& l : kListings) {
        std::string_view code(l.code);
        std::string_view digits = code.substr(2);
        bool match = StartsWith(digits, wanted) || StartsWith(l.initials, wanted) ||
                     StartsWith(code, wanted) || std::string_view(l.name).find(key) != std::string_view::npos;
        if (match && found.size() < limit) {
            found.push_back({l.initials, l.suggestType, std::string(digits), l.suggestCode, l.name});
        }
    }
    return found;
}

} // namespace marketsim
