#pragma once

#include "answers.h"
#include "faults.h"
#include "market_table.h"
#include "request_log.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace marketsim {

// The four services and the control paths on one server, answering any Host header.
class Simulator {
public:
    // tradeDate: "YYYY-MM-DD" for answers dated that day with prices standing still; "" for today.
    Simulator(MarketTable& table, RequestLog& log, FaultSetting fault, std::string versionAnswer,
              std::string tradeDate = "");

    void Install(httplib::Server& server);
    // Lets hanging and trickling answers end so that the server can stop.
    void RequestStop() { stopping_ = true; }

private:
    enum class Service { SinaQuote, NeteaseQuote, TencentQuote, Suggest, Version, Page, MinuteLine };

    struct Answer {
        Service service = Service::Page;
        std::vector<Statement> statements; // quote services
        std::string body;                  // everything else, GBK
    };

    void Handle(const httplib::Request& request, httplib::Response& response);
    void HandleControl(const httplib::Request& request, httplib::Response& response);
    Answer Build(const httplib::Request& request);
    void Send(const httplib::Request& request, httplib::Response& response, Answer answer);
    void SendTrickle(httplib::Response& response, std::string body);

    std::string VersionAnswer() const;
    std::string TradeDate() const;
    // The instant the quotes are stamped with: now, or now's time of day on the set date.
    std::time_t QuoteTime(std::time_t now) const;

    MarketTable& table_;
    RequestLog& log_;
    FaultState fault_;
    mutable std::mutex versionMutex_;
    std::string versionAnswer_;
    mutable std::mutex dateMutex_;
    std::string tradeDate_;
    // The minute line's last minute (minutes since midnight, Beijing): -1 follows the clock.
    std::atomic<int> minuteUntil_{-1};
    std::atomic<bool> stopping_{false};
};

} // namespace marketsim
