// How IniFile reads and writes texts that are not ASCII.
#include "store/ini_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

// A file as the profile functions of a Chinese Windows write it: the proxy texts in GBK.
TEST(IniFileText, ValuesThatAreNotUtf8AreReadAsGbk) {
    TempHome home;
    home.Write("a.ini", "[Network]\r\nProxyServer=\xB4\xFA\xC0\xED.lan\r\nProxyUser=\xD5\xC5\xC8\xFD\r\n"
                        "ProxyPort=8080\r\n[UI]\r\nName=\xE5\xBC\xA0\xE4\xB8\x89\r\nBroken=a\x80z\r\n");
    IniFile ini(home.File("a.ini"));
    const struct {
        const char* section;
        const char* key;
        const char* text;
    } cases[] = {
        {"Network", "ProxyServer", "代理.lan"}, {"Network", "ProxyUser", "张三"},
        {"Network", "ProxyPort", "8080"},       {"UI", "Name", "张三"}, // valid UTF-8 stays UTF-8
        {"UI", "Broken", "a\xEF\xBF\xBDz"}, // neither: the stray byte becomes U+FFFD
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.Read(c.section, c.key).value_or("?"), U(c.text)) << c.key;
}

TEST(IniFileText, ChineseValuesAreWrittenAsUtf8AndKeepTheOtherLines) {
    TempHome home;
    home.Write("a.ini", "[Network]\r\nProxyUser=\xD5\xC5\xC8\xFD\r\n");
    IniFile ini(home.File("a.ini"));
    ASSERT_TRUE(ini.Write("Network", "ProxyServer", U("代理.lan")));
    EXPECT_EQ(home.Read("a.ini"),
              "[Network]\nProxyUser=\xD5\xC5\xC8\xFD\nProxyServer=\xE4\xBB\xA3\xE7\x90\x86.lan\n");
    IniFile again(home.File("a.ini"));
    EXPECT_EQ(again.Read("Network", "ProxyServer").value_or("?"), U("代理.lan"));
    EXPECT_EQ(again.Read("Network", "ProxyUser").value_or("?"), U("张三"));
}

} // namespace
