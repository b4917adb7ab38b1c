/*
 * Loads addresses from a server in the test process and checks which notices a request gives, in
 * what order, and with what body or error text. The fixture registers the routes and starts the
 * server. A Probe on a request logs its notices, and the tests run the loop under a manual clock
 * until the log shows an end, then compare it. The /stall route holds its handler at the gate, so
 * that a timeout, close, reload or destruction can happen while a reply is still outstanding.
 */
#include "platform/net/WebRequest.h"

#include "support/LocalWebServer.h"
#include "support/ManualClock.h"
#include "support/PeakMemory.h"
#include "support/RouteGate.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

using platform::HttpStatusEvent;
using platform::IOErrorEvent;
using platform::WebRequest;

namespace {

// Records the notices of a request, in order.
struct Probe : platform::Lifetime {
    explicit Probe(WebRequest& r) : request(&r) {
        r.addEventListener(WebRequest::HTTP_STATUS, this, &Probe::onStatus);
        r.addEventListener(WebRequest::COMPLETE, this, &Probe::onComplete);
        r.addEventListener(WebRequest::IO_ERROR, this, &Probe::onIoError);
        r.addEventListener(WebRequest::SECURITY_ERROR, this, &Probe::onSecurityError);
    }
    void onStatus(HttpStatusEvent& e) { log.push_back("status " + std::to_string(e.status)); }
    void onComplete() {
        log.push_back("complete");
        // Copied during the notice, so the text outlives the request; it stays empty when the load
        // ends in an error.
        body = request->data();
    }
    void onIoError(IOErrorEvent& e) {
        log.push_back("ioError");
        errorText = e.text;
    }
    void onSecurityError() { log.push_back("securityError"); }
    // A status notice is always followed by completion or an error.
    [[nodiscard]] bool ended() const { return !log.empty() && log.back().rfind("status", 0) != 0; }

    // Not owned: onComplete() reads through it, so the request has to outlive the notices.
    WebRequest* request;
    std::vector<std::string> log;
    std::string body;
    std::string errorText;
};

const std::string BIG(1024 * 1024, 'x');
const std::string ZEROS(64 * 1024, '\0');
// 64 << 20 is 67108864 bytes, 1024 blocks of ZEROS and sixteen times the 4194304 bytes named in
// the error text.
constexpr std::size_t HUGE_BYTES = std::size_t{64} << 20;

class WebRequestTest : public testsupport::ManualClockTest {
protected:
    WebRequestTest() {
        auto& s = web.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("h\xc3\xa9llo", "text/plain; charset=utf-8");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(BIG, "text/plain"); });
        s.Get("/largest", [](const httplib::Request&, httplib::Response& r) {
            // Exactly the bound, not one byte over: this reply must still complete, which makes
            // the bound inclusive.
            r.set_content(std::string(platform::CurlTransfer::MAX_BODY_BYTES, 'y'), "text/plain");
        });
        // 64 MiB of zeros from one block, with and without a declared length.
        s.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            // The provider is called again with a growing offset; min() keeps the last write from
            // passing the declared length.
            r.set_content_provider(HUGE_BYTES, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return sink.write(ZEROS.data(), std::min(ZEROS.size(), HUGE_BYTES - offset));
            });
        });
        s.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                // No length is declared here, so the client can only notice the excess by counting
                // what arrives; done() ends the reply if it is read that far.
                if (offset >= HUGE_BYTES) {
                    sink.done();
                    return true;
                }
                return sink.write(ZEROS.data(), ZEROS.size());
            });
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
        // Redirects to itself, so only a bound on the number of redirects ends the load.
        s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("not here", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
            gate.wait();
            r.set_content("late", "text/plain");
        });
        web.start();
    }
    // Releases handlers still held on /stall before the members are destroyed, also when an ASSERT
    // left the test early; otherwise a server thread would stay blocked at the gate.
    ~WebRequestTest() override { gate.open(); }

    // Loads `url` and runs the loop until the request has ended.
    std::vector<std::string> fetch(const std::string& url, std::string* body = nullptr) {
        // Declared before the probe, so the probe, which points at it, is destroyed first.
        WebRequest request;
        Probe probe(request);
        request.load(url);
        EXPECT_TRUE(probe.log.empty()) << "nothing arrives inside load()";
        EXPECT_TRUE(clock.runUntil([&] { return probe.ended(); })) << url;
        // Runs what is still queued after the end, so that a surplus notice would show in the
        // returned log.
        clock.runPending();
        if (body) *body = probe.body;
        return probe.log;
    }

    // Declared before the server, so it is destroyed after it: the /stall handler uses the gate
    // from the server's side.
    testsupport::RouteGate gate;
    testsupport::LocalWebServer web;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(WebRequestTest, DeliversTheBodyOfA2xxResponseAfterItsStatus) {
    const struct {
        const char* path;
        std::string body;
    } cases[] = {
        {"/hello", "h\xc3\xa9llo"},
        {"/moved", "h\xc3\xa9llo"},  // redirect followed
        {"/big", BIG},
        {"/largest", std::string(platform::CurlTransfer::MAX_BODY_BYTES, 'y')},
    };
    for (const auto& c : cases) {
        std::string body;
        EXPECT_EQ(fetch(web.url(c.path), &body), (Log{"status 200", "complete"})) << c.path;
        // Compared with == inside EXPECT_TRUE so that a mismatch prints the size and not megabytes
        // of text.
        EXPECT_TRUE(body == c.body) << c.path << ": " << body.size() << " bytes";
    }
}

