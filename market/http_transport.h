#pragma once

// The platform's half of HttpGet: one GET on the wire (http_get_linux.cpp: libcurl; http_get_win.cpp:
// WinINet). The shared half (http_get.cpp) checks the host and path, passes the caller's network
// options on, and turns the outcome into the error texts the callers show.

#include "market/http_get.h"

#include <cstddef>
#include <string>

// Every request's user agent.
constexpr char kHttpUserAgent[] = "HTTPGET";

// No quote answer comes near this; a larger one is a broken or hostile server.
constexpr size_t kHttpMaxBodyBytes = 64u * 1024 * 1024;

struct HttpRequest {
    std::string host;     // as the caller gave it: "name", "name:port", "[v6]" or "[v6]:port"
    std::string hostName; // the name alone (an IPv6 address without its brackets)
    int port = 80;        // 443 for HTTPS when the host names none
    bool secure = false;  // HTTPS
    std::string target;   // the request target: starts with '/', nothing that could split the line
    std::string referer;  // empty: none
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000; // the whole request, answer included
    HttpNetworkOptions network;
};

enum class HttpOutcome {
    Answered,     // an answer came whole: status and body are set
    NoSession,    // the session could not be opened, or a proxy wanted credentials nobody gave
    NoConnection, // the connection to the host could not be set up
    NoRequest,    // the request could not be made
    SendFailed,   // name resolution, refused connection, time-out, lost connection, body too large
};

// Sends the request. status is the answer's HTTP status, or 0 when none was read; body holds the
// answer's bytes (at most kHttpMaxBodyBytes).
HttpOutcome SendHttpRequest(const HttpRequest& request, long& status, std::string& body);
