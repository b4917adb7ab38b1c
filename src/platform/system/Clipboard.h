#pragma once

#include <string>
#include <string_view>

namespace platform {

// The clipboard's text. Headless it is kept in memory; the window back end installs a store
// that hands it on to the system clipboard, and uninstalls it (back to memory) when it closes.
class Clipboard {
public:
    class Store {
    public:
        virtual ~Store() = default;
        virtual void setText(std::string_view text) = 0;
        [[nodiscard]] virtual std::string text() const = 0;
    };

    static void setText(std::string_view text);
    [[nodiscard]] static std::string text();

    // Null: back to the one in memory. The store must outlive its installation.
    static void setStore(Store* store);
};

}  // namespace platform
