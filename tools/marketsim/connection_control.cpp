#include "connection_control.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace marketsim {

namespace {

bool AddressOf(const sockaddr_storage& addr, std::string& text, int& port) {
    char buffer[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &in->sin_addr, buffer, sizeof(buffer));
        port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &in6->sin6_addr, buffer, sizeof(buffer));
        port = ntohs(in6->sin6_port);
    } else {
        return false;
    }
    text = buffer;
    return true;
}

bool Matches(int fd, int localPort, const std::string& peerAddress, int peerPort) {
    sockaddr_storage local{};
    sockaddr_storage peer{};
    socklen_t localLen = sizeof(local);
    socklen_t peerLen = sizeof(peer);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) {
        return false;
    }
    std::string localText;
    std::string peerText;
    int lport = -1;
    int pport = -1;
    return AddressOf(local, localText, lport) && AddressOf(peer, peerText, pport) && lport == localPort &&
           pport == peerPort && peerText == peerAddress;
}

} // namespace

int FindConnectionSocket(int localPort, const std::string& peerAddress, int peerPort) {
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) {
        return -1;
    }
    int found = -1;
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(dir)) {
            continue;
        }
        if (Matches(static_cast<int>(fd), localPort, peerAddress, peerPort)) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(dir);
    return found;
}

void WaitForPeerToLeave(int fd, const std::atomic<bool>& stop) {
    WaitForRelease(fd, stop, [] { return false; });
}

bool WaitForRelease(int fd, const std::atomic<bool>& stop, const std::function<bool()>& released) {
    using namespace std::chrono_literals;
    while (!stop) {
        if (released()) {
            return true;
        }
        if (fd < 0) {
            std::this_thread::sleep_for(200ms);
            continue;
        }
        pollfd p{fd, static_cast<short>(POLLIN | POLLRDHUP), 0};
        int rc = poll(&p, 1, 200);
        if (rc < 0) {
            return false;
        }
        if (rc == 0) {
            continue;
        }
        if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) {
            return false;
        }
        char byte = 0;
        if (recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) {
            return false;
        }
        // The client sent more bytes; it is still there.
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

void ResetConnection(int fd) {
    if (fd < 0) {
        return;
    }
    linger hard{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
    // Replacing the descriptor closes the connection (a reset, given the zero linger) without
    // freeing the number, which the connection's owner will still use and close.
    int spare = socket(AF_INET, SOCK_STREAM, 0);
    if (spare < 0) {
        shutdown(fd, SHUT_RDWR);
        return;
    }
    dup2(spare, fd);
    close(spare);
}

} // namespace marketsim
