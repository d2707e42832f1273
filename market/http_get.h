#pragma once

#include <wx/string.h>

#include <string>

// The whole-request limit of a fetch unless the caller names a shorter one.
constexpr long kHttpTimeoutMs = 30000;

// How requests reach the network: the five Network settings as values. The caller reads them
// (on the GUI thread) and hands them over; HttpGet reads no settings of its own. The defaults
// are the settings' defaults: the system's configuration, no credentials.
struct HttpNetworkOptions {
    bool directCall = false;
    bool autoProxy = true;
    std::string proxyServer, proxyPort, proxyUser, proxyPassword;
};

// One plain HTTP GET of host (optionally "host:port", port 80 otherwise) and path, through the
// network as the options say. On success returns "" and fills body with the answer decoded from
// GB18030; otherwise returns one of the short Chinese error texts and body is empty. Safe on any
// thread. timeoutMs > 0 sets the whole-request limit (kHttpTimeoutMs otherwise); a request that
// runs out of time fails like one that lost its connection.
wxString HttpGet(const wxString& host, const wxString& path, const HttpNetworkOptions& network,
                 wxString& body, long timeoutMs = 0);

// How a request goes on the wire: plain HTTP (port 80 when the host names none) or HTTPS (port 443
// when none is named; the server's certificate is checked against the system's authorities).
enum class HttpScheme { Http, Https };

// The same request, giving the answer's bytes undecoded (GB18030), for parsers that read the
// bytes directly and decode only the texts they keep.
wxString HttpGetBytes(const wxString& host, const wxString& path, const HttpNetworkOptions& network,
                      std::string& bytes, long timeoutMs = 0, HttpScheme scheme = HttpScheme::Http);
