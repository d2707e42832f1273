/*
 * Builds the autostart Desktop Entry text, with the executable path turned into a quoted Exec
 * value. IsUtf8 and a scan for control characters reject paths the entry cannot carry.
 * DesktopExecValue escapes the path for the Exec quoting rules, then again for the key file's own
 * backslash rule, and AutostartEntryText puts the result into a fixed entry.
 */
#include "platform/desktop_entry.h"

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int extra = 0;
        unsigned int min = 0, cp = 0;
        if (c < 0x80) {
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte needs extra continuation bytes after it, so extra or fewer bytes left from
        // p is a truncated sequence.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Example: C0 80 decodes to 0, below min 0x80, and is refused as overlong; ED A0 80
        // decodes to 0xD800, a surrogate, and is refused.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

} // namespace

std::optional<std::string> DesktopExecValue(const std::string& path) {
    if (path.empty() || !IsUtf8(path))
        return std::nullopt;
    std::string quoted = "\"";
    for (const char c : path) {
        // Refusing these bytes keeps a newline in the path from splitting the entry into another
        // key line.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%'; // a literal percent sign, not a field code
        quoted += c;
    }
    quoted += '"';
    // The key file itself reads "\\" as one backslash before the Exec rules see the value.
    std::string value;
    // Example: the path /a$b is "/a\$b" after the first pass and "/a\\$b" after this one, which
    // the key file reads back as "/a\$b".
    for (const char c : quoted) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

std::optional<std::string> AutostartEntryText(const std::string& executablePath) {
    const auto exec = DesktopExecValue(executablePath);
    if (!exec)
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tickora\n"
           "Exec=" +
           *exec +
           "\n"
           "Terminal=false\n";
}
