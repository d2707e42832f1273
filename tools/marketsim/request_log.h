#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace marketsim {

// Writes every request line with its headers to a file, one block per request,
// flushed at once so that tests can read it while the simulator runs.
class RequestLog {
public:
    RequestLog() = default;
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;
    ~RequestLog();

    // Empty path: log nothing. Returns false when the file cannot be created.
    bool Open(const std::string& path);
    void Record(const httplib::Request& request);

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

} // namespace marketsim
