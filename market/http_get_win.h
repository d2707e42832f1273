#pragma once

// Windows only: the proxy-authentication prompt HttpGet shows when a proxy answers 407, replaceable
// by tests. It is given the WinINet request handle and returns what InternetErrorDlg returns:
// ERROR_INTERNET_FORCE_RETRY (12032) to send the request once more with what the user entered,
// anything else to give up ("无法连接网络").
using ProxyAuthPrompt = unsigned long (*)(void* request);

// Installs prompt (nullptr: the system's dialog) and returns the one installed before. Safe on any
// thread; a request in flight may still use the previous prompt.
ProxyAuthPrompt SetProxyAuthPrompt(ProxyAuthPrompt prompt);
