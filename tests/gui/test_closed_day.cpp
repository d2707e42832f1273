// Answers dated an earlier day show the market closed: timed refreshes pause, the status line
// says 今日休市, forced refreshes still fetch, and an answer dated today lifts it.
#include "form_detail_test_access.h"
#include "main_window_fixture.h"
#include "ui/main/form_detail.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

constexpr std::time_t kThursday1000 = 1797472800; // 2026-12-17 10:00 Beijing time
// Trading periods that span the day on this machine, whatever its time zone; the weekend rule off.
const char* const kAllDay = "[Preference]\nStopRefreshOnWeekend=False\n"
                            "[Refresh]\nMFrom=00:00:00\nMTo=23:59:59\nLFrom=00:00:00\nLTo=23:59:59\n"
                            "[Stock]\nCode=sh600000,sz000001\n";
const wxString kClosed = wxString::FromUTF8("今日休市");

} // namespace

TEST_F(MainWindow, AnswersDatedYesterdayStopTimedRefreshesUntilOneIsDatedToday) {
    sim_.SetDate("2026-12-16");
    Open(kAllDay);
    // Before the first answer is handled: the event loop has not run since the window was made.
    FormMainTestAccess::SetUtcClock(*frame_, kThursday1000);
    wxStaticText* status = FormMainTestAccess::StatusText(*frame_);
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitFor([&] { return status->GetLabel().StartsWith(wxString::FromUTF8("刷新时间: ")); }));
    EXPECT_TRUE(status->GetLabel().EndsWith(" " + kClosed)) << status->GetLabel();

    // A timed refresh is not due; a forced one fetches and the market stays closed.
    int requests = sim_.QuoteRequests();
    frame_->StartRefresh(false);
    Pump(300);
    EXPECT_EQ(sim_.QuoteRequests(), requests);
    RefreshNow();
    EXPECT_TRUE(status->GetLabel().Contains(kClosed)) << status->GetLabel();

    // The detail window shows the quote's trading date after the status line.
    FormDetail* detail = frame_->GetDetailWindow();
    detail->ShowStock("sh600000", status->GetLabel(), status->GetForegroundColour());
    EXPECT_TRUE(
        FormDetailTestAccess::StatusText(*detail)->GetLabel().EndsWith(wxString::FromUTF8("行情 2026-12-16")))
        << FormDetailTestAccess::StatusText(*detail)->GetLabel();

    // Answers dated today: the status line no longer says it, and timed refreshes fetch again.
    sim_.SetDate("2026-12-17");
    RefreshNow();
    EXPECT_FALSE(status->GetLabel().Contains(kClosed)) << status->GetLabel();
    EXPECT_TRUE(
        FormDetailTestAccess::StatusText(*detail)->GetLabel().EndsWith(wxString::FromUTF8("行情 2026-12-17")))
        << FormDetailTestAccess::StatusText(*detail)->GetLabel();
    requests = sim_.QuoteRequests();
    frame_->StartRefresh(false);
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
}

// Only the chosen source's answer closes the day: a fallback's old snapshot does not. The verdict
// lets a timed refresh through half an hour later, and that answer confirms it.
TEST_F(MainWindow, OnlyTheChosenSourceClosesTheDayAndAsksAgainAfterHalfAnHour) {
    sim_.SetDate("2026-12-16");
    sim_.SetFault("sina:html"); // Sina fails; Tencent stands in with the same old quotes
    Open(kAllDay);
    FormMainTestAccess::SetUtcClock(*frame_, kThursday1000);
    wxStaticText* status = FormMainTestAccess::StatusText(*frame_);
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitFor([&] { return status->GetLabel().EndsWith(wxString::FromUTF8(" [腾讯]")); }));
    EXPECT_FALSE(status->GetLabel().Contains(kClosed)) << status->GetLabel();

    // The chosen source back: a timed refresh still reaches it, and its answer closes the day.
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    sim_.SetFault("none");
    const int sina = sim_.Requests("GET /rn=");
    frame_->StartRefresh(false);
    ASSERT_TRUE(WaitFor([&] { return sim_.Requests("GET /rn=") > sina; }));
    ASSERT_TRUE(WaitFor([&] { return status->GetLabel().EndsWith(" " + kClosed); })) << status->GetLabel();

    // Half an hour after the verdict a timed refresh checks again; the same old answer confirms it.
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    int requests = sim_.QuoteRequests();
    FormMainTestAccess::SetUtcClock(*frame_, kThursday1000 + 29 * 60);
    frame_->StartRefresh(false);
    Pump(300);
    EXPECT_EQ(sim_.QuoteRequests(), requests);
    FormMainTestAccess::SetUtcClock(*frame_, kThursday1000 + 30 * 60);
    frame_->StartRefresh(false);
    ASSERT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);
    EXPECT_TRUE(status->GetLabel().EndsWith(" " + kClosed)) << status->GetLabel();
    requests = sim_.QuoteRequests();
    frame_->StartRefresh(false);
    Pump(300);
    EXPECT_EQ(sim_.QuoteRequests(), requests);
}
