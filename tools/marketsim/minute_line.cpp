#include "minute_line.h"

#include "answers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace marketsim {

namespace {

// Only the characters a code has go back into the answer.
std::string CleanCode(std::string_view code) {
    std::string out;
    for (const char c : code) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out.push_back(c);
        } else if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        }
    }
    return out;
}

std::vector<int> TradingMinutes(int until) {
    std::vector<int> minutes;
    for (int m = 9 * 60 + 30; m <= 11 * 60 + 30 && m <= until; ++m) {
        minutes.push_back(m);
    }
    for (int m = 13 * 60 + 1; m <= 15 * 60 && m <= until; ++m) {
        minutes.push_back(m);
    }
    return minutes;
}

} // namespace

int BeijingMinute(std::time_t now) {
    const std::time_t beijing = now + 8 * 60 * 60;
    return static_cast<int>((beijing % (24 * 60 * 60)) / 60);
}

std::string MinuteLineAnswer(std::string_view code, const std::optional<StockSnapshot>& quote,
                             std::time_t now, int untilMinute) {
    const std::string key = CleanCode(code);
    const std::string head = R"({"code":0,"data":{")" + key + R"(":{"data":{"data":[)";
    if (!quote || quote->kind == StockKind::Suspended) {
        return head + R"("  0"],"date":""}}}})";
    }
    const StockSnapshot& q = *quote;
    char date[16];
    {
        const std::time_t beijing = now + 8 * 60 * 60;
        std::tm day{};
        gmtime_r(&beijing, &day);
        std::strftime(date, sizeof date, "%Y%m%d", &day);
    }
    const std::vector<int> minutes = TradingMinutes(untilMinute);
    const size_t n = minutes.size();
    std::string rows;
    if (n > 0) {
        // A walk fixed by code and date, bent so that it runs from the open to the price.
        std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(key + date)));
        std::normal_distribution<double> step(0.0, 1.0);
        std::uniform_real_distribution<double> share(0.3, 1.7);
        std::vector<double> walk(n, 0.0), weight(n, 0.0);
        for (size_t i = 1; i < n; ++i) {
            walk[i] = walk[i - 1] + step(rng);
        }
        double weights = 0;
        for (size_t i = 0; i < n; ++i) {
            // More trading near the open and the close.
            const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 1.0;
            weight[i] = share(rng) * (1.0 + 2.0 * (t - 0.5) * (t - 0.5) * 4.0);
            weights += weight[i];
        }
        const double tick = std::pow(10.0, -q.decimals);
        const long long totalLots = q.volume / 100;
        // The walk's swings scaled so that the day reaches its high or low and stays inside both.
        std::vector<double> base(n), swing(n);
        double reach = q.prevClose * 0.003;
        for (size_t i = 0; i < n; ++i) {
            const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 1.0;
            base[i] = q.open + (q.price - q.open) * t;
            swing[i] = walk[i] - walk[n - 1] * t;
            if (swing[i] > 0) {
                reach = std::min(reach, std::max(0.0, q.high - base[i]) / swing[i]);
            } else if (swing[i] < 0) {
                reach = std::min(reach, std::max(0.0, base[i] - q.low) / -swing[i]);
            }
        }
        std::vector<double> price(n);
        for (size_t i = 0; i < n; ++i) {
            const double p = std::clamp(base[i] + swing[i] * reach, q.low, q.high);
            price[i] = std::round(p / tick) * tick;
        }
        price[0] = n > 1 ? q.open : q.price;
        price[n - 1] = q.price;
        // Cumulative lots by the weights; the amount follows the prices, scaled to the quote's.
        std::vector<long long> lots(n);
        std::vector<double> amount(n);
        double share_sum = 0, raw = 0;
        for (size_t i = 0; i < n; ++i) {
            share_sum += weight[i];
            lots[i] = std::llround(static_cast<double>(totalLots) * share_sum / weights);
            const long long traded = lots[i] - (i > 0 ? lots[i - 1] : 0);
            raw += static_cast<double>(traded) * 100.0 * price[i];
            amount[i] = raw;
        }
        const double scale = raw > 0 ? q.amount / raw : 0.0;
        for (size_t i = 0; i < n; ++i) {
            char row[128];
            std::snprintf(row, sizeof row, "\"%02d%02d %s %lld %s\"", minutes[i] / 60, minutes[i] % 60,
                          Fixed(price[i], q.decimals).c_str(), lots[i], Fixed(amount[i] * scale, 2).c_str());
            if (i > 0) {
                rows.push_back(',');
            }
            rows += row;
        }
    }
    return head + rows + R"(],"date":")" + date + R"("}}}})";
}

} // namespace marketsim
