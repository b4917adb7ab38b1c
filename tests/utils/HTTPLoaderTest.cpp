#include "utils/HTTPLoader.h"

#include "support/LocalWebServer.h"
#include "support/ManualClock.h"
#include "support/RouteGate.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::HTTPLoader;
using platform::WebRequest;

namespace {

// Notes when a request has ended in any way, so a test can wait for an outcome that calls nothing.
struct EndWatch : platform::Lifetime {
    explicit EndWatch(WebRequest& r) {
        r.addEventListener(WebRequest::COMPLETE, this, &EndWatch::onEnd);
        r.addEventListener(WebRequest::IO_ERROR, this, &EndWatch::onEnd);
        r.addEventListener(WebRequest::SECURITY_ERROR, this, &EndWatch::onEnd);
    }
    void onEnd() { ended = true; }
    bool ended = false;
};

class HTTPLoaderTest : public testsupport::ManualClockTest {
protected:
    HTTPLoaderTest() {
        auto& s = web.server();
        s.Get("/feedback", [](const httplib::Request&, httplib::Response& r) { r.set_content(" 1\n", "text/plain"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("1", "text/plain");
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
            gate.wait();
            r.set_content("late", "text/plain");
        });
        web.start();
    }
    ~HTTPLoaderTest() override { gate.open(); }

    // Makes a loader whose callback records what it is given.
    std::unique_ptr<HTTPLoader> recordingLoader() {
        auto loader = std::make_unique<HTTPLoader>();
        loader->completeFun = [this](const std::string& text) { received.push_back(text); };
        return loader;
    }

    // Loads `url` and runs the loop until the request has ended.
    void loadToTheEnd(HTTPLoader& loader, const std::string& url) {
        EndWatch watch(loader.urlLoader());
        loader.urlLoader().load(url);
        ASSERT_TRUE(clock.runUntil([&] { return watch.ended; })) << url;
        clock.runPending();
    }

    testsupport::RouteGate gate;
    testsupport::LocalWebServer web;
    std::vector<std::string> received;
};

}  // namespace

TEST_F(HTTPLoaderTest, CompletionHandsTheBodyToTheCallbackEachTimeItLoads) {
    auto loader = recordingLoader();
    loadToTheEnd(*loader, web.url("/feedback"));
    EXPECT_EQ(received, std::vector<std::string>{" 1\n"});
    loadToTheEnd(*loader, web.url("/feedback"));  // the same loader serves again
    EXPECT_EQ(received.size(), 2u);

    HTTPLoader silent;  // no callback set: completion does nothing
    loadToTheEnd(silent, web.url("/feedback"));
}

TEST_F(HTTPLoaderTest, AnErrorStatusOrARefusedConnectionCallsNothing) {
    auto loader = recordingLoader();
    loadToTheEnd(*loader, web.url("/missing"));
    loadToTheEnd(*loader, "http://127.0.0.1:" + std::to_string(testsupport::LocalWebServer::closedPort()) + "/");
    EXPECT_TRUE(received.empty());
}

TEST_F(HTTPLoaderTest, AReplyAfterTheOwnerIsGoneCallsNothing) {
    auto gone = recordingLoader();
    auto witness = std::make_unique<HTTPLoader>();
    EndWatch witnessEnded(witness->urlLoader());
    gone->urlLoader().load(web.url("/stall"));
    witness->urlLoader().load(web.url("/stall"));
    ASSERT_TRUE(clock.runUntil([&] { return gate.waiting() == 2; }));

    gone.reset();  // its owner went away while the server still held the request
    gate.open();
    ASSERT_TRUE(clock.runUntil([&] { return witnessEnded.ended; }));
    clock.runPending();
    EXPECT_TRUE(received.empty());
}
