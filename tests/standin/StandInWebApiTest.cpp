#include "support/StandInWebApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <string>

using testsupport::StandInWebApi;
using testsupport::WebScript;

namespace {

WebScript replies() {
    WebScript w;
    w.gameVersion = "1.0.0;1.2.0";
    // The values are code, name, host, port, type and last sign-in. The first entry leaves host
    // and port empty to test the fallback, and the second has angle brackets in its name to test
    // the escaping.
    w.servers = {{"2", "North", "", "", 1, 1}, {"1", "South <old>", "10.0.0.9", "7001", -1, 0}};
    w.newAccount = "1,guest1001,secret";
    w.ticketFeedback = "1";
    w.preValidate = "0,closed for the night";
    return w;
}

// A failed connection gives "<no reply>", which matches none of the expected bodies, and leaves
// *status as it was.
std::string get(int port, const std::string& target, int* status = nullptr) {
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get(target.c_str());
    if (!res) return "<no reply>";
    if (status) *status = res->status;
    return res->body;
}

TEST(StandInWebApi, AnswersTheThreeWebApiRequestsInTheirReplyForms) {
    // No game server runs on 5555. The number only has to turn up in the server list.
    StandInWebApi web(replies(), "127.0.0.1", 5555);

    EXPECT_EQ(get(web.apiPort(), "/CommonAPI.aspx?Command=GameVersion&GameCode=KV_EN"), "1.0.0;1.2.0");
    EXPECT_EQ(get(web.apiPort(), "/CommonAPI.aspx?Command=GetNewAccount&GameCode=KV_EN&DeviceInfo=android"),
              "1,guest1001,secret");

    pugi::xml_document doc;
    // The reply is a temporary, but load_string parses its own copy, so the document stays valid
    // after this line.
    ASSERT_TRUE(doc.load_string(get(web.apiPort(), "/CommonAPI.aspx?Command=ServerListNew&GameCode=KV_EN&version=1.1.1").c_str()));
    auto servers = doc.document_element().children("Server");
    std::vector<std::string> rows;
    for (auto s : servers) {
        rows.push_back(std::string(s.attribute("code").value()) + "|" + s.attribute("name").value() + "|" +
                       s.attribute("host").value() + "|" + s.attribute("port").value() + "|" +
                       s.attribute("type").value() + "|" + s.attribute("islastsignin").value());
    }
    // A server without host and port points at the stand-in game server; names are escaped.
    EXPECT_EQ(rows, (std::vector<std::string>{"2|North|127.0.0.1|5555|1|1", "1|South <old>|10.0.0.9|7001|-1|0"}));

    // Requests are kept in order of arrival, so index 1 is the GetNewAccount request.
    const auto log = web.requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].param("DeviceInfo"), "android");
    EXPECT_EQ(web.count("ServerListNew"), 1u);
}

TEST(StandInWebApi, AnswersTicketPathsAndPreValidationOnItsOwnPort) {
    StandInWebApi web(replies(), "127.0.0.1", 5555);
    const std::string query = "?product_id=com.varnisk.runefolly&server=2&player_id=guest1001&ver=1.1.1";

    EXPECT_EQ(get(web.apiPort(), "/ticket/feedback.php" + query), "1");
    // The submit page shows the query's parameters as "name = value" lines, so finding one proves
    // that the query was read.
    EXPECT_NE(get(web.apiPort(), "/ticket/submit.php" + query + "&lang=EN").find("player_id = guest1001"), std::string::npos);
    EXPECT_EQ(web.requests().at(1).param("lang"), "EN");

    const std::string pre = "/_.aspx?Command=PreValidate&GameCode=KV_EN&Passport=guest1001";
    EXPECT_EQ(get(web.payPort(), pre), "0,closed for the night");
    int status = 0;
    get(web.apiPort(), pre, &status);
    EXPECT_EQ(status, 404) << "the pre-validation is a service of its own, not on the API port";
    // Both ports feed the same record, and the request answered with 404 is counted as well.
    EXPECT_EQ(web.count("PreValidate"), 2u);
}

TEST(StandInWebApi, RepliesMissingFromTheScenarioAre404AndTheScriptCanChange) {
    // An empty script sets no reply at all, which is different from setting an empty one.
    StandInWebApi web(WebScript{}, "127.0.0.1", 5555);
    int status = 0;
    get(web.apiPort(), "/CommonAPI.aspx?Command=GameVersion&GameCode=KV_EN", &status);
    EXPECT_EQ(status, 404);
    get(web.apiPort(), "/CommonAPI.aspx?Command=ServerListNew", &status);
    EXPECT_EQ(status, 404);

    WebScript w;
    w.servers.emplace();  // an empty list is still a list
    w.ticketFeedback = "0";
    // Replaces the replies of the running server, so the same port now answers what was 404
    // before.
    web.setScript(w);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(get(web.apiPort(), "/CommonAPI.aspx?Command=ServerListNew", &status).c_str()));
    EXPECT_EQ(status, 200);
    EXPECT_FALSE(doc.document_element().child("Server"));
    EXPECT_EQ(get(web.apiPort(), "/ticket/feedback.php", &status), "0");
}

TEST(StandInWebApi, ListensOnTheGivenPorts) {
    int api = 0;
    int pay = 0;
    {
        // Finds two free ports. The probe is destroyed at the end of the block and releases them
        // for the server below.
        StandInWebApi probe(WebScript{}, "127.0.0.1", 1);
        api = probe.apiPort();
        pay = probe.payPort();
    }
    StandInWebApi web(replies(), "127.0.0.1", 1, api, pay);
    EXPECT_EQ(web.apiBase(), "http://127.0.0.1:" + std::to_string(api) + "/");
    EXPECT_EQ(get(pay, "/_.aspx?Command=PreValidate"), "0,closed for the night");
    // web still holds the API port, so a second server on it must throw. Its pay port is 0, which
    // leaves the API port as the only one that can clash.
    EXPECT_THROW(StandInWebApi(replies(), "127.0.0.1", 1, api, 0), std::runtime_error);
}

}  // namespace
