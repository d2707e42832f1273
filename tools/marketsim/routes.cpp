#include "routes.h"

#include "connection_control.h"
#include "gbk_encode.h"
#include "minute_line.h"
#include "options.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <httplib.h>
#include <memory>
#include <regex>
#include <thread>

namespace marketsim {

namespace {

const char* const kPlainText = "text/plain; charset=GBK";
constexpr size_t kHugeBytes = 10u * 1024u * 1024u;

// The Sina path carries its query without "?": /rn=1450062000000&list=sh000001,sz399001
const std::regex kSinaPath(R"(^/(?:rn=\d*&)?list=([^&]*).*$)");
// NetEase: /?0000001;1399001&rn=1450062000000 (also without "/" or "?")
const std::regex kNeteasePath(R"(^/?\??((?:[01]\d{6};?)*)(&rn=\d*)?$)");
// Tencent: /q=sh600000,sz000001
const std::regex kTencentPath(R"(^/q=([^&]*)$)");
const std::regex kSuggestPath(R"(^/suggest/(?:[^?]*&)?key=([^&]*).*$)");

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SendText(httplib::Response& response, int status, const std::string& gbkBody) {
    response.status = status;
    response.set_content(gbkBody, kPlainText);
}

} // namespace

Simulator::Simulator(MarketTable& table, RequestLog& log, FaultSetting fault, std::string versionAnswer,
                     std::string tradeDate)
    : table_(table), log_(log), fault_(fault), versionAnswer_(std::move(versionAnswer)),
      tradeDate_(std::move(tradeDate)) {}

void Simulator::Install(httplib::Server& server) {
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        // Logged before answering, so that a request that never gets an answer shows too.
        log_.Record(request);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
}

std::string Simulator::VersionAnswer() const {
    std::lock_guard<std::mutex> lock(versionMutex_);
    return versionAnswer_;
}

std::string Simulator::TradeDate() const {
    std::lock_guard<std::mutex> lock(dateMutex_);
    return tradeDate_;
}

std::time_t Simulator::QuoteTime(std::time_t now) const {
    const std::string date = TradeDate();
    if (date.empty()) {
        return now;
    }
    // Beijing's time of day now, on the set Beijing date (the answers are stamped in Beijing time).
    constexpr std::time_t kBeijingOffset = 8 * 60 * 60, kDay = 24 * 60 * 60;
    std::tm day{};
    std::sscanf(date.c_str(), "%4d-%2d-%2d", &day.tm_year, &day.tm_mon, &day.tm_mday);
    day.tm_year -= 1900;
    day.tm_mon -= 1;
    return timegm(&day) + (now + kBeijingOffset) % kDay - kBeijingOffset;
}

void Simulator::Handle(const httplib::Request& request, httplib::Response& response) {
    if (request.target.rfind("/_control/", 0) == 0) {
        HandleControl(request, response);
        return;
    }
    Send(request, response, Build(request));
}

void Simulator::HandleControl(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/_control/fault") {
        std::optional<FaultSetting> fault = ParseFault(request.get_param_value("mode"));
        if (!fault) {
            SendText(response, 400, "unknown fault mode\n");
            return;
        }
        fault_.Set(*fault);
        SendText(response, 200, "fault=" + FaultName(*fault) + "\n");
    } else if (request.path == "/_control/version" && request.has_param("text")) {
        std::string text = request.get_param_value("text");
        {
            std::lock_guard<std::mutex> lock(versionMutex_);
            versionAnswer_ = text;
        }
        SendText(response, 200, "version=" + Utf8ToGbk(text) + "\n");
    } else if (request.path == "/_control/date" && request.has_param("value")) {
        std::string date = request.get_param_value("value");
        if (!date.empty() && !IsDateText(date)) {
            SendText(response, 400, "bad date (YYYY-MM-DD)\n");
            return;
        }
        {
            std::lock_guard<std::mutex> lock(dateMutex_);
            tradeDate_ = date;
        }
        SendText(response, 200, "date=" + date + "\n");
    } else if (request.path == "/_control/minutetime" && request.has_param("value")) {
        // "HHMM": the minute line ends there whatever the clock says; "" follows the clock again.
        const std::string value = request.get_param_value("value");
        int until = -1;
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (value.size() == 4 && std::all_of(value.begin(), value.end(), digit)) {
            until = std::stoi(value.substr(0, 2)) * 60 + std::stoi(value.substr(2));
        } else if (!value.empty()) {
            SendText(response, 400, "minute time is HHMM\n");
            return;
        }
        minuteUntil_ = until;
        SendText(response, 200, "minutetime=" + value + "\n");
    } else {
        SendText(response, 404, "unknown control\n");
    }
}

