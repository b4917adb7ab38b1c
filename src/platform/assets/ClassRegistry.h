#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

// View classes by name, for code that re-creates a window from the name it kept, or makes the
// tooltip class it was given. Registrations last for the run; registering a name again replaces
// its factory. Objects made here report the name they were made by; objects of a class
// registered by type report its name however they were made.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    static void registerClass(std::string name, Factory factory);
    // A class made with std::make_shared<T>(); every T then reports `name`.
    template <class T>
    static void registerClass(std::string name) {
        registerType(typeid(T), name);
        registerClass(std::move(name), [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); });
    }

    // A new object of the class, with its class name set; null for a name not registered.
    [[nodiscard]] static std::shared_ptr<DisplayObject> create(std::string_view name);
    [[nodiscard]] static bool has(std::string_view name);
    // Every registered name, in order.
    [[nodiscard]] static std::vector<std::string> names();
    // The registered name the object reports: its class name, else its type's; empty if none.
    [[nodiscard]] static std::string nameOf(const DisplayObject& object);

private:
    static void registerType(std::type_index type, const std::string& name);
};

}  // namespace platform
