#include "platform/core/SingletonReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
bool armed = false;

void later() {
    if (armed) calls.push_back("later");
}

void remade() {
    if (armed) calls.push_back("remade");
}

// A reset whose work reaches for a singleton already reset, which so registers again.
void earlier() {
    if (!armed) return;
    calls.push_back("earlier");
    for (int i = 0; i < 64; ++i) platform::SingletonReset::add(&remade);  // enough to move the list
}

}  // namespace

TEST(SingletonReset, ResetsNewestFirstAndSurvivesAResetThatRegistersAnother) {
    platform::SingletonReset::add(&earlier);
    platform::SingletonReset::add(&later);
    armed = true;
    platform::SingletonReset::resetAll();
    // The resets registered during the pass run after the ones before them.
    std::vector<std::string> want{"later", "earlier"};
    want.insert(want.end(), 64, "remade");
    EXPECT_EQ(calls, want);
    armed = false;
}
