#include "request_log.h"

#include <httplib.h>

namespace marketsim {

namespace {

// httplib adds the connection's addresses as headers; they were not sent by the client.
bool IsAddedByServer(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

} // namespace

RequestLog::~RequestLog() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool RequestLog::Open(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void RequestLog::Record(const httplib::Request& request) {
    std::string block = request.method + " " + request.target + " " + request.version + "\n";
    for (const auto& [name, value] : request.headers) {
        if (!IsAddedByServer(name)) {
            block += name + ": " + value + "\n";
        }
    }
    block += "\n";
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_ != nullptr) {
        std::fwrite(block.data(), 1, block.size(), file_);
        std::fflush(file_);
    }
}

} // namespace marketsim
