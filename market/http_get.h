#pragma once

#include <wx/string.h>

#include <string>

// The whole-request limit of a fetch unless the caller names a shorter one.
constexpr long kHttpTimeoutMs = 30000;

// One plain HTTP GET of host (optionally "host:port", port 80 otherwise) and path, with the
// proxy settings of the Network section. On success returns "" and fills body with the answer
// decoded from GB18030; otherwise returns one of the short Chinese error texts and body is empty.
// Safe on any thread. timeoutMs > 0 sets the whole-request limit (kHttpTimeoutMs otherwise); a
// request that runs out of time fails like one that lost its connection.
wxString HttpGet(const wxString& host, const wxString& path, wxString& body, long timeoutMs = 0);

// The same request, giving the answer's bytes undecoded (GB18030), for parsers that read the
// bytes directly and decode only the texts they keep.
wxString HttpGetBytes(const wxString& host, const wxString& path, std::string& bytes, long timeoutMs = 0);
