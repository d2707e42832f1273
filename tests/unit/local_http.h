#pragma once

// Small HTTP servers on 127.0.0.1 for tests: an origin with a canned answer, a forward proxy that
// records what reaches it, a server that accepts and never answers, a port that refuses. Each
// connection carries one request and is closed after the answer.

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "test_support.h" // setenv and unsetenv on Windows too

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The socket calls the servers make: POSIX, or Winsock on Windows (a connected loopback pair
// stands in for the pipe that wakes a waiting thread).
namespace local_socket {
#ifdef _WIN32
using Fd = SOCKET;
constexpr Fd kNone = INVALID_SOCKET;

inline Fd Tcp() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started)
        return kNone;
    return WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
}
inline Fd Accept(Fd listening) {
    const Fd fd = accept(listening, nullptr, nullptr);
    if (fd != kNone)
        SetHandleInformation(reinterpret_cast<HANDLE>(fd), HANDLE_FLAG_INHERIT, 0);
    return fd;
}
inline void Close(Fd fd) {
    closesocket(fd);
}
inline int Poll(pollfd* fds, unsigned long n) {
    return WSAPoll(fds, n, -1);
}
inline long Receive(Fd fd, char* buf, size_t size) {
    return recv(fd, buf, static_cast<int>(size), 0);
}
inline long Send(Fd fd, const char* data, size_t size) {
    return send(fd, data, static_cast<int>(size), 0);
}
// pair[0] becomes readable once Wake(pair[1]) is called.
inline bool WakePair(Fd pair[2]) {
    const Fd listening = Tcp();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof(addr);
    bool ok = listening != kNone && bind(listening, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
              listen(listening, 1) == 0 &&
              getsockname(listening, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    pair[1] = ok ? Tcp() : kNone;
    ok = ok && pair[1] != kNone && connect(pair[1], reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    pair[0] = ok ? Accept(listening) : kNone;
    if (listening != kNone)
        Close(listening);
    return ok && pair[0] != kNone;
}
inline void Wake(Fd fd) {
    send(fd, "x", 1, 0);
}
#else
using Fd = int;
constexpr Fd kNone = -1;

inline Fd Tcp() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}
inline Fd Accept(Fd listening) {
    return accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
}
inline void Close(Fd fd) {
    close(fd);
}
inline int Poll(pollfd* fds, nfds_t n) {
    return poll(fds, n, -1);
}
inline ssize_t Receive(Fd fd, char* buf, size_t size) {
    return recv(fd, buf, size, 0);
}
inline ssize_t Send(Fd fd, const char* data, size_t size) {
    return send(fd, data, size, MSG_NOSIGNAL);
}
// pair[0] becomes readable once Wake(pair[1]) is called.
inline bool WakePair(Fd pair[2]) {
    return pipe2(pair, O_CLOEXEC) == 0;
}
inline void Wake(Fd fd) {
    (void)!write(fd, "x", 1);
}
#endif
} // namespace local_socket

struct LocalRequest {
    std::string method, target, version;
    std::vector<std::pair<std::string, std::string>> headers;

    std::optional<std::string> Header(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (key.size() == name.size() &&
                std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                }))
                return value;
        }
        return std::nullopt;
    }
    bool HasHeader(const std::string& name) const { return Header(name).has_value(); }
};

// The whole raw answer, or nullopt to keep the connection open without answering.
using LocalHandler = std::function<std::optional<std::string>(const LocalRequest&)>;

// An answer with this header leaves its connection open for the client's next request.
inline constexpr const char* kKeepAlive = "\r\nConnection: keep-alive\r\n";

inline std::string HttpResponse(int status, const std::string& body, const std::string& extraHeaders = "",
                                bool keepAlive = false) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           (keepAlive ? kKeepAlive : "\r\nConnection: close\r\n") + extraHeaders + "\r\n" + body;
}

