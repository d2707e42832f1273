#pragma once

// Service answers for tests are written in UTF-8 and sent as the services send them, in GBK.

#ifdef _WIN32
// winsock2.h before windows.h, which would bring the old winsock.h that local_http.h cannot use.
#include <winsock2.h>

#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cstdlib>
#include <string>

#ifdef _WIN32
// Code page 936 is GBK.
inline std::string Gbk(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n = static_cast<int>(utf8.size());
    std::wstring wide(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), n, nullptr, 0)),
        L'\0');
    if (wide.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), n, wide.data(),
                                            static_cast<int>(wide.size())) != static_cast<int>(wide.size()))
        std::abort();
    BOOL lossy = FALSE;
    const int w = static_cast<int>(wide.size());
    std::string out(
        static_cast<size_t>(WideCharToMultiByte(936, 0, wide.data(), w, nullptr, 0, nullptr, &lossy)), '\0');
    if (lossy || out.empty() ||
        WideCharToMultiByte(936, 0, wide.data(), w, out.data(), static_cast<int>(out.size()), nullptr,
                            &lossy) != static_cast<int>(out.size()) ||
        lossy)
        std::abort();
    return out;
}
#else
inline std::string Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        std::abort();
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t outLeft = out.size();
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1))
        std::abort();
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}
#endif

// A Sina statement in today's form (33 fields: the 30 the program reads, then date, time and a
// status). The numbers are distinct so that a field read from the wrong place shows.
inline std::string SinaStatementUtf8(const std::string& code, const std::string& name,
                                     const std::string& price = "10.20",
                                     const std::string& prevClose = "10.00") {
    return "var hq_str_" + code + "=\"" + name + ",10.10," + prevClose + "," + price +
           ",10.30,9.90,10.19,10.20,12345678,125000000.50,"
           "1000,10.19,2000,10.18,3000,10.17,4000,10.16,5000,10.15,"
           "1100,10.21,2100,10.22,3100,10.23,4100,10.24,5100,10.25,"
           "2024-01-05,15:00:00,00\";\n";
}

// A NetEase line as the service sends it (33 fields, the last a date).
inline std::string NeteaseLineUtf8(const std::string& digitCode, const std::string& name,
                                   const std::string& price = "10.20",
                                   const std::string& prevClose = "10.00") {
    return "var _ntes_quote_" + digitCode + ";" + name + ";" + prevClose +
           ";10.10;125000000.50;12345678;0.20;2.00;10.30;9.90;" + price +
           ";15:00:00;10.19;1000;10.18;2000;10.17;3000;10.16;4000;10.15;5000;"
           "10.21;1100;10.22;2100;10.23;3100;10.24;4100;10.25;5100;2024/01/05\n";
}

// A Tencent statement as the service sends it today ("~"-separated, 88 fields unless fields says
// otherwise; at least 38). Volumes in lots and the amount in units of 10,000 yuan, so the figures
// are those of SinaStatementUtf8 after its scaling.
inline std::string TencentStatementUtf8(const std::string& code, const std::string& name,
                                        const std::string& price = "10.20",
                                        const std::string& prevClose = "10.00", int fields = 88) {
    std::string text = "v_" + code + "=\"" + (code.rfind("sh", 0) == 0 ? "1" : "51") + "~" + name + "~" +
                       (code.size() > 2 ? code.substr(2) : "") + "~" + price + "~" + prevClose +
                       "~10.10~123456~60000~63456~"
                       "10.19~10~10.18~20~10.17~30~10.16~40~10.15~50~"
                       "10.21~11~10.22~21~10.23~31~10.24~41~10.25~51~"
                       "~20240105150000~0.20~2.00~10.30~9.90~10.20/123456/125000000~123456~12500.00005";
    for (int i = 38; i < fields; ++i)
        text += i == 61 ? "~GP-A" : "~0.50";
    return text + "\";\n";
}