TEST_F(WebRequestTest, AnyOtherOutcomeEndsInAnErrorAndNeverInCompletion) {
    const int closedPort = testsupport::LocalWebServer::closedPort();
    // The plain server's own port under https: the connection succeeds and the handshake fails,
    // which is told apart from a refused connection.
    const std::string https = "https://127.0.0.1:" + std::to_string(web.port()) + "/hello";
    const struct {
        std::string url;
        Log log;
    } cases[] = {
        {web.url("/missing"), {"status 404", "ioError"}},
        {web.url("/broken"), {"status 500", "ioError"}},
        {web.url("/loop"), {"ioError"}},  // redirects beyond the bound
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", {"ioError"}},
        {https, {"securityError"}},  // a TLS handshake with a plain server
        {"ftp://127.0.0.1/file", {"ioError"}},
        {"file:///etc/hostname", {"ioError"}},
    };
    // An HTTP error still gives its status first; where no final response was obtained, the error
    // stands alone.
    for (const auto& c : cases) EXPECT_EQ(fetch(c.url), c.log) << c.url;
}

TEST_F(WebRequestTest, AStalledServerEndsInAnIoErrorWhenTheSchedulerTimeoutFires) {
    auto request = WebRequest::get(web.url("/stall"));
    Probe probe(*request);
    // Waits until the handler has reached the gate, so the request is truly under way before the
    // clock moves.
    ASSERT_TRUE(clock.runUntil([&] { return gate.waiting() == 1; }));
    // One millisecond short of the timeout nothing may have happened; the next millisecond must
    // end the request, which pins the exact moment.
    clock.advance(WebRequest::TIMEOUT_MS - 1);
    EXPECT_TRUE(probe.log.empty());
    EXPECT_EQ(WebRequest::pending(), 1);
    clock.advance(1);
    EXPECT_EQ(probe.log, Log{"ioError"});
    EXPECT_EQ(WebRequest::pending(), 0);
    EXPECT_EQ(probe.errorText, "the request timed out");
    gate.open();
    // The condition is never true, so the loop runs to its limit and the released reply has time
    // to arrive; it must add nothing to the log after the timeout.
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(probe.log, Log{"ioError"});
}

TEST_F(WebRequestTest, ARequestDestroyedClosedOrLoadedAgainHearsNothingOfTheEarlierLoad) {
    auto destroyed = WebRequest::get(web.url("/stall"));
    auto closed = WebRequest::get(web.url("/stall"));
    auto reloaded = WebRequest::get(web.url("/stall"));
    Probe closedProbe(*closed);
    Probe reloadedProbe(*reloaded);
    ASSERT_TRUE(clock.runUntil([&] { return gate.waiting() == 3; }));
    // Three ways of abandoning a load while its handler is held: destroying the request, closing
    // it, and starting another load on the same object.
    destroyed.reset();
    closed->close();
    reloaded->load(web.url("/hello"));
    gate.open();
    ASSERT_TRUE(clock.runUntil([&] { return reloadedProbe.ended(); }));
    // Moves past the timeout of the abandoned loads; a timer left running would add an ioError to
    // one of the logs.
    clock.advance(WebRequest::TIMEOUT_MS);
    EXPECT_EQ(reloadedProbe.log, (Log{"status 200", "complete"}));
    EXPECT_EQ(reloadedProbe.body, "h\xc3\xa9llo");
    EXPECT_TRUE(closedProbe.log.empty());
}

// A reply past the bound is never held: the transfer ends as an input/output error, which every
// caller's failure path hears, and the memory stays flat.
TEST_F(WebRequestTest, AReplyBodyPastTheBoundEndsInAnIoErrorWithoutBeingKept) {
    for (const char* path : {"/huge", "/huge-chunked"}) {
        // Made anew for each path, so the growth measured belongs to that one transfer.
        testsupport::PeakMemory peak;
        WebRequest request;
        Probe probe(request);
        request.load(web.url(path));
        ASSERT_TRUE(clock.runUntil([&] { return probe.ended(); }, 20000)) << path;
        // The server answers 200, yet no status is logged: a reply that breaks the bound gives the
        // error alone.
        EXPECT_EQ(probe.log, Log{"ioError"}) << path;
        EXPECT_EQ(probe.errorText, "the reply is larger than 4194304 bytes") << path;
        if (peak.measurable()) {
            // 24 MiB leaves room above the bound for buffers and the server's own use, but is well
            // under the 64 MiB that holding the whole reply would take.
            EXPECT_LT(*peak.growth(), std::size_t{24} << 20) << path;
        }
    }
}
