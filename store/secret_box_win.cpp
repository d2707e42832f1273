#include "store/secret_box.h"

#include <windows.h>

#include <dpapi.h>
#include <wx/base64.h>

#include <vector>

namespace {

// Releases what DPAPI allocated, wiping clear text first.
struct BlobGuard {
    DATA_BLOB& blob;
    bool secret;
    ~BlobGuard() {
        if (!blob.pbData)
            return;
        if (secret)
            ::SecureZeroMemory(blob.pbData, blob.cbData);
        ::LocalFree(blob.pbData);
    }
};

} // namespace

// DPAPI keeps the key with the user's account: there is no key file.
std::string SecretKeyPath() {
    return {};
}

std::optional<wxString> ProtectSecret(const wxString& clear) {
    const wxScopedCharBuffer utf8 = clear.utf8_str();
    DATA_BLOB in{static_cast<DWORD>(utf8.length()), reinterpret_cast<BYTE*>(const_cast<char*>(utf8.data()))};
    DATA_BLOB out{};
    BlobGuard guard{out, false};
    if (!::CryptProtectData(&in, L"Tickora", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return wxBase64Encode(out.pbData, out.cbData);
}

std::optional<wxString> UnprotectSecret(const wxString& stored) {
    if (stored.empty())
        return std::nullopt;
    size_t posErr = 0;
    wxMemoryBuffer bytes = wxBase64Decode(stored, wxBase64DecodeMode_Strict, &posErr);
    if (bytes.IsEmpty())
        return std::nullopt;
    DATA_BLOB in{static_cast<DWORD>(bytes.GetDataLen()), static_cast<BYTE*>(bytes.GetData())};
    DATA_BLOB out{};
    BlobGuard guard{out, true};
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return wxString::FromUTF8(reinterpret_cast<const char*>(out.pbData), out.cbData);
}
