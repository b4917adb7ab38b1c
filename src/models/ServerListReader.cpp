#include "models/ServerListReader.h"

#include "platform/core/Value.h"
#include "utils/FieldReader.h"

#include <pugixml.hpp>

namespace kestoria {

namespace {

// An attribute read as a whole number by the runtime's conversion ("3" is 3, "" and "x" are 0).
std::int32_t whole(const pugi::xml_node& server, const char* name) {
    return FieldReader::toWhole(platform::Value(std::string(server.attribute(name).value())));
}

// Outside the root element a document holds only its XML declaration, comments and processing
// instructions; the parser itself lets text, a second root or a document type through.
bool wellFormedTop(const pugi::xml_document& doc) {
    int elements = 0;
    for (const pugi::xml_node& node : doc.children()) {
        switch (node.type()) {
        case pugi::node_element: ++elements; break;
        case pugi::node_declaration:
        case pugi::node_comment:
        case pugi::node_pi: break;
        default: return false;
        }
    }
    return elements == 1;
}

}  // namespace

std::optional<std::vector<ServerInfo>> ServerListReader::parse(std::string_view body) {
    pugi::xml_document doc;
    // The document type and any text outside the root are kept (not skipped) only so that they
    // can be seen and refused.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(body.data(), body.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment);
    if (!parsed || !wellFormedTop(doc)) return std::nullopt;
    const pugi::xml_node root = doc.document_element();

    std::vector<ServerInfo> servers;
    for (const pugi::xml_node& server : root.children("Server")) {
        servers.push_back(ServerInfo{server.attribute("code").value(), server.attribute("name").value(),
                                     server.attribute("host").value(), server.attribute("port").value(),
                                     whole(server, "type"), whole(server, "islastsignin") != 0});
    }
    return servers;
}

}  // namespace kestoria
