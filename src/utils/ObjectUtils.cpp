/*
 * Creates display objects from class names, empties containers, and searches, filters or regroups
 * lists of records. Creation runs through one chain: a name becomes a factory, the factory an
 * instance, and a failure at either step falls back to the placeholder. The search and the filter
 * read a record's property through propertyOf and compare it by FieldReader's conversions.
 * Removing an element and grouping change the caller's list in place, although they take it by
 * const reference.
 */
#include "utils/ObjectUtils.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "utils/FieldReader.h"

#include <algorithm>
#include <charconv>

namespace kestoria {

// Each factory captures its own copy of the name, because the caller's view may be gone by the
// time it runs. Which source supplies the class is settled here, not when the factory is called.
ObjectUtils::ClassFactory ObjectUtils::GetClassByClassName(std::string_view className) {
    std::string name(className);
    if (platform::ClassRegistry::has(name)) {
        return [name] { return platform::ClassRegistry::create(name); };
    }
    if (platform::AssetLibrary::instance().has(name)) {
        return [name] { return platform::AssetLibrary::instance().create(name); };
    }
    return {};
}

std::shared_ptr<platform::DisplayObject> ObjectUtils::GetInstanceByClassName(std::string_view className) {
    if (const ClassFactory make = GetClassByClassName(className)) {
        // A factory can still give null, and the placeholder then takes over as it does for an
        // unknown name.
        if (auto object = make()) return object;
    }
    if (auto error = platform::AssetLibrary::instance().create(ERROR_CLASS)) return error;
    // A library without its placeholder still gives something to place: an empty clip.
    auto blank = std::make_shared<platform::MovieClip>();
    blank->setClassName(std::string(ERROR_CLASS));
    return blank;
}

std::string ObjectUtils::GetClassName(const platform::DisplayObject& object) {
    return platform::ClassRegistry::nameOf(object);
}

// Only the class carries over; position, children and other state of the original are not copied.
std::shared_ptr<platform::DisplayObject> ObjectUtils::copy(const platform::DisplayObject& object) {
    return GetInstanceByClassName(GetClassName(object));
}

void ObjectUtils::removeAll(platform::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) container.removeChildAt(container.numChildren() - 1);
}

void ObjectUtils::removeToButtom(platform::DisplayObjectContainer& container) {
    while (container.numChildren() > 1) container.removeChildAt(container.numChildren() - 1);
}

void ObjectUtils::removeSelf(platform::DisplayObject* object) {
    if (object && object->parent()) object->parent()->removeChild(object);
}

// For a list the property must be a decimal index from end to end: "3" reads element 3, while "",
// "-1" and "3a" give null.
platform::Value ObjectUtils::propertyOf(const platform::Value& record, std::string_view property) {
    if (record.isObject()) return record.get(property);
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(property.data(), property.data() + property.size(), index);
    if (ec != std::errc() || end != property.data() + property.size()) return {};
    return record[index];
}

platform::Value ObjectUtils::arrayGetItem(const platform::Value& array, std::string_view property,
                                          const platform::Value& value) {
    if (!array.isArray()) return {};
    for (const auto& element : array.asArray()) {
        // Elements that convert to false, such as null, are passed over before their property is
        // read.
        if (element.toBoolean() && FieldReader::sameValue(propertyOf(element, property), value)) return element;
    }
    return {};
}

void ObjectUtils::arrayRemoveItem(const platform::Value& array, const platform::Value& element) {
    if (!array.isArray()) return;
    auto& elements = array.asArray();
    const auto it = std::find(elements.begin(), elements.end(), element);
    if (it != elements.end()) elements.erase(it);
}

platform::Value ObjectUtils::arrayfilterDataLowEquByProxy(const platform::Value& array, std::string_view property,
                                                          const platform::Value& value) {
    if (!array.isArray()) return {};
    const std::int32_t limit = FieldReader::toWhole(value);
    platform::Value kept = platform::Value::array();
    for (const auto& element : array.asArray()) {
        if (FieldReader::toWhole(propertyOf(element, property)) <= limit) kept.push(element);
    }
    return kept;
}

platform::Value ObjectUtils::InitDataToGroup(const platform::Value& array, int size) {
    if (!array.isArray() || size < 1) return array;
    auto& elements = array.asArray();
    const auto groupSize = static_cast<std::size_t>(size);
    platform::Value groups = platform::Value::array();
    // With 7 elements and size 3, begin runs 0, 3, 6 and the groups hold 3, 3 and 1 elements; min
    // stops the last group at the list's end.
    for (std::size_t begin = 0; begin < elements.size(); begin += groupSize) {
        const std::size_t end = std::min(elements.size(), begin + groupSize);
        groups.push(platform::Value(platform::Value::ArrayData(elements.begin() + static_cast<std::ptrdiff_t>(begin),
                                                               elements.begin() + static_cast<std::ptrdiff_t>(end))));
    }
    // Cleared only once the groups hold their copies; callers must go on with the returned groups.
    elements.clear();
    return groups;
}

}  // namespace kestoria
