#pragma once

#include "platform/core/Value.h"
#include "platform/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}

namespace kestoria {

// Art by class name, removal from the display tree and small lookups in lists of records. A
// class name resolves to a view class registered by code, else to a skin of the asset library;
// an instance of a name that neither has is a new IconError, so missing art shows as the
// placeholder and never as nothing. A record's property is a key of an object or an index of a
// list ("3" reads element 3).
class ObjectUtils {
public:
    using ClassFactory = std::function<std::shared_ptr<platform::DisplayObject>()>;
    static constexpr std::string_view ERROR_CLASS = "IconError";

    // What makes instances of the class, or nothing (an empty function).
    [[nodiscard]] static ClassFactory GetClassByClassName(std::string_view className);
    // A new instance of the class, or of IconError when there is no such class; never null.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> GetInstanceByClassName(std::string_view className);
    // The class name the object was made by (empty for a plain object made in code).
    [[nodiscard]] static std::string GetClassName(const platform::DisplayObject& object);
    // A new instance of the object's class (IconError when it has none).
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> copy(const platform::DisplayObject& object);

    static void removeAll(platform::DisplayObjectContainer& container);
    // Removes the topmost child until only the bottom-most one is left.
    static void removeToButtom(platform::DisplayObjectContainer& container);
    // Takes the object off its parent; nothing for null or an object without a parent.
    static void removeSelf(platform::DisplayObject* object);

    // The first element that is not empty and whose property equals the value, a number and
    // its text counting as equal; null when none does (or the list is no list).
    [[nodiscard]] static platform::Value arrayGetItem(const platform::Value& array, std::string_view property,
                                                      const platform::Value& value);
    // Removes the first occurrence of the element (the same record, or an equal scalar).
    static void arrayRemoveItem(const platform::Value& array, const platform::Value& element);
    // A new list of the elements whose property, as a whole number, is at most the value as a
    // whole number; null for no list.
    [[nodiscard]] static platform::Value arrayfilterDataLowEquByProxy(const platform::Value& array,
                                                                      std::string_view property,
                                                                      const platform::Value& value);
    // The elements moved into groups of `size` from the front (the last group may be shorter),
    // leaving the given list empty; no list, or a size below 1, gives the value back untouched.
    [[nodiscard]] static platform::Value InitDataToGroup(const platform::Value& array, int size = 1);

private:
    [[nodiscard]] static platform::Value propertyOf(const platform::Value& record, std::string_view property);
};

}  // namespace kestoria
