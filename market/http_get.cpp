#include "http_get.h"

#include "base/gbk_decode.h"
#include "market/endpoints.h"
#include "market/http_transport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kNoSession[] = "无法连接网络";
const char kNoConnection[] = "无法连接服务器";
const char kNoRequest[] = "无法发送网络请求";
const char kRefused[] = "服务器拒绝";
const char kSendFailed[] = "网络连接失败";
const char kUnknown[] = "发生未知错误";

constexpr char kSinaReferer[] = "https://finance.sina.com.cn/";

// Bounded so that a server that never answers cannot pile up refresh threads or hang start-up.
constexpr long kConnectTimeoutMs = 10000;

wxString Text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

// The caller's limit or the default; TICKORA_HTTP_TIMEOUT_MS shortens either (tests with a silent
// server).
long TotalTimeoutMs(long requestedMs) {
    long limit = requestedMs > 0 ? requestedMs : kHttpTimeoutMs;
    const char* value = std::getenv("TICKORA_HTTP_TIMEOUT_MS");
    if (value && *value) {
        char* end = nullptr;
        const long ms = std::strtol(value, &end, 10);
        if (end && *end == '\0' && ms > 0)
            limit = std::min(limit, ms);
    }
    return limit;
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

bool IsPort(const std::string& text) {
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const long port = std::strtol(text.c_str(), nullptr, 10);
    return port >= 1 && port <= 65535;
}

// "name", "name:port", "[v6]" or "[v6]:port" into the name (without brackets) and the port
// (defaultPort when none is given); anything else (blanks, user info, a path) is refused rather than handed
// to the platform's URL handling.
bool SplitHost(const std::string& host, std::string& name, int& port, int defaultPort) {
    if (host.empty())
        return false;
    std::string rest;
    if (host[0] == '[') {
        const size_t close = host.find(']');
        if (close == std::string::npos || close == 1)
            return false;
        for (size_t i = 1; i < close; ++i) {
            const char c = host[i];
            if (!(c == ':' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                  (c >= 'A' && c <= 'F')))
                return false;
        }
        name = host.substr(1, close - 1);
        rest = host.substr(close + 1);
    } else {
        const size_t colon = host.find(':');
        name = host.substr(0, colon);
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsHostChar))
            return false;
        rest = colon == std::string::npos ? std::string() : host.substr(colon);
    }
    port = defaultPort;
    if (rest.empty())
        return true;
    if (rest[0] != ':' || !IsPort(rest.substr(1)))
        return false;
    port = static_cast<int>(std::strtol(rest.c_str() + 1, nullptr, 10));
    return true;
}

// The path goes out as the caller built it; only bytes that cannot stand in a request line are
// escaped. Line breaks and NUL would split the request: those are refused.
bool BuildTarget(const std::string& path, std::string& target) {
    static const char hex[] = "0123456789ABCDEF";
    target.clear();
    if (path.empty() || path[0] != '/')
        target += '/';
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
        if (c <= 0x20 || c >= 0x7F || c == '#') {
            target += '%';
            target += hex[c >> 4];
            target += hex[c & 0xF];
        } else {
            target += ch;
        }
    }
    return true;
}

bool ContainsHtmlTag(const std::string& bytes) {
    static const char tag[] = "html>";
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        const void* found = std::memchr(p, '<', static_cast<size_t>(end - p));
        if (!found)
            return false;
        p = static_cast<const char*>(found) + 1;
        if (static_cast<size_t>(end - p) < 5)
            return false;
        bool match = true;
        for (int k = 0; k < 5 && match; ++k) {
            char c = p[k];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            match = c == tag[k];
        }
        if (match)
            return true;
    }
    return false;
}

bool IsSinaHost(const wxString& host) {
    return host.CmpNoCase(SinaQuoteHost()) == 0 || host.CmpNoCase(SuggestHost()) == 0;
}

wxString Fetch(const wxString& host, const wxString& path, const HttpNetworkOptions& network,
               std::string& bytes, long timeoutMs, HttpScheme scheme) {
    HttpRequest request;
    request.host = host.ToStdString(wxConvUTF8);
    request.secure = scheme == HttpScheme::Https;
    if (!SplitHost(request.host, request.hostName, request.port, request.secure ? 443 : 80))
        return Text(kNoConnection);
    if (!BuildTarget(path.ToStdString(wxConvUTF8), request.target))
        return Text(kNoRequest);
    request.totalTimeoutMs = TotalTimeoutMs(timeoutMs);
    request.connectTimeoutMs = std::min(kConnectTimeoutMs, request.totalTimeoutMs);
    // Sina's services answer 403 to requests that do not come from its finance pages.
    if (IsSinaHost(host))
        request.referer = kSinaReferer;
    request.network = network;

    long status = 0;
    const HttpOutcome outcome = SendHttpRequest(request, status, bytes);
    if (status == 401)
        return Text(kRefused);
    // A proxy that wants credentials nobody gave: the answer of a cancelled authentication prompt.
    if (status == 407)
        return Text(kNoSession);
    switch (outcome) {
    case HttpOutcome::Answered:
        break;
    case HttpOutcome::NoSession:
        return Text(kNoSession);
    case HttpOutcome::NoConnection:
        return Text(kNoConnection);
    case HttpOutcome::NoRequest:
        return Text(kNoRequest);
    case HttpOutcome::SendFailed:
        return Text(kSendFailed);
    }
    // An HTML page (a portal, an error page) is never taken as data.
    if (ContainsHtmlTag(bytes)) {
        bytes.clear();
        return Text(kSendFailed);
    }
    return wxString();
}

} // namespace

wxString HttpGetBytes(const wxString& host, const wxString& path, const HttpNetworkOptions& network,
                      std::string& bytes, long timeoutMs, HttpScheme scheme) {
    bytes.clear();
    try {
        wxString error = Fetch(host, path, network, bytes, timeoutMs, scheme);
        if (!error.empty())
            bytes.clear();
        return error;
    } catch (...) {
        bytes.clear();
        return Text(kUnknown);
    }
}

wxString HttpGet(const wxString& host, const wxString& path, const HttpNetworkOptions& network,
                 wxString& body, long timeoutMs) {
    body.clear();
    std::string bytes;
    const wxString error = HttpGetBytes(host, path, network, bytes, timeoutMs);
    if (!error.empty())
        return error;
    try {
        body = DecodeGbk(bytes.data(), bytes.size());
    } catch (...) {
        body.clear();
        return Text(kUnknown);
    }
    return wxString();
}
