#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace marketsim {

// httplib keeps the connection's socket to itself; the hang and reset faults need it.
// Finds it among this process's descriptors by its address pair; -1 when not found.
int FindConnectionSocket(int localPort, const std::string& peerAddress, int peerPort);

// Returns once the peer has closed the connection or stop became true.
void WaitForPeerToLeave(int fd, const std::atomic<bool>& stop);

// Waits like WaitForPeerToLeave, and also ends when released() becomes true (checked a few times a
// second). True when it was released, false when the peer left or stop became true first.
bool WaitForRelease(int fd, const std::atomic<bool>& stop, const std::function<bool()>& released);

// Drops the connection with a TCP reset. The descriptor stays valid (it then refers to an
// unconnected socket), so its owner can still write to it and close it safely.
void ResetConnection(int fd);

} // namespace marketsim
