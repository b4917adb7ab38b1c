/*
 * Checks the reader that turns the server list's XML into ServerInfo records. The result has two
 * levels: no value when the body is refused as a whole, and a list, possibly empty, when it is
 * well formed. Missing or odd attributes never refuse a document here; they become empty texts, 0
 * or false.
 */
#include "models/ServerListReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ServerInfo;
using kestoria::ServerListReader;

TEST(ServerListReader, OneRecordPerServerElementOfTheRootInDocumentOrder) {
    // Only Server elements directly below the root count, so Note and the nested Server add no
    // record. References are decoded in attribute values: A&amp;B &#65; is read as A&B A.
    const auto servers = ServerListReader::parse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- list -->\n<ServerList>\n"
        "  <Server code=\"9\" name=\"Valley\" host=\"10.0.0.1\" port=\"7001\" type=\"1\" islastsignin=\"1\"/>\n"
        "  <Note code=\"x\"/>\n"
        "  <Server code=\"11\" name=\"A&amp;B &#65;\" type=\"-1\"><Server code=\"nested\"/></Server>\n"
        "  <Server/>\n"
        "</ServerList>");
    ASSERT_TRUE(servers.has_value());
    EXPECT_EQ(*servers, (std::vector<ServerInfo>{
                            {"9", "Valley", "10.0.0.1", "7001", 1, true},
                            {"11", "A&B A", "", "", -1, false},
                            {"", "", "", "", 0, false},  // every attribute missing
                        }));
}

TEST(ServerListReader, TypeAndLastSignInAreReadAsWholeNumbers) {
    struct Case {
        std::string type;
        std::string islastsignin;
        int wantType;
        bool wantLast;
    };
    // A number is read from the start of the text: 3.7 gives 3, spaces around 2 are ignored, and
    // text without digits gives 0. The sign-in flag is true for any number but zero, so 2 and -1
    // set it while x and the empty text don't.
    const Case cases[] = {
        {"3", "0", 3, false}, {"3.7", "2", 3, true}, {"abc", "", 0, false}, {"", "x", 0, false}, {" 2 ", "-1", 2, true},
    };
    for (const auto& c : cases) {
        const auto servers =
            ServerListReader::parse("<l><Server type=\"" + c.type + "\" islastsignin=\"" + c.islastsignin + "\"/></l>");
        // Asserted, not expected, because front() below needs one record.
        ASSERT_TRUE(servers && servers->size() == 1) << c.type;
        EXPECT_EQ(servers->front().type, c.wantType) << c.type;
        EXPECT_EQ(servers->front().islastsignin, c.wantLast) << c.islastsignin;
    }
}

TEST(ServerListReader, ARootWithoutServersGivesAnEmptyList) {
    // The root may have any name, but element names are case-sensitive, so server is not a Server.
    // The last body starts with a UTF-8 byte order mark, which must not spoil the parse.
    for (const char* body : {"<ServerList/>", "<ServerList><server code=\"1\"/></ServerList>", "\xEF\xBB\xBF<r>text</r>"}) {
        const auto servers = ServerListReader::parse(body);
        ASSERT_TRUE(servers.has_value()) << body;
        EXPECT_TRUE(servers->empty()) << body;
    }
}

TEST(ServerListReader, ABodyThatIsNotOneWellFormedDocumentIsRefused) {
    // Refusal is all or nothing: several of these bodies hold a complete Server before the error,
    // and still no partial list comes back.
    const char* bodies[] = {
        "",
        "   \n",
        "get server data",
        "<ServerList><Server code=\"1\"/>",             // unclosed root
        "<ServerList><Server code=\"1\"></ServerList>",  // mismatched end
        "<ServerList><Server code=1/></ServerList>",     // unquoted attribute
        "<a><Server code=\"1\"/></a><b/>",               // two roots
        "<a><Server code=\"1\"/></a>trailing text",
    };
    for (const char* body : bodies) EXPECT_FALSE(ServerListReader::parse(body).has_value()) << body;
}

TEST(ServerListReader, ADocumentTypeDeclarationIsRefusedAndNoEntityIsExpanded) {
    // The declaration alone is enough for refusal: the second body declares an outside document
    // but uses no entity. In the last one b would grow to eight times eight letters if it were
    // expanded.
    const char* declared[] = {
        "<!DOCTYPE l [<!ENTITY x \"boom\">]><l><Server code=\"&x;\"/></l>",
        "<!DOCTYPE l SYSTEM \"file:///etc/passwd\"><l><Server code=\"1\"/></l>",
        "<!DOCTYPE l [<!ENTITY e SYSTEM \"http://127.0.0.1:1/x\">]><l><Server name=\"&e;\"/></l>",
        "<!DOCTYPE l [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><l><Server name=\"&b;\"/></l>",
    };
    for (const char* body : declared) EXPECT_FALSE(ServerListReader::parse(body).has_value()) << body;

    // An undeclared reference is left as it stands.
    const auto servers = ServerListReader::parse("<l><Server name=\"&xxe;\"/></l>");
    ASSERT_TRUE(servers && servers->size() == 1);
    EXPECT_EQ(servers->front().name, "&xxe;");
}
