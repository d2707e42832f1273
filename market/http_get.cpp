#include "http_get.h"

#include "market/endpoints.h"
#include "base/gbk_decode.h"
#include "store/settings.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char kNoSession[] = "无法连接网络";
const char kNoConnection[] = "无法连接服务器";
const char kNoRequest[] = "无法发送网络请求";
const char kRefused[] = "服务器拒绝";
const char kSendFailed[] = "网络连接失败";
const char kUnknown[] = "发生未知错误";

constexpr char kUserAgent[] = "HTTPGET";
constexpr char kSinaReferer[] = "https://finance.sina.com.cn/";
constexpr char kLocalAddresses[] = "localhost,127.0.0.1,::1";

// Bounded so that a server that never answers cannot pile up refresh threads or hang start-up.
constexpr long kConnectTimeoutMs = 10000;
// No quote answer comes near this; a larger one is a broken or hostile server.
constexpr size_t kMaxBodyBytes = 64u * 1024 * 1024;

wxString Text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

bool GlobalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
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

// "name", "name:port", "[v6]" or "[v6]:port"; anything else (blanks, user info, a path) is refused
// rather than handed to the URL parser.
bool IsValidHost(const std::string& host) {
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
        rest = host.substr(close + 1);
    } else {
        const size_t colon = host.find(':');
        const std::string name = host.substr(0, colon);
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsHostChar))
            return false;
        rest = colon == std::string::npos ? std::string() : host.substr(colon);
    }
    if (rest.empty())
        return true;
    return rest[0] == ':' && IsPort(rest.substr(1));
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

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* bytes = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (n > kMaxBodyBytes - bytes->size())
        return 0; // ends the transfer with a write error
    try {
        bytes->append(data, n);
    } catch (...) {
        return 0;
    }
    return n;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

bool IsSinaHost(const wxString& host) {
    return host.CmpNoCase(SinaQuoteHost()) == 0 || host.CmpNoCase(SuggestHost()) == 0;
}

struct NetworkOptions {
    bool directCall = false;
    bool autoProxy = true;
    std::string proxyServer, proxyPort, proxyUser, proxyPassword;
};

NetworkOptions ReadNetworkOptions() {
    Settings& settings = Settings::Instance();
    NetworkOptions o;
    o.directCall = settings.GetDirectCall();
    o.autoProxy = settings.GetAutoProxy();
    o.proxyServer = settings.GetProxyServer().ToStdString(wxConvUTF8);
    o.proxyPort = settings.GetProxyPort().ToStdString(wxConvUTF8);
    o.proxyUser = settings.GetProxyUser().ToStdString(wxConvUTF8);
    o.proxyPassword = settings.GetProxyPassword().ToStdString(wxConvUTF8);
    return o;
}

// Access mode, first match wins: direct, the system's configuration (the environment's http_proxy
// and no_proxy, which libcurl reads when no proxy is set), a named proxy, the system's again.
bool ApplyAccessMode(CURL* easy, const NetworkOptions& o) {
    bool ok = true;
    if (o.directCall) {
        ok = curl_easy_setopt(easy, CURLOPT_PROXY, "") == CURLE_OK;
    } else if (!o.autoProxy && !o.proxyServer.empty() && !o.proxyPort.empty()) {
        const std::string proxy = o.proxyServer + ":" + o.proxyPort;
        ok = curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str()) == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_NOPROXY, kLocalAddresses) == CURLE_OK;
    }
    // Credentials only ever go to a proxy, and only when it asks for them.
    if (ok && !o.directCall && !o.proxyUser.empty() && !o.proxyPassword.empty()) {
        ok = curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, o.proxyUser.c_str()) == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, o.proxyPassword.c_str()) == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_PROXYAUTH, CURLAUTH_ANY) == CURLE_OK;
    }
    return ok;
}

wxString Fetch(const wxString& host, const wxString& path, std::string& bytes, long timeoutMs) {
    if (!GlobalInit())
        return Text(kNoSession);
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        return Text(kNoSession);
    CURL* h = easy.get();

    const std::string hostText = host.ToStdString(wxConvUTF8);
    if (!IsValidHost(hostText))
        return Text(kNoConnection);
    std::string target;
    if (!BuildTarget(path.ToStdString(wxConvUTF8), target))
        return Text(kNoRequest);
    const std::string url = "http://" + hostText + target;
    const long totalMs = TotalTimeoutMs(timeoutMs);

    bool ok =
        curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_USERAGENT, kUserAgent) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(kConnectTimeoutMs, totalMs)) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, totalMs) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody) == CURLE_OK &&
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &bytes) == CURLE_OK;
    // Sina's services answer 403 to requests that do not come from its finance pages.
    if (ok && IsSinaHost(host))
        ok = curl_easy_setopt(h, CURLOPT_REFERER, kSinaReferer) == CURLE_OK;
    if (ok)
        ok = ApplyAccessMode(h, ReadNetworkOptions());
    if (!ok)
        return Text(kNoRequest);

    const CURLcode sent = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status == 401)
        return Text(kRefused);
    // No proxy-authentication prompt here: the answer is that of a cancelled one.
    if (status == 407)
        return Text(kNoSession);
    if (sent == CURLE_URL_MALFORMAT)
        return Text(kNoConnection);
    if (sent != CURLE_OK)
        return Text(kSendFailed);
    // An HTML page (a portal, an error page) is never taken as data.
    if (ContainsHtmlTag(bytes)) {
        bytes.clear();
        return Text(kSendFailed);
    }
    return wxString();
}

} // namespace

wxString HttpGetBytes(const wxString& host, const wxString& path, std::string& bytes, long timeoutMs) {
    bytes.clear();
    try {
        wxString error = Fetch(host, path, bytes, timeoutMs);
        if (!error.empty())
            bytes.clear();
        return error;
    } catch (...) {
        bytes.clear();
        return Text(kUnknown);
    }
}

wxString HttpGet(const wxString& host, const wxString& path, wxString& body, long timeoutMs) {
    body.clear();
    std::string bytes;
    const wxString error = HttpGetBytes(host, path, bytes, timeoutMs);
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
