#pragma once

#include "answers.h"
#include "faults.h"
#include "market_table.h"
#include "request_log.h"

#include <atomic>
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
    Simulator(MarketTable& table, RequestLog& log, FaultSetting fault, std::string versionAnswer);

    void Install(httplib::Server& server);
    // Lets hanging and trickling answers end so that the server can stop.
    void RequestStop() { stopping_ = true; }

private:
    enum class Service { SinaQuote, NeteaseQuote, TencentQuote, Suggest, Version, Page };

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

    MarketTable& table_;
    RequestLog& log_;
    FaultState fault_;
    mutable std::mutex versionMutex_;
    std::string versionAnswer_;
    std::atomic<bool> stopping_{false};
};

} // namespace marketsim
