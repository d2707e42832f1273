#include "ui/logic/number_input_rules.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

TEST(NumberInput, KeyTable) {
    const struct {
        const char* text;
        bool hasSelection;
        bool allowDecimal;
        int keyCode;
        bool shift;
        bool allowed;
    } cases[] = {
        // Editing keys always pass, even on a full field.
        {"12345678", false, true, WXK_BACK, false, true},
        {"12345678", false, true, WXK_RETURN, false, true},
        {"12345678", false, true, WXK_DELETE, false, true},
        {"12345678", false, true, WXK_LEFT, false, true},
        {"12345678", false, true, WXK_RIGHT, false, true},
        // Digits below 8 characters, or over a selection.
        {"", false, true, '0', false, true},
        {"1234567", false, true, '9', false, true},
        {"12345678", false, true, '9', false, false},
        {"12345678", true, true, '9', false, true},
        {"123456789", false, true, '1', false, false},
        {"", false, true, WXK_NUMPAD0, false, true},
        {"1234567", false, true, WXK_NUMPAD9, false, true},
        {"12345678", false, true, WXK_NUMPAD5, false, false},
        // The decimal point: not first, only once, only when allowed, within the length rule.
        {"12", false, true, '.', false, true},
        {"12", false, true, WXK_NUMPAD_DECIMAL, false, true},
        {"", false, true, '.', false, false},
        {"", true, true, '.', false, false},
        {"1.5", false, true, '.', false, false},
        {"1.5", true, true, '.', false, false},
        {"12", false, false, '.', false, false},
        {"12", false, false, WXK_NUMPAD_DECIMAL, false, false},
        {"1234567", false, true, '.', false, true},
        {"12345678", false, true, '.', false, false},
        {"12345678", true, true, '.', false, true},
        // Digits with decimals off are still fine.
        {"12", false, false, '3', false, true},
        // Everything else is refused.
        {"12", false, true, '-', false, false},
        {"12", false, true, WXK_NUMPAD_SUBTRACT, false, false},
        {"12", false, true, 'A', false, false},
        {"12", false, true, 'V', false, false},
        {"12", false, true, ',', false, false},
        {"12", false, true, WXK_SPACE, false, false},
        {"12", false, true, WXK_HOME, false, false},
        {"12", false, true, WXK_END, false, false},
        {"12", false, true, WXK_UP, false, false},
        {"12", false, true, WXK_INSERT, false, false},
        {"12", false, true, WXK_TAB, false, false},
        {"12", false, true, WXK_F1, false, false},
        {"12", false, true, 0, false, false},
        // Shift turns digit keys into symbols.
        {"12", false, true, '3', true, false},
        {"12", false, true, '.', true, false},
        {"12", false, true, WXK_BACK, true, true},
    };
    for (const auto& c : cases) {
        const NumberFieldState field{c.text, c.hasSelection, c.allowDecimal};
        EXPECT_EQ(NumberKeyAllowed(field, c.keyCode, c.shift), c.allowed)
            << "text '" << c.text << "' selection " << c.hasSelection << " decimal " << c.allowDecimal
            << " key " << c.keyCode << " shift " << c.shift;
    }
}

// Text that arrives without a key press (a middle-click paste, an input method, a drop).
TEST(NumberInput, ChangeTable) {
    const struct {
        const char* before;
        const char* after;
        bool allowDecimal;
        bool allowed;
    } cases[] = {
        {"", "12.5", true, true},
        {"12", "1234", true, true},
        {"", "12345678", true, true},
        {"", "123456789", true, false},
        // A longer text set by the program may still shrink.
        {"1234567890", "123456789", true, true},
        {"12", "", true, true},
        {"1.5", ".5", true, true},
        {"12", "12.", false, false},
        {"12", "1.2.", true, false},
        {"", "8;sz000001,1", true, false},
        {"", "1,sh60", false, false},
        {"", "-1", true, false},
        {"", "1e3", true, false},
        {"", " 12", true, false},
        {"", "\xef\xbc\x91", true, false}, // a full-width digit from an input method
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberTextChangeAllowed(wxString::FromUTF8(c.before), wxString::FromUTF8(c.after),
                                          c.allowDecimal),
                  c.allowed)
            << c.before << " -> " << c.after;
}
