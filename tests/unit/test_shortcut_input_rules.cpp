#include "ui/logic/shortcut_input_rules.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace {

// Feeds key presses one after another into an empty field.
ShortcutEntry Press(std::initializer_list<std::pair<int, int>> keys, ShortcutEntry entry = {}) {
    for (const auto& [modifiers, keyCode] : keys)
        entry = ApplyShortcutKey(entry, modifiers, keyCode);
    return entry;
}

} // namespace

TEST(ShortcutInput, CompleteCombinations) {
    const struct {
        int modifiers;
        int keyCode;
        const char* text;
        const char* stored;
    } cases[] = {
        {3, WXK_HOME, "Ctrl + Alt + Home", "3,313"},
        {4, WXK_F5, "Shift + F5", "4,344"},
        {1, 'A', "Alt + A", "1,65"},
        {2, '5', "Ctrl + 5", "2,53"},
        {8, WXK_INSERT, "Win + Ins", "8,322"},
        {3, WXK_DELETE, "Ctrl + Alt + Del", "3,127"},
    };
    for (const auto& c : cases) {
        const ShortcutEntry entry = Press({{c.modifiers, c.keyCode}});
        EXPECT_EQ(entry.text, c.text);
        EXPECT_EQ(FormatShortcutText(entry.shortcut), c.stored);
    }
}

TEST(ShortcutInput, BuildsStepByStepAndBackspaceClears) {
    ShortcutEntry entry = Press({{2, WXK_CONTROL}});
    EXPECT_EQ(entry.text, "Ctrl + ");
    EXPECT_EQ(FormatShortcutText(entry.shortcut), "");
    entry = Press({{3, WXK_ALT}}, entry);
    EXPECT_EQ(entry.text, "Ctrl + Alt + ");
    EXPECT_EQ(entry.shortcut, (Shortcut{3, 0}));
    entry = Press({{3, WXK_HOME}}, entry);
    EXPECT_EQ(entry.text, "Ctrl + Alt + Home");
    EXPECT_EQ(FormatShortcutText(entry.shortcut), "3,313");

    for (int modifiers : {0, 2, 3, 6}) {
        const ShortcutEntry cleared = Press({{modifiers, WXK_BACK}}, entry);
        EXPECT_EQ(cleared.text, "") << modifiers;
        EXPECT_EQ(cleared.shortcut, Shortcut()) << modifiers;
    }
}

TEST(ShortcutInput, UnnamedModifierSetKeepsTextButEmptiesValue) {
    // Ctrl, then Ctrl+Shift, then Ctrl+Shift+A: set 6 has no text.
    const ShortcutEntry entry = Press({{2, WXK_CONTROL}, {6, WXK_SHIFT}, {6, 'A'}});
    EXPECT_EQ(entry.text, "Ctrl + ");
    EXPECT_EQ(FormatShortcutText(entry.shortcut), "");

    const ShortcutEntry complete = Press({{3, WXK_HOME}});
    const ShortcutEntry plainKey = Press({{0, 'A'}}, complete);
    EXPECT_EQ(plainKey.text, "Ctrl + Alt + Home");
    EXPECT_EQ(plainKey.shortcut, Shortcut());
}

TEST(ShortcutInput, UnnamedKeyKeepsOnlyTheModifiers) {
    const ShortcutEntry entry = Press({{3, WXK_HOME}, {3, WXK_PAGEUP}});
    EXPECT_EQ(entry.text, "Ctrl + Alt + ");
    EXPECT_EQ(entry.shortcut, (Shortcut{3, 0}));
    EXPECT_EQ(FormatShortcutText(entry.shortcut), "");
}

TEST(ShortcutInput, StoredTextsReadBackAsKeyPresses) {
    const ShortcutEntry shown = ApplyShortcutKey({{}, "before"}, 3, 313);
    EXPECT_EQ(shown.text, "Ctrl + Alt + Home");
    for (const char* text : {"", "abc"}) {
        const Shortcut read = ReadShortcutText(text);
        const ShortcutEntry entry = ApplyShortcutKey(shown, read.modifiers, read.keyCode);
        EXPECT_EQ(entry.text, "Ctrl + Alt + Home") << text;
        EXPECT_EQ(FormatShortcutText(entry.shortcut), "") << text;
    }
}

TEST(ShortcutInput, FocusTraversalKeys) {
    EXPECT_TRUE(IsFocusTraversalKey(0, WXK_TAB));
    EXPECT_TRUE(IsFocusTraversalKey(kModifierShift, WXK_TAB));
    EXPECT_FALSE(IsFocusTraversalKey(kModifierCtrl, WXK_TAB));
    EXPECT_FALSE(IsFocusTraversalKey(kModifierCtrl | kModifierAlt, WXK_TAB));
    EXPECT_FALSE(IsFocusTraversalKey(0, WXK_RETURN));
}