class LocalHttpServer {
public:
    explicit LocalHttpServer(LocalHandler handler) : handler_(std::move(handler)) {
        if (!local_socket::WakePair(stopPipe_))
            std::abort();
        listenFd_ = local_socket::Tcp();
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof(addr);
        if (listenFd_ == local_socket::kNone ||
            bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            listen(listenFd_, 16) != 0 ||
            getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            std::abort();
        port_ = ntohs(addr.sin_port);
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }
    // Answers every request with the same text.
    LocalHttpServer(int status, std::string body)
        : LocalHttpServer([status, body](const LocalRequest&) { return HttpResponse(status, body); }) {}

    ~LocalHttpServer() {
        local_socket::Wake(stopPipe_[1]);
        acceptThread_.join();
        std::vector<std::thread> connections;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            connections.swap(connections_);
        }
        for (auto& t : connections)
            t.join();
        local_socket::Close(listenFd_);
        local_socket::Close(stopPipe_[0]);
        local_socket::Close(stopPipe_[1]);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
    std::vector<LocalRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    // Waits until fd is readable; false when the server is stopping.
    bool WaitReadable(local_socket::Fd fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        while (local_socket::Poll(fds, 2) < 0) {
        }
        return !(fds[1].revents & POLLIN);
    }

    void AcceptLoop() {
        while (WaitReadable(listenFd_)) {
            const local_socket::Fd fd = local_socket::Accept(listenFd_);
            if (fd == local_socket::kNone)
                continue;
            std::lock_guard<std::mutex> lock(mutex_);
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Serves requests on one connection until an answer closes it (every answer but a kept-alive
    // one does), the client closes it or the server stops.
    void Serve(local_socket::Fd fd) {
        std::string pending;
        char buf[4096];
        for (;;) {
            size_t end;
            while ((end = pending.find("\r\n\r\n")) == std::string::npos && pending.size() < 65536) {
                if (!WaitReadable(fd)) {
                    local_socket::Close(fd);
                    return;
                }
                const auto n = local_socket::Receive(fd, buf, sizeof(buf));
                if (n <= 0) {
                    local_socket::Close(fd);
                    return;
                }
                pending.append(buf, static_cast<size_t>(n));
            }
            const LocalRequest request = Parse(pending.substr(0, end + 4));
            pending.erase(0, end == std::string::npos ? pending.size() : end + 4);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(request);
            }
            const auto answer = handler_(request);
            if (!answer) {
                // Silent: hold the connection until the client gives up or the server stops.
                while (WaitReadable(fd) && local_socket::Receive(fd, buf, sizeof(buf)) > 0) {
                }
                break;
            }
            size_t sent = 0;
            while (sent < answer->size()) {
                const auto n = local_socket::Send(fd, answer->data() + sent, answer->size() - sent);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            if (sent < answer->size() || answer->find(kKeepAlive) == std::string::npos)
                break;
        }
        local_socket::Close(fd);
    }

    static LocalRequest Parse(const std::string& head) {
        LocalRequest r;
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t s1 = first.find(' '), s2 = first.rfind(' ');
        if (s1 != std::string::npos && s2 > s1) {
            r.method = first.substr(0, s1);
            r.target = first.substr(s1 + 1, s2 - s1 - 1);
            r.version = first.substr(s2 + 1);
        }
        while (lineEnd != std::string::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line = head.substr(start, lineEnd - start);
            const size_t colon = line.find(':');
            if (line.empty() || colon == std::string::npos)
                continue;
            size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ')
                ++v;
            r.headers.emplace_back(line.substr(0, colon), line.substr(v));
        }
        return r;
    }

    LocalHandler handler_;
    local_socket::Fd listenFd_ = local_socket::kNone;
    local_socket::Fd stopPipe_[2] = {local_socket::kNone, local_socket::kNone};
    int port_ = 0;
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<LocalRequest> requests_;
};

// A forward proxy: takes absolute-form requests ("GET http://host:port/path") and answers them
// itself with body. With requireAuth it answers 407 until a Proxy-Authorization header comes.
class LocalForwardProxy {
public:
    explicit LocalForwardProxy(std::string body = "via proxy", bool requireAuth = false)
        : server_([body, requireAuth](const LocalRequest& r) {
              // A proxy keeps the connection of its 407 for the credentialed retry, as proxies do:
              // a client that sends it on the same connection must not race the proxy's close.
              if (requireAuth && !r.HasHeader("Proxy-Authorization"))
                  return HttpResponse(407, "proxy auth", "Proxy-Authenticate: Basic realm=\"test\"\r\n",
                                      /*keepAlive=*/true);
              return HttpResponse(200, body);
          }) {}

    int Port() const { return server_.Port(); }
    std::string HostPort() const { return server_.HostPort(); }
    std::string Url() const { return "http://" + HostPort(); }
    std::vector<LocalRequest> Requests() const { return server_.Requests(); }

private:
    LocalHttpServer server_;
};

// A local port bound but not listening: every connection attempt is refused.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = local_socket::Tcp();
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        if (fd_ == local_socket::kNone || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            std::abort();
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { local_socket::Close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    local_socket::Fd fd_ = local_socket::kNone;
    int port_ = 0;
};

// Sets (or with nullptr removes) environment variables for one scope and puts them back after.
// Nothing answers on port 1: a service that a test does not point at its own server is never
// asked on the internet (a refresh that fails also asks the other quote sources).
inline const bool kServicesOffline = [] {
    for (const char* name : {"TICKORA_SINA_HOST", "TICKORA_NETEASE_HOST", "TICKORA_TENCENT_HOST",
                             "TICKORA_SUGGEST_HOST", "TICKORA_MAKER_HOST"})
        setenv(name, "127.0.0.1:1", 0);
    return true;
}();

class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::string& value) { Set(name, value.c_str()); }
    // Clears every proxy variable libcurl reads, so that tests do not depend on the machine.
    void ClearProxies() {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                 "ALL_PROXY", "no_proxy", "NO_PROXY"})
            Set(name, nullptr);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
