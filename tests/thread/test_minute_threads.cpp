#include "market/minute_thread.h"
#include "unit/local_http.h"
#include "unit/test_support.h"
#include "unit/wx_base_init.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <chrono>
#include <memory>

namespace {

class Owner : public wxEvtHandler {
public:
    Owner() {
        Bind(EVT_MINUTE_DONE, [this](wxThreadEvent& e) {
            const MinuteOutcome outcome = e.GetPayload<MinuteOutcome>();
            ++answers;
            if (outcome.error.empty() && outcome.answer.status == MinuteStatus::Ok)
                ++lines;
            if (e.GetInt() == 0)
                ++batchesEnded;
        });
    }
    ~Owner() override { DetachMinuteOwner(this); }
    static void Drain() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }
    int answers = 0;
    int lines = 0;
    int batchesEnded = 0;
};

// Batches of minute-line fetches overlap with single fetches and with owners going away: an owner
// that stays gets one answer per stock and one end per batch, none reaches an owner that is gone,
// and a batch whose owner went stops asking.
TEST(MinuteThreads, BatchesAndOwnersGoingAway) {
    EnsureWxBase();
    ScopedEnv env;
    env.ClearProxies();
    LocalHttpServer server([](const LocalRequest& request) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string code = request.target.substr(request.target.find("code=") + 5);
        return HttpResponse(200,
                            R"({"code":0,"data":{")" + code +
                                R"(":{"data":{"data":["0930 10.00 100 100000.00"],"date":"20261217"}}}})");
    });
    env.Set("TICKORA_MINUTE_HOST", server.HostPort());

    const std::vector<wxString> codes = {"sh600000", "sz000001", "sh601318", "sz000002", "sh510050"};
    const int rounds = 20, goneBatch = 20;
    Owner kept;
    for (int i = 0; i < rounds; ++i) {
        auto gone = std::make_unique<Owner>();
        ASSERT_TRUE(StartMinuteFetches(&kept, codes, HttpNetworkOptions()));
        ASSERT_TRUE(StartMinuteFetch(&kept, "sh600000", HttpNetworkOptions()));
        ASSERT_TRUE(StartMinuteFetches(gone.get(), std::vector<wxString>(goneBatch, "sz000001"),
                                       HttpNetworkOptions()));
        gone.reset(); // within its first fetch
        Owner::Drain();
    }
    WaitForMinuteThreads();
    Owner::Drain();
    EXPECT_EQ(kept.answers, rounds * static_cast<int>(codes.size() + 1));
    EXPECT_EQ(kept.lines, kept.answers);
    EXPECT_EQ(kept.batchesEnded, rounds * 2); // each batch's last answer and each single one
    int goneAsked = 0;
    for (const LocalRequest& r : server.Requests())
        goneAsked += r.target.find("sz000001") != std::string::npos;
    goneAsked -= rounds; // the kept batches' own
    EXPECT_LT(goneAsked, rounds * goneBatch / 2);
}

} // namespace
