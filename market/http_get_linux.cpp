#include "market/http_transport.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace {

constexpr char kLocalAddresses[] = "localhost,127.0.0.1,::1";

bool GlobalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* bytes = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (n > kHttpMaxBodyBytes - bytes->size())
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

// Access mode, first match wins: direct, the system's configuration (the environment's http_proxy
// and no_proxy, which libcurl reads when no proxy is set), a named proxy, the system's again.
bool ApplyAccessMode(CURL* easy, const HttpNetworkOptions& o) {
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

} // namespace

// No proxy-authentication prompt here: a 407 answer comes back as it is, which the shared half
// answers as a cancelled prompt.
HttpOutcome SendHttpRequest(const HttpRequest& request, long& status, std::string& body) {
    status = 0;
    if (!GlobalInit())
        return HttpOutcome::NoSession;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        return HttpOutcome::NoSession;
    CURL* h = easy.get();

    const std::string url = (request.secure ? "https://" : "http://") + request.host + request.target;
    bool ok = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, request.secure ? "https" : "http") == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_USERAGENT, kHttpUserAgent) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_WRITEDATA, &body) == CURLE_OK;
    if (ok && !request.referer.empty())
        ok = curl_easy_setopt(h, CURLOPT_REFERER, request.referer.c_str()) == CURLE_OK;
    if (ok)
        ok = ApplyAccessMode(h, request.network);
    if (!ok)
        return HttpOutcome::NoRequest;

    const CURLcode sent = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (sent == CURLE_URL_MALFORMAT)
        return HttpOutcome::NoConnection;
    if (sent != CURLE_OK)
        return HttpOutcome::SendFailed;
    return HttpOutcome::Answered;
}
