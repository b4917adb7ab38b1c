/*
 * Serves two HTTP listeners whose answers come from one replaceable script. Each GET runs on a
 * listener's thread: serveApi or servePay picks the reply while holding the mutex, lets the mutex
 * go, then hands the request and its final status to record, which locks again to store it and
 * passes a log line on. That order matters because std::mutex cannot be locked twice by one
 * thread. The test's thread reads the stored requests and swaps the script or the sink under the
 * same mutex.
 */
#include "support/StandInWebApi.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <optional>
#include <sstream>

namespace testsupport {

namespace {

constexpr const char* TEXT = "text/plain; charset=utf-8";

// An absent body is what makes a 404. A body that is present but empty still goes out as a 200
// with no content, so a script can tell the two cases apart.
void reply(httplib::Response& res, const std::optional<std::string>& body, const char* type = TEXT) {
    if (!body) {
        res.status = 404;
        res.set_content("not in the scenario", TEXT);
        return;
    }
    res.status = 200;
    res.set_content(*body, type);
}

// Escapes in a single pass, so the "&" of an entity just written is not escaped again: "a<b&c"
// becomes "a&lt;b&amp;c". Single quotes stay as they are, which suits element text.
std::string escapeHtml(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The ticket pages are shown in a browser; the stand-in's page just says what was asked for.
std::string ticketPage(const httplib::Request& req) {
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Support</title></head><body>";
    html += "<h1>Stand-in support page</h1><p>" + escapeHtml(req.path) + "</p><ul>";
    for (const auto& [k, v] : req.params) html += "<li>" + escapeHtml(k) + " = " + escapeHtml(v) + "</li>";
    return html + "</ul></body></html>";
}

}  // namespace

StandInWebApi::StandInWebApi(WebScript script, std::string gameHost, int gamePort, int apiPort, int payPort)
    : script_(std::move(script)), gameHost_(std::move(gameHost)), gamePort_(gamePort) {
    // The handlers go in before start(), since requests can arrive as soon as a listener runs. The
    // pattern matches every path, so unknown ones also reach the handler, get their 404 and are
    // recorded.
    api_.server().Get(".*", [this](const httplib::Request& q, httplib::Response& r) { serveApi(q, r); });
    pay_.server().Get(".*", [this](const httplib::Request& q, httplib::Response& r) { servePay(q, r); });
    api_.start(apiPort);
    pay_.start(payPort);
}

std::string StandInWebApi::apiBase() const { return "http://127.0.0.1:" + std::to_string(apiPort()) + "/"; }

std::string StandInWebApi::payBase() const { return "http://127.0.0.1:" + std::to_string(payPort()) + "/"; }

// A handler holds the mutex for its whole reply, so a request is answered wholly from the old
// script or wholly from the new one.
void StandInWebApi::setScript(WebScript script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

// Returns a copy taken under the lock; requests arriving later do not show up in it.
std::vector<WebRequest> StandInWebApi::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t StandInWebApi::count(std::string_view pathOrCommand) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    // A request counts once even if both its path and its command match. With one GameVersion
    // request made, count("GameVersion") and count("/CommonAPI.aspx") both give 1.
    for (const auto& r : requests_) {
        if (r.path == pathOrCommand || r.param("Command") == pathOrCommand) ++n;
    }
    return n;
}

void StandInWebApi::setLogSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void StandInWebApi::serveApi(const httplib::Request& req, httplib::Response& res) {
    {
        std::lock_guard lock(mutex_);
        const std::string command = req.get_param_value("Command");
        if (req.path == "/CommonAPI.aspx" && command == "GameVersion") {
            reply(res, script_.gameVersion);
        } else if (req.path == "/CommonAPI.aspx" && command == "ServerListNew") {
            // A literal body wins over the structured list, so a test can send malformed XML even
            // when servers are set. With neither, the result is empty and becomes a 404.
            const auto body = script_.serverListBody ? script_.serverListBody
                              : script_.servers      ? std::optional(serverListXml())
                                                     : std::nullopt;
            reply(res, body, "text/xml; charset=utf-8");
        } else if (req.path == "/CommonAPI.aspx" && command == "GetNewAccount") {
            reply(res, script_.newAccount);
        } else if (req.path == "/ticket/feedback.php") {
            reply(res, script_.ticketFeedback);
        } else if (req.path == "/ticket/submit.php" || req.path == "/ticket/view.php") {
            // The one reply here that does not depend on the script: it is a 200 whatever the
            // scenario holds.
            reply(res, ticketPage(req), "text/html; charset=utf-8");
        } else {
            reply(res, std::nullopt);
        }
    }
    // Every branch above has gone through reply(), so the status is already set, and the lock's
    // block has ended, as record() needs.
    record(req, res.status);
}

void StandInWebApi::servePay(const httplib::Request& req, httplib::Response& res) {
    {
        std::lock_guard lock(mutex_);
        if (req.path == "/_.aspx" && req.get_param_value("Command") == "PreValidate") {
            reply(res, script_.preValidate);
        } else {
            reply(res, std::nullopt);
        }
    }
    record(req, res.status);
}

// Call with the mutex held and script_.servers set, as it is dereferenced unchecked. An empty list
// gives a ServerList element without children.
std::string StandInWebApi::serverListXml() const {
    pugi::xml_document doc;
    auto root = doc.append_child("ServerList");
    for (const auto& s : *script_.servers) {
        auto e = root.append_child("Server");
        e.append_attribute("code") = s.code.c_str();
        e.append_attribute("name") = s.name.c_str();
        e.append_attribute("host") = (s.host.empty() ? gameHost_ : s.host).c_str();
        // The port is sent as text: an empty one with gamePort_ 9000 gives port="9000". The
        // temporary string lives until the end of the statement, and pugixml copies the value by
        // then.
        e.append_attribute("port") = (s.port.empty() ? std::to_string(gamePort_) : s.port).c_str();
        e.append_attribute("type") = s.type;
        e.append_attribute("islastsignin") = s.islastsignin;
    }
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

// Builds lines such as "web <- /CommonAPI.aspx?Command=GameVersion -> 200".
void StandInWebApi::record(const httplib::Request& req, int status) {
    WebRequest r{req.path, {req.params.begin(), req.params.end()}};
    std::string line = "web <- " + req.path;
    char sep = '?';
    for (const auto& [k, v] : req.params) {
        line += sep + k + "=" + v;
        sep = '&';
    }
    line += " -> " + std::to_string(status);
    std::function<void(std::string_view)> sink;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(r));
        sink = sink_;
    }
    // Called on a copy and outside the lock, so a sink may itself call requests() or setLogSink()
    // without a deadlock. Both listeners can be in here at once, so the sink must allow that.
    if (sink) sink(line);
}

}  // namespace testsupport
