#pragma once

#include "support/LocalWebServer.h"
#include "support/WebRequest.h"
#include "support/WebScript.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}

namespace testsupport {

// The stand-in game web API on 127.0.0.1, each listener on a thread of its own:
//   API port: CommonAPI.aspx?Command=GameVersion | ServerListNew | GetNewAccount, and the
//             support-ticket pages /ticket/submit.php, /ticket/view.php, /ticket/feedback.php;
//   pay port: _.aspx?Command=PreValidate (the payment pre-validation, a service of its own).
// Replies come from the WebScript (a reply left empty is a 404); listed servers without a host
// or port point at the game server given here. Every request is logged; the script can be
// replaced while running. All public members are safe to call from the test's thread.
class StandInWebApi {
public:
    StandInWebApi(WebScript script, std::string gameHost, int gamePort, int apiPort = 0, int payPort = 0);

    [[nodiscard]] int apiPort() const { return api_.port(); }
    [[nodiscard]] int payPort() const { return pay_.port(); }
    // "http://127.0.0.1:<port>/", what the configuration's API item and pay-check settings name.
    [[nodiscard]] std::string apiBase() const;
    [[nodiscard]] std::string payBase() const;

    void setScript(WebScript script);
    [[nodiscard]] std::vector<WebRequest> requests() const;
    // Requests made so far to a path ("/ticket/feedback.php") or a web API command ("GameVersion").
    [[nodiscard]] std::size_t count(std::string_view pathOrCommand) const;
    // Where log lines go (nowhere by default); called on the listeners' threads, so never the
    // trace, which belongs to the loop thread.
    void setLogSink(std::function<void(std::string_view)> sink);

private:
    void serveApi(const httplib::Request& req, httplib::Response& res);
    void servePay(const httplib::Request& req, httplib::Response& res);
    [[nodiscard]] std::string serverListXml() const;
    void record(const httplib::Request& req, int status);

    mutable std::mutex mutex_;
    WebScript script_;
    std::string gameHost_;
    int gamePort_;
    std::vector<WebRequest> requests_;
    std::function<void(std::string_view)> sink_;
    // Last, so the listeners stop before the state their handlers read goes.
    LocalWebServer api_;
    LocalWebServer pay_;
};

}  // namespace testsupport
