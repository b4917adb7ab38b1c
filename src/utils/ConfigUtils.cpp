/*
 * Keeps one parsed XML document for the whole process and answers lookups by scanning its items.
 * Until setXML() has run, and again after a reset, lookups find nothing. The text getters build on
 * getNodeById() and use its first match, so with duplicate ids the earliest item wins.
 */
#include "utils/ConfigUtils.h"

#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"
#include "utils/XmlText.h"

#include <memory>

namespace kestoria {

namespace {

std::unique_ptr<pugi::xml_document>& document() {
    static std::unique_ptr<pugi::xml_document> doc;
    return doc;
}

[[maybe_unused]] const bool resetRegistered = (platform::SingletonReset::add([] { document().reset(); }), true);

}  // namespace

bool ConfigUtils::setXML(std::string_view text) {
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed = doc->load_buffer(text.data(), text.size());
    if (!parsed) {
        platform::Trace::write(std::string("configuration file does not parse: ") + parsed.description());
        // pugixml can leave the elements read before the error in the document; emptying it keeps
        // lookups from finding half a file.
        doc->reset();
    }
    // Replaces the previous document even after a failed parse, so nodes handed out earlier are
    // invalid either way.
    document() = std::move(doc);
    return static_cast<bool>(parsed);
}

std::vector<pugi::xml_node> ConfigUtils::getNodeById(std::string_view id) {
    std::vector<pugi::xml_node> found;
    if (!document()) return found;
    for (const pugi::xml_node& item : document()->child("config").children("item")) {
        // A missing attribute reads as "", so an empty id matches items that have no id.
        if (std::string_view(item.attribute("id").value()) == id) found.push_back(item);
    }
    return found;
}

std::string ConfigUtils::getText(std::string_view id) {
    const auto items = getNodeById(id);
    return items.empty() ? std::string() : XmlText::of(items.front());
}

std::string ConfigUtils::getAndroidText(std::string_view id) {
    const auto items = getNodeById(id);
    return items.empty() ? std::string() : XmlText::of(items.front().child("android"));
}

}  // namespace kestoria
