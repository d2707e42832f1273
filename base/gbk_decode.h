#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// Decodes GB18030 (a superset of GBK) text into wide text. A byte that does not start a valid
// sequence (or a sequence cut off at the end) becomes U+FFFD and decoding goes on with the next
// byte; it never fails. Safe on any thread.
wxString DecodeGbk(const char* data, size_t size);
std::wstring DecodeGbkW(const char* data, size_t size);
// Appends the decoded text to out (parsers reuse one buffer).
void DecodeGbkAppend(const char* data, size_t size, std::wstring& out);
// Whether DecodeGbk reads these two bytes as one character (a two-byte sequence it knows); parsers
// that cut GBK bytes at a separator which can also be a trail byte ("~") walk names with it.
bool IsGbkPair(unsigned char lead, unsigned char trail);
