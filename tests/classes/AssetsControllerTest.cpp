/*
 * Checks the load queue of AssetsController: its order, loads added from inside a callback, and
 * the stop at an unreadable file. The fixture writes three small files into a temporary folder and
 * makes it the assets root. Loads complete only when the clock runs its pending work, so the tests
 * queue first and read the log afterwards.
 */
#include "classes/AssetsController.h"

#include "platform/io/AssetsRoot.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using kestoria::AssetsController;

namespace {

class AssetsControllerTest : public testsupport::ManualClockTest {
protected:
    AssetsControllerTest() {
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before a load reads it.
            std::ofstream(folder.path() / name) << "text of " << name;
        }
        platform::AssetsRoot::setPath(folder.path());
    }

    testsupport::TempFolder folder;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AssetsControllerTest, LoadsStrictlyFirstInFirstOutAndQueuesFromCallbacksBehind) {
    auto& assets = AssetsController::Instance();
    assets.addLoaderURL("assets/a.txt", [&](const std::string& t) {
        log.push_back(t);
        // Queued while b.txt is already waiting, so c.txt comes after it, and "a done" is logged
        // before either.
        assets.addLoaderURL("assets/c.txt", [&](const std::string& t2) { log.push_back(t2); });
        log.push_back("a done");
    });
    assets.addLoaderURL("b.txt", [&](const std::string& t) { log.push_back(t); });
    assets.addLoaderURL("b.txt", nullptr);  // no callback: skipped
    EXPECT_TRUE(log.empty());               // loads complete on a later turn
    clock.runPending();
    EXPECT_EQ(log, (std::vector<std::string>{"text of a.txt", "a done", "text of b.txt", "text of c.txt"}));
    EXPECT_FALSE(assets.loading());
}

TEST_F(AssetsControllerTest, AFileThatCannotBeReadStopsTheQueueAndIsReported) {
    auto& assets = AssetsController::Instance();
    std::string failed;
    assets.setFailureHandler([&](const std::string& url, const std::string&) { failed = url; });
    assets.addLoaderURL("assets/missing.xml", [&](const std::string&) { log.push_back("missing"); });
    assets.addLoaderURL("assets/a.txt", [&](const std::string&) { log.push_back("a"); });
    clock.runPending();
    EXPECT_EQ(failed, "assets/missing.xml");
    // The second load stood behind the missing file, so neither callback has run.
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(AssetsController second, std::logic_error);
}
