// The proxy password at rest on Windows: DPAPI, stored as base64 text.
#include "win_test_support.h"

#include "store/secret_box.h"
#include "store/settings.h"

#include <gtest/gtest.h>

#include <wx/base64.h>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

TEST(SecretBoxWin, RoundTripThroughDpapi) {
    EXPECT_EQ(SecretKeyPath(), ""); // the key belongs to the user's account, not to a file
    for (const char* clear : {"s3cret-pass", "pa:ss word", "密码123"}) {
        const auto stored = ProtectSecret(U(clear));
        ASSERT_TRUE(stored.has_value()) << clear;
        EXPECT_EQ(stored->Find(U(clear)), wxNOT_FOUND) << clear;
        // Base64 text: it decodes, and the protected bytes are more than the clear text.
        size_t errorAt = 0;
        EXPECT_GT(wxBase64Decode(*stored, wxBase64DecodeMode_Strict, &errorAt).GetDataLen(), strlen(clear));
        EXPECT_EQ(UnprotectSecret(*stored).value_or("?"), U(clear)) << clear;
    }
}

TEST(SecretBoxWin, TextsThatDoNotUnprotectGiveNothing) {
    const auto stored = ProtectSecret("s3cret-pass");
    ASSERT_TRUE(stored.has_value());
    // A changed byte inside the protected data.
    size_t errorAt = 0;
    wxMemoryBuffer bytes = wxBase64Decode(*stored, wxBase64DecodeMode_Strict, &errorAt);
    static_cast<unsigned char*>(bytes.GetData())[bytes.GetDataLen() - 1] ^= 0x55;
    const wxString tampered = wxBase64Encode(bytes);
    for (const wxString& text : {wxString(), wxString("plain"), wxString("cGxhaW4="), tampered})
        EXPECT_FALSE(UnprotectSecret(text).has_value()) << text;
}

TEST(SecretBoxWin, SettingsStoreThePasswordProtectedAndTakeAClearOneAsIs) {
    TempFolder folder;
    {
        Settings s(folder.File("Tickora.ini"));
        s.SetProxyPassword(U("s3cret-密码"));
    }
    const std::string text = folder.Read("Tickora.ini");
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    EXPECT_NE(text.find("ProxyPassword="), std::string::npos);
    EXPECT_EQ(Settings(folder.File("Tickora.ini")).GetProxyPassword(), U("s3cret-密码"));

    // A file with the password in clear (edited by hand): taken as it is, protected at the next set.
    folder.Write("Tickora.ini", "[Network]\r\nProxyPassword=plain\r\n");
    Settings s(folder.File("Tickora.ini"));
    EXPECT_EQ(s.GetProxyPassword(), "plain");
    s.SetProxyPassword("plain2");
    EXPECT_EQ(folder.Read("Tickora.ini").find("plain"), std::string::npos);
    EXPECT_EQ(Settings(folder.File("Tickora.ini")).GetProxyPassword(), "plain2");
}

} // namespace
