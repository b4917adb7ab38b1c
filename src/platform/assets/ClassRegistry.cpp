/*
 * Makes display objects by name from one shared pair of maps, and reports a name back from the
 * mark create leaves on an object, else from its type.
 */
#include "platform/assets/ClassRegistry.h"

#include <map>

namespace platform {

namespace {

struct Registry {
    std::map<std::string, ClassRegistry::Factory, std::less<>> factories;
    std::map<std::type_index, std::string> typeNames;
};

Registry& registry() {
    // Built on first use, so registrations made during static initialisation work in any order.
    static Registry r;
    return r;
}

}  // namespace

void ClassRegistry::registerClass(std::string name, Factory factory) {
    // An empty factory is dropped, since calling it in create would throw; an earlier factory of
    // that name stays.
    if (!factory) return;
    registry().factories[std::move(name)] = std::move(factory);
}

void ClassRegistry::registerType(std::type_index type, const std::string& name) { registry().typeNames[type] = name; }

std::shared_ptr<DisplayObject> ClassRegistry::create(std::string_view name) {
    const auto& factories = registry().factories;
    const auto it = factories.find(name);
    if (it == factories.end()) return nullptr;
    auto object = it->second();
    if (object) object->setClassName(it->first);
    return object;
}

bool ClassRegistry::has(std::string_view name) { return registry().factories.count(name) > 0; }

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : registry().factories) out.push_back(name);
    return out;
}

std::string ClassRegistry::nameOf(const DisplayObject& object) {
    if (!object.className().empty()) return object.className();
    const auto& names = registry().typeNames;
    // typeid gives the object's dynamic type and the match is exact, so an unregistered subclass
    // gets an empty name.
    const auto it = names.find(typeid(object));
    return it == names.end() ? std::string() : it->second;
}

}  // namespace platform
