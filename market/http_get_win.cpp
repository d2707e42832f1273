#include "market/http_get_win.h"
#include "market/http_transport.h"

#include "base/wide_text_win.h"

#include <windows.h>

#include <wininet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// What a named proxy never sees: names without a dot, and this machine itself (which current
// Windows versions leave out on their own, and Wine does not).
const wchar_t kProxyBypass[] = L"<local>;localhost;127.0.0.1;[::1]";

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
    ~InternetHandle() {
        if (handle_)
            ::InternetCloseHandle(handle_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    operator HINTERNET() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    HINTERNET handle_;
};

// The system's dialog, modal to the desktop: HttpGet also runs on the refresh thread, which owns no
// window.
unsigned long SystemProxyAuthPrompt(void* request) {
    return ::InternetErrorDlg(::GetDesktopWindow(), static_cast<HINTERNET>(request),
                              ERROR_INTERNET_INCORRECT_PASSWORD,
                              FLAGS_ERROR_UI_FILTER_FOR_ERRORS | FLAGS_ERROR_UI_FLAGS_GENERATE_DATA |
                                  FLAGS_ERROR_UI_FLAGS_CHANGE_OPTIONS,
                              nullptr);
}

std::atomic<ProxyAuthPrompt> proxyAuthPrompt{&SystemProxyAuthPrompt};

long RemainingMs(Clock::time_point deadline) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

void SetTimeout(HINTERNET handle, DWORD option, long ms) {
    DWORD value = ms > 0 ? static_cast<DWORD>(ms) : 1;
    ::InternetSetOptionW(handle, option, &value, sizeof value);
}

bool SetText(HINTERNET handle, DWORD option, const std::string& utf8) {
    std::wstring text = WideFromUtf8(utf8);
    return ::InternetSetOptionW(handle, option, text.data(), static_cast<DWORD>(text.size()));
}

// Connect, send and receive limits; none is longer than what is left of the whole request.
void SetTimeouts(HINTERNET handle, const HttpRequest& request, Clock::time_point deadline) {
    const long left = RemainingMs(deadline);
    SetTimeout(handle, INTERNET_OPTION_CONNECT_TIMEOUT, std::min(request.connectTimeoutMs, left));
    SetTimeout(handle, INTERNET_OPTION_SEND_TIMEOUT, left);
    SetTimeout(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, left);
}

// The answer's status code; 0 when there is none.
long StatusCodeOf(HINTERNET req) {
    DWORD code = 0, size = sizeof code;
    if (!::HttpQueryInfoW(req, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &code, &size, nullptr))
        return 0;
    return static_cast<long>(code);
}

// A header's text; false when the answer has none.
bool HeaderText(HINTERNET req, DWORD header, std::wstring& text) {
    text.assign(64, L'\0');
    DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    bool ok = ::HttpQueryInfoW(req, header, text.data(), &size, nullptr);
    if (!ok && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        text.assign(size / sizeof(wchar_t) + 1, L'\0');
        size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        ok = ::HttpQueryInfoW(req, header, text.data(), &size, nullptr);
    }
    text.resize(ok ? size / sizeof(wchar_t) : 0);
    return ok;
}

// The body's length as the answer announces it, so that an answer cut by a closed connection is
// not taken as whole: InternetReadFile ends such a body as it ends a complete one. Empty when the
// answer gives no length, or sends its body in chunks (the length is then not the body's, and WinINet
// reads the chunks' framing itself). False when the length is no number.
bool AnnouncedLength(HINTERNET req, std::optional<unsigned long long>& length) {
    length.reset();
    std::wstring text;
    if (HeaderText(req, HTTP_QUERY_TRANSFER_ENCODING, text) ||
        !HeaderText(req, HTTP_QUERY_CONTENT_LENGTH, text))
        return true;
    const size_t first = text.find_first_not_of(L" \t"), last = text.find_last_not_of(L" \t");
    if (first == std::wstring::npos || last - first >= 19)
        return false;
    unsigned long long value = 0;
    for (size_t i = first; i <= last; ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        value = value * 10 + static_cast<unsigned>(text[i] - L'0');
    }
    length = value;
    return true;
}

} // namespace

