#include "ui/logic/time_input_rules.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace {

wxDateTime At(int hour, int minute, int second, int day = 15) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Jan, 2024,
                      static_cast<wxDateTime::wxDateTime_t>(hour),
                      static_cast<wxDateTime::wxDateTime_t>(minute),
                      static_cast<wxDateTime::wxDateTime_t>(second));
}

} // namespace

TEST(TimeInput, SegmentOfCaret) {
    const int expected[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2};
    for (long position = 0; position < static_cast<long>(std::size(expected)); ++position)
        EXPECT_EQ(SegmentOfCaret(position), expected[position]) << position;
    EXPECT_EQ(SegmentOfCaret(-1), 0);
}

TEST(TimeInput, SegmentSelection) {
    EXPECT_EQ(SegmentSelection(0).from, 0);
    EXPECT_EQ(SegmentSelection(0).to, 2);
    EXPECT_EQ(SegmentSelection(1).from, 3);
    EXPECT_EQ(SegmentSelection(1).to, 5);
    EXPECT_EQ(SegmentSelection(2).from, 6);
    EXPECT_EQ(SegmentSelection(2).to, 8);
}

TEST(TimeInput, LeftAndRightWrapAround) {
    const struct {
        int segment;
        int keyCode;
        int next;
    } cases[] = {
        {0, WXK_LEFT, 2},  {1, WXK_LEFT, 0},  {2, WXK_LEFT, 1},
        {0, WXK_RIGHT, 1}, {1, WXK_RIGHT, 2}, {2, WXK_RIGHT, 0},
    };
    const wxDateTime time = At(9, 20, 0);
    for (const auto& c : cases) {
        const auto next = StepTimeField({time, c.segment}, c.keyCode);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->segment, c.next) << c.segment << " " << c.keyCode;
        EXPECT_EQ(next->time, time);
    }
}

TEST(TimeInput, UpAndDownCarryAcrossTheWholeDateTime) {
    const struct {
        wxDateTime time;
        int segment;
        int keyCode;
        const char* shown;
    } cases[] = {
        {At(9, 20, 0), 1, WXK_UP, "09:21:00"},   {At(9, 59, 30), 1, WXK_UP, "10:00:30"},
        {At(23, 30, 0), 0, WXK_UP, "00:30:00"},  {At(0, 0, 10), 1, WXK_DOWN, "23:59:10"},
        {At(9, 20, 0), 0, WXK_DOWN, "08:20:00"}, {At(9, 59, 59), 2, WXK_UP, "10:00:00"},
        {At(10, 0, 0), 2, WXK_DOWN, "09:59:59"}, {At(0, 0, 0), 0, WXK_DOWN, "23:00:00"},
    };
    for (const auto& c : cases) {
        const auto next = StepTimeField({c.time, c.segment}, c.keyCode);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(FormatTimeField(next->time), c.shown);
        EXPECT_EQ(next->segment, c.segment);
    }
    // The date moves with the time.
    EXPECT_EQ(StepTimeField({At(23, 30, 0), 0}, WXK_UP)->time, At(0, 30, 0, 16));
    EXPECT_EQ(StepTimeField({At(0, 0, 10), 1}, WXK_DOWN)->time, At(23, 59, 10, 14));
}

TEST(TimeInput, AddSegmentUnit) {
    EXPECT_EQ(AddSegmentUnit(At(9, 20, 0), 0, 1), At(10, 20, 0));
    EXPECT_EQ(AddSegmentUnit(At(9, 20, 0), 1, -1), At(9, 19, 0));
    EXPECT_EQ(AddSegmentUnit(At(9, 20, 0), 2, 3), At(9, 20, 3));
    EXPECT_FALSE(AddSegmentUnit(wxDateTime(), 1, 1).IsValid());
}

TEST(TimeInput, OtherKeysDoNothing) {
    for (int keyCode :
         std::initializer_list<int>{'1', 'A', WXK_HOME, WXK_END, WXK_BACK, WXK_DELETE, WXK_RETURN, WXK_TAB})
        EXPECT_FALSE(StepTimeField({At(9, 20, 0), 1}, keyCode).has_value()) << keyCode;
}

TEST(TimeInput, InvalidTime) {
    EXPECT_EQ(FormatTimeField(wxDateTime()), "");
    const auto up = StepTimeField({wxDateTime(), 1}, WXK_UP);
    ASSERT_TRUE(up.has_value());
    EXPECT_FALSE(up->time.IsValid());
    const auto left = StepTimeField({wxDateTime(), 1}, WXK_LEFT);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->segment, 0);
}