Simulator::Answer Simulator::Build(const httplib::Request& request) {
    const std::string& target = request.target;
    const std::time_t now = QuoteTime(std::time(nullptr));
    // On a set date the market is closed: the prices stand still.
    const bool moving = TradeDate().empty();
    Answer answer;
    std::smatch match;
    if (std::regex_match(target, match, kSinaPath)) {
        answer.service = Service::SinaQuote;
        if (moving) {
            table_.Step();
        }
        answer.statements = SinaStatements(SplitCodes(match[1].str(), ','), table_, now);
    } else if (target != "/" && std::regex_match(target, match, kNeteasePath) &&
               (match[1].length() > 0 || match[2].matched)) {
        answer.service = Service::NeteaseQuote;
        if (moving) {
            table_.Step();
        }
        answer.statements = NeteaseStatements(SplitCodes(match[1].str(), ';'), table_, now);
    } else if (std::regex_match(target, match, kTencentPath)) {
        answer.service = Service::TencentQuote;
        if (moving) {
            table_.Step();
        }
        answer.statements = TencentStatements(SplitCodes(match[1].str(), ','), table_, now);
    } else if (request.path == "/appstock/app/minute/query") {
        // The day up to now (a closed market's whole day), never moving the prices itself.
        answer.service = Service::MinuteLine;
        const std::string code = request.get_param_value("code");
        const int until = minuteUntil_ >= 0 ? minuteUntil_.load() : moving ? BeijingMinute(now) : 15 * 60;
        answer.body = MinuteLineAnswer(code, table_.Find(code), now, until);
    } else if (std::regex_match(target, match, kSuggestPath)) {
        answer.service = Service::Suggest;
        answer.body = SuggestAnswer(table_.Search(PercentDecode(match[1].str()), 10));
    } else if (Lower(request.path) == "/other/service.aspx" && request.get_param_value("type") == "version") {
        answer.service = Service::Version;
        answer.body = Utf8ToGbk(VersionAnswer());
    } else if (Lower(request.path) == "/stocktool.html") {
        answer.body = Utf8ToGbk("Tickora 下载\n本地行情模拟器：这里是下载页。\n");
    } else {
        answer.body = Utf8ToGbk("tickora-marketsim: 本地行情模拟器\n");
    }
    return answer;
}

void Simulator::Send(const httplib::Request& request, httplib::Response& response, Answer answer) {
    const char* source = answer.service == Service::SinaQuote      ? "sina"
                         : answer.service == Service::NeteaseQuote ? "netease"
                         : answer.service == Service::TencentQuote ? "tencent"
                         : answer.service == Service::MinuteLine   ? "minute"
                                                                   : "";
    const bool minute = answer.service == Service::MinuteLine;
    const bool quote = *source != '\0' && !minute;
    FaultSetting fault = fault_.Get(source);
    // The minute line only takes a fault set for it by name.
    if (minute && fault.source != "minute") {
        fault = FaultSetting();
    }
    if (fault.mode == FaultMode::Hold && (quote || minute || fault.allServices)) {
        // Held until the mode is switched; the answer is then what the new mode makes of it. A
        // client that gives up first gets a reset, as with a hang.
        int fd = FindConnectionSocket(request.local_port, request.remote_addr, request.remote_port);
        if (!WaitForRelease(fd, stopping_, [&] { return fault_.Get(source).mode != FaultMode::Hold; })) {
            ResetConnection(fd);
            return;
        }
        fault = fault_.Get(source);
    }
    FaultMode mode = (quote || minute || fault.allServices) ? fault.mode : FaultMode::None;
    if (!quote && IsStatementFault(mode)) {
        mode = FaultMode::None;
    }
    if (quote) {
        ApplyStatementFault(mode, answer.statements);
        answer.body = JoinStatements(answer.statements);
    }

    switch (mode) {
    case FaultMode::Html:
        response.set_content(Utf8ToGbk("<HTML><head><title>登录</title></head><body>请先登录网络后再访问。"
                                       "</body></HTML>\n"),
                             "text/html; charset=GBK");
        return;
    case FaultMode::NotFound:
        SendText(response, 404, "404 Not Found\n");
        return;
    case FaultMode::Unauthorized:
        response.set_header("WWW-Authenticate", "Basic realm=\"marketsim\"");
        SendText(response, 401, "401 Unauthorized\n");
        return;
    case FaultMode::ProxyAuth:
        response.set_header("Proxy-Authenticate", "Basic realm=\"marketsim\"");
        SendText(response, 407, "407 Proxy Authentication Required\n");
        return;
    case FaultMode::Hang: {
        int fd = FindConnectionSocket(request.local_port, request.remote_addr, request.remote_port);
        WaitForPeerToLeave(fd, stopping_);
        ResetConnection(fd);
        return;
    }
    case FaultMode::Reset: {
        int fd = FindConnectionSocket(request.local_port, request.remote_addr, request.remote_port);
        if (fd < 0) {
            std::fprintf(stderr, "tickora-marketsim: connection socket not found, answering normally\n");
            break;
        }
        ResetConnection(fd);
        return;
    }
    case FaultMode::Trickle:
        SendTrickle(response, std::move(answer.body));
        return;
    case FaultMode::Cut:
        answer.body =
            quote ? CutStatements(answer.statements) : answer.body.substr(0, answer.body.size() / 2);
        break;
    case FaultMode::Huge:
        answer.body = RepeatStatements(answer.statements, kHugeBytes);
        break;
    default:
        break;
    }
    SendText(response, 200, answer.body);
}

void Simulator::SendTrickle(httplib::Response& response, std::string body) {
    auto data = std::make_shared<std::string>(std::move(body));
    response.status = 200;
    response.set_content_provider(data->size(), kPlainText,
                                  [this, data](size_t offset, size_t length, httplib::DataSink& sink) {
                                      // Two bytes every quarter second.
                                      for (int i = 0; i < 5; ++i) {
                                          if (stopping_) {
                                              return false;
                                          }
                                          std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                      }
                                      return sink.write(data->data() + offset, std::min<size_t>(length, 2));
                                  });
}

} // namespace marketsim