ProxyAuthPrompt SetProxyAuthPrompt(ProxyAuthPrompt prompt) {
    return proxyAuthPrompt.exchange(prompt ? prompt : &SystemProxyAuthPrompt);
}

HttpOutcome SendHttpRequest(const HttpRequest& request, long& status, std::string& body) {
    status = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(request.totalTimeoutMs);
    const HttpNetworkOptions& o = request.network;

    // Access mode, first match wins: direct, the system's configuration, a named proxy (local
    // names bypass it), the system's again.
    DWORD access = INTERNET_OPEN_TYPE_PRECONFIG;
    std::wstring proxy;
    if (o.directCall) {
        access = INTERNET_OPEN_TYPE_DIRECT;
    } else if (!o.autoProxy && !o.proxyServer.empty() && !o.proxyPort.empty()) {
        access = INTERNET_OPEN_TYPE_PROXY;
        proxy = WideFromUtf8(o.proxyServer + ":" + o.proxyPort);
    }
    const std::wstring agent = WideFromUtf8(kHttpUserAgent);
    InternetHandle session(::InternetOpenW(agent.c_str(), access, proxy.empty() ? nullptr : proxy.c_str(),
                                           proxy.empty() ? nullptr : kProxyBypass, 0));
    if (!session)
        return HttpOutcome::NoSession;
    SetTimeouts(session, request, deadline);

    InternetHandle connection(::InternetConnectW(session, WideFromUtf8(request.hostName).c_str(),
                                                 static_cast<INTERNET_PORT>(request.port), nullptr, nullptr,
                                                 INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection)
        return HttpOutcome::NoConnection;

    // Every answer comes from the server, never from the cache, and no cookie is kept or sent.
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                        INTERNET_FLAG_NO_COOKIES | (request.secure ? INTERNET_FLAG_SECURE : 0);
    const std::wstring target = WideFromUtf8(request.target);
    const std::wstring referer = WideFromUtf8(request.referer);
    InternetHandle req(::HttpOpenRequestW(connection, L"GET", target.c_str(), nullptr,
                                          referer.empty() ? nullptr : referer.c_str(), nullptr, flags, 0));
    if (!req)
        return HttpOutcome::NoRequest;
    // Credentials only ever go to a proxy, and only when it asks for them.
    if (!o.directCall && !o.proxyUser.empty() && !o.proxyPassword.empty() &&
        !(SetText(req, INTERNET_OPTION_PROXY_USERNAME, o.proxyUser) &&
          SetText(req, INTERNET_OPTION_PROXY_PASSWORD, o.proxyPassword)))
        return HttpOutcome::NoRequest;
    SetTimeouts(req, request, deadline);

    bool sent = ::HttpSendRequestW(req, nullptr, 0, nullptr, 0);
    status = StatusCodeOf(req);
    if (status == 407) {
        if (proxyAuthPrompt.load()(req) != ERROR_INTERNET_FORCE_RETRY)
            return HttpOutcome::NoSession;
        // One more send with what the user entered; its answer is read whatever its status.
        status = 0;
        SetTimeouts(req, request, deadline);
        sent = ::HttpSendRequestW(req, nullptr, 0, nullptr, 0);
    }
    // A connection reset before any answer can come back as sent without a status line (Wine's
    // WinINet does so when its retry on a fresh connection is reset too): nothing was answered.
    if (!sent || StatusCodeOf(req) == 0)
        return HttpOutcome::SendFailed;
    std::optional<unsigned long long> length;
    if (!AnnouncedLength(req, length))
        return HttpOutcome::SendFailed;

    char buf[16384];
    for (;;) {
        const long left = RemainingMs(deadline);
        if (left <= 0)
            return HttpOutcome::SendFailed;
        SetTimeout(req, INTERNET_OPTION_RECEIVE_TIMEOUT, left);
        DWORD got = 0;
        if (!::InternetReadFile(req, buf, sizeof buf, &got))
            return HttpOutcome::SendFailed;
        if (got == 0)
            break;
        if (got > kHttpMaxBodyBytes - body.size())
            return HttpOutcome::SendFailed;
        body.append(buf, got);
    }
    // A connection closed before the announced end is a lost connection, as libcurl reports it.
    if (length && body.size() != *length)
        return HttpOutcome::SendFailed;
    return HttpOutcome::Answered;
}
