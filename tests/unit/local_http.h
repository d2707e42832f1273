#pragma once

// Small HTTP servers on 127.0.0.1 for tests: an origin with a canned answer, a forward proxy that
// records what reaches it, a server that accepts and never answers, a port that refuses. Each
// connection carries one request and is closed after the answer.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

inline std::string HttpResponse(int status, const std::string& body, const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

class LocalHttpServer {
public:
    explicit LocalHttpServer(LocalHandler handler) : handler_(std::move(handler)) {
        if (pipe2(stopPipe_, O_CLOEXEC) != 0)
            std::abort();
        listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof(addr);
        if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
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
        (void)!write(stopPipe_[1], "x", 1);
        acceptThread_.join();
        std::vector<std::thread> connections;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            connections.swap(connections_);
        }
        for (auto& t : connections)
            t.join();
        close(listenFd_);
        close(stopPipe_[0]);
        close(stopPipe_[1]);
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
    bool WaitReadable(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        while (poll(fds, 2, -1) < 0) {
        }
        return !(fds[1].revents & POLLIN);
    }

    void AcceptLoop() {
        while (WaitReadable(listenFd_)) {
            const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::lock_guard<std::mutex> lock(mutex_);
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    void Serve(int fd) {
        std::string head;
        char buf[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            if (!WaitReadable(fd)) {
                close(fd);
                return;
            }
            const ssize_t n = recv(fd, buf, sizeof(buf), 0);
            if (n <= 0) {
                close(fd);
                return;
            }
            head.append(buf, static_cast<size_t>(n));
        }
        const LocalRequest request = Parse(head);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        if (const auto answer = handler_(request)) {
            size_t sent = 0;
            while (sent < answer->size()) {
                const ssize_t n = send(fd, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
        } else {
            // Silent: hold the connection until the client gives up or the server stops.
            while (WaitReadable(fd) && recv(fd, buf, sizeof(buf), 0) > 0) {
            }
        }
        close(fd);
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
    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};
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
              if (requireAuth && !r.HasHeader("Proxy-Authorization"))
                  return HttpResponse(407, "proxy auth", "Proxy-Authenticate: Basic realm=\"test\"\r\n");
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
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            std::abort();
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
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
