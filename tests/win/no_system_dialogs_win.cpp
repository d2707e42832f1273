// Every test of the Windows unit_tests runs with the proxy prompt answered "not completed": a 407
// reached by a shared test (tests/unit) would otherwise open the system's password dialog, and
// nobody is there to close it. Tests that need another answer install their own for a while.
#include "market/http_get_win.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

unsigned long PromptNotCompleted(void*) {
    return ERROR_CANCELLED;
}

class NoSystemDialogs : public ::testing::Environment {
public:
    void SetUp() override { SetProxyAuthPrompt(&PromptNotCompleted); }
};

const auto* const kNoSystemDialogs = ::testing::AddGlobalTestEnvironment(new NoSystemDialogs);

} // namespace
