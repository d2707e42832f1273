#include "platform/shortcut_text.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <ostream>

void PrintTo(const Shortcut& shortcut, std::ostream* os) {
    *os << "{" << shortcut.modifiers << ", " << shortcut.keyCode << "}";
}

TEST(ShortcutText, ModifierSetOfEventStates) {
    EXPECT_EQ(ModifierSetOf(false, false, false, false), 0);
    EXPECT_EQ(ModifierSetOf(true, false, false, false), 1);
    EXPECT_EQ(ModifierSetOf(false, true, false, false), 2);
    EXPECT_EQ(ModifierSetOf(true, true, false, false), 3);
    EXPECT_EQ(ModifierSetOf(false, false, true, false), 4);
    EXPECT_EQ(ModifierSetOf(false, false, false, true), 8);
    EXPECT_EQ(ModifierSetOf(true, true, true, true), 15);
}

TEST(ShortcutText, ModifierText) {
    const struct {
        int modifiers;
        const char* text;
    } cases[] = {
        {1, "Alt + "},   {2, "Ctrl + "}, {3, "Ctrl + Alt + "},
        {4, "Shift + "}, {8, "Win + "},  {0, ""},
        {5, ""},         {6, ""},        {7, ""},
        {9, ""},         {12, ""},       {15, ""},
        {16, ""},        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModifierText(c.modifiers), c.text) << c.modifiers;
}

// KeyName and ToVirtualKey side by side: the keys one names are exactly those the other maps.
TEST(ShortcutText, KeyNameAndVirtualKey) {
    const struct {
        int keyCode;
        const char* name;
        int virtualKey;
    } cases[] = {
        {WXK_TAB, "Tab", 9},
        {'0', "0", 48},
        {'9', "9", 57},
        {'A', "A", 65},
        {'Z', "Z", 90},
        {'a', "A", 65},
        {'z', "Z", 90},
        {WXK_DELETE, "Del", 46},
        {WXK_END, "End", 35},
        {WXK_HOME, "Home", 36},
        {WXK_LEFT, "Left", 37},
        {WXK_UP, "Up", 38},
        {WXK_RIGHT, "Right", 39},
        {WXK_DOWN, "Down", 40},
        {WXK_INSERT, "Ins", 45},
        {WXK_F1, "F1", 112},
        {WXK_F5, "F5", 116},
        {WXK_F12, "F12", 123},
        // Unnamed keys.
        {0, "", -1},
        {WXK_BACK, "", -1},
        {WXK_RETURN, "", -1},
        {WXK_ESCAPE, "", -1},
        {WXK_SPACE, "", -1},
        {'.', "", -1},
        {'/', "", -1},
        {':', "", -1},
        {'@', "", -1},
        {'[', "", -1},
        {'`', "", -1},
        {'{', "", -1},
        {WXK_SHIFT, "", -1},
        {WXK_CONTROL, "", -1},
        {WXK_PAGEUP, "", -1},
        {WXK_PAGEDOWN, "", -1},
        {WXK_NUMPAD0, "", -1},
        {WXK_F13, "", -1},
        {WXK_F24, "", -1},
        {-5, "", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyName(c.keyCode), c.name) << c.keyCode;
        EXPECT_EQ(ToVirtualKey(c.keyCode), c.virtualKey) << c.keyCode;
    }
    for (int keyCode = -1; keyCode < 1000; ++keyCode)
        EXPECT_EQ(KeyName(keyCode).empty(), ToVirtualKey(keyCode) == -1) << keyCode;
}

TEST(ShortcutText, ToVirtualKeyExamples) {
    EXPECT_EQ(ToVirtualKey(313), 36);
    EXPECT_EQ(ToVirtualKey(97), 65);
    EXPECT_EQ(ToVirtualKey(366), -1);
}

TEST(ShortcutText, ReadShortcutText) {
    const struct {
        const char* text;
        Shortcut shortcut;
    } cases[] = {
        {"3,313", {3, 313}},
        {"3,315", {3, 315}},
        {"4,344", {4, 344}},
        {"3,9", {3, 9}},
        {"2,65", {2, 65}},
        {"", {0, 0}},
        {"3", {3, 0}},
        {"3,", {3, 0}},
        {"abc", {0, 0}},
        {"x,313", {0, 313}},
        {"12,313", {1, 0}},   // two-digit sets do not read back:
                              // "1", then ",313"
        {"3,31x3", {3, 31}},  // wtoi stops at the first non-digit
        {"3, 313", {3, 313}}, // and skips leading blanks
        {"3;313", {3, 313}},  // the separator is not checked
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadShortcutText(c.text), c.shortcut) << c.text;
}

TEST(ShortcutText, ParseOnlyTextsLongerThanThreeCharacters) {
    EXPECT_EQ(ParseShortcutText("3,313"), (Shortcut{3, 313}));
    EXPECT_EQ(ParseShortcutText("3,65"), (Shortcut{3, 65}));
    EXPECT_EQ(ParseShortcutText("3,9"), std::nullopt);
    EXPECT_EQ(ParseShortcutText("3,"), std::nullopt);
    EXPECT_EQ(ParseShortcutText(""), std::nullopt);
    EXPECT_EQ(ParseShortcutText("abcd"), (Shortcut{0, 0}));
}

TEST(ShortcutText, FormatShortcutText) {
    EXPECT_EQ(FormatShortcutText({3, 313}), "3,313");
    EXPECT_EQ(FormatShortcutText({4, 344}), "4,344");
    EXPECT_EQ(FormatShortcutText({0, 313}), "");
    EXPECT_EQ(FormatShortcutText({3, 0}), "");
    EXPECT_EQ(FormatShortcutText({}), "");
}

TEST(ShortcutText, HotkeyAccelerator) {
    const struct {
        Shortcut shortcut;
        const char* accelerator;
    } cases[] = {
        {{3, WXK_HOME}, "<Ctrl><Alt>Home"},
        {{3, WXK_UP}, "<Ctrl><Alt>Up"},
        {{3, WXK_DOWN}, "<Ctrl><Alt>Down"},
        {{3, WXK_INSERT}, "<Ctrl><Alt>Insert"},
        {{3, WXK_END}, "<Ctrl><Alt>End"},
        {{3, WXK_DELETE}, "<Ctrl><Alt>Delete"},
        {{1, WXK_LEFT}, "<Alt>Left"},
        {{2, WXK_RIGHT}, "<Ctrl>Right"},
        {{4, WXK_F5}, "<Shift>F5"},
        {{8, WXK_F12}, "<Super>F12"},
        {{2, WXK_TAB}, "<Ctrl>Tab"},
        {{2, 'A'}, "<Ctrl>a"},
        {{2, 'q'}, "<Ctrl>q"},
        {{1, '7'}, "<Alt>7"},
        {{15, WXK_F1}, "<Ctrl><Alt><Shift><Super>F1"},
        {{0, WXK_HOME}, "Home"},
        // Keys without a name cannot be registered.
        {{3, WXK_PAGEUP}, ""},
        {{3, WXK_BACK}, ""},
        {{3, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HotkeyAccelerator(c.shortcut), c.accelerator)
            << c.shortcut.modifiers << "," << c.shortcut.keyCode;
}
