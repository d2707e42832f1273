#pragma once

#include <wx/string.h>

#include <optional>
#include <string>

// Protects short secrets (the proxy password) for the current user, as base64 text.
// Linux: libsodium's secretbox with a random key kept in $XDG_CONFIG_HOME/tickora/secret.key (mode
// 0600); the text holds nonce and box. Windows: DPAPI (CryptProtectData), whose key belongs to the
// user's account.

// The protected text, or nothing when no key could be made or stored.
std::optional<wxString> ProtectSecret(const wxString& clear);
// The clear text, or nothing when the text does not open with this user's key.
std::optional<wxString> UnprotectSecret(const wxString& stored);

// The key file's path; empty on Windows, where there is none.
std::string SecretKeyPath();
