#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace marketsim {

enum class StockKind { Index, Share, Fund, Suspended };

// One stock's quote at a moment. Volumes are in shares, the amount in yuan.
struct StockSnapshot {
    std::string code; // as the quote services name it: sh600000
    std::string name; // UTF-8
    StockKind kind = StockKind::Share;
    int decimals = 2;
    double prevClose = 0;
    double open = 0;
    double price = 0;
    double high = 0;
    double low = 0;
    long long volume = 0;
    double amount = 0;
    std::array<double, 5> bidPrice{};
    std::array<long long, 5> bidVolume{};
    std::array<double, 5> askPrice{};
    std::array<long long, 5> askVolume{};
};

// One candidate of the suggestion service.
struct SuggestEntry {
    std::string initials;    // pinyin initials, lower case
    std::string type;        // security type number of the suggestion service
    std::string digits;      // six-digit code
    std::string suggestCode; // code as the suggestion service gives it (sh600000, of510050)
    std::string name;        // UTF-8
};

// The built-in stocks and their bounded random walks. Safe to use from several threads.
class MarketTable {
public:
    // extraShares adds made-up shares sh603000, sh603001, ... (for long lists in benchmarks).
    explicit MarketTable(unsigned seed, size_t extraShares = 0);

    // Moves every traded stock one step.
    void Step();
    std::optional<StockSnapshot> Find(std::string_view code) const;
    // Stocks whose code digits or pinyin initials start with the key, or whose name contains it.
    std::vector<SuggestEntry> Search(std::string_view key, size_t limit) const;

private:
    struct State {
        std::string code;
        std::string name;
        StockKind kind = StockKind::Share;
        long long tickScale = 100; // price units per yuan
        long long prevCloseTicks = 0;
        long long openTicks = 0;
        long long priceTicks = 0;
        long long highTicks = 0;
        long long lowTicks = 0;
        long long volume = 0;
        double amount = 0;
        std::array<long long, 5> bidVolume{};
        std::array<long long, 5> askVolume{};
    };

    void StepOne(State& s);
    void AddTrades(State& s, int count);
    StockSnapshot Snapshot(const State& s) const;

    mutable std::mutex mutex_;
    std::vector<State> states_;
    std::mt19937 rng_;
};

} // namespace marketsim
