/*
 * Filters input for numeric fields. The key filter judges one key-down against the field's current
 * text, selection and decimal setting. The change filter checks the whole new text after input
 * that did not come from a typed key.
 */
#include "number_input_rules.h"

#include <wx/defs.h>

namespace {

// The limit counts characters, including the decimal point.
constexpr size_t kMaxDigits = 8;

bool IsDigitKey(int keyCode) {
    return (keyCode >= '0' && keyCode <= '9') || (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9);
}

bool IsDecimalPointKey(int keyCode) {
    return keyCode == '.' || keyCode == WXK_NUMPAD_DECIMAL;
}

} // namespace

bool NumberKeyAllowed(const NumberFieldState& field, int keyCode, bool shift) {
    switch (keyCode) {
    // Editing and navigation keys pass before any length or content check, so a full field can
    // still be edited.
    case WXK_BACK:
    case WXK_RETURN:
    case WXK_DELETE:
    case WXK_LEFT:
    case WXK_RIGHT:
        return true;
    default:
        break;
    }
    const bool digit = IsDigitKey(keyCode);
    const bool point = IsDecimalPointKey(keyCode);
    if (!digit && !point)
        return false;
    if (shift)
        return false;
    // With a selection, the key replaces text instead of lengthening it, so a full field accepts
    // it.
    if (field.text.length() >= kMaxDigits && !field.hasSelection)
        return false;
    // A point needs text before it, so ".5" cannot be typed, and a field takes only one point.
    if (point)
        return field.allowDecimal && !field.text.empty() && !field.text.Contains(".");
    return true;
}

bool NumberTextChangeAllowed(const wxString& before, const wxString& after, bool allowDecimal) {
    // Text already over the limit may still shrink or keep its length, so an over-long value can
    // be cut down.
    if (after.length() > kMaxDigits && after.length() > before.length())
        return false;
    int points = 0;
    for (const wxUniChar c : after) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return false;
    }
    return points == 0 || (points == 1 && allowDecimal);
}
