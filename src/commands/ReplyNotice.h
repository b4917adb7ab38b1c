#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kestoria {

// The one place where handlers show a server text: alert() shows it in the modal alert with one
// close button (ViewController::showAlert1), box() in the red box that closes itself
// (SimpleAlertTip). Each call is also recorded: the record (the last MAX_KEPT calls, in order) is
// what handler tests read; an alert's close callback is kept with it, so a test can close the
// alert. Nothing is traced: the texts are for the player.
class ReplyNotice {
public:
    enum class Kind { Alert, Box };

    struct Notice {
        Kind kind = Kind::Alert;
        std::string text;
        std::function<void()> onClose;  // alerts only; empty when closing does nothing more
    };

    static constexpr std::size_t MAX_KEPT = 64;

    static void alert(const std::string& text, std::function<void()> onClose = {});
    // An empty text is passed on as it is: the box itself shows nothing for it.
    static void box(const std::string& text);
    static void show(Kind kind, const std::string& text);

    [[nodiscard]] static const std::vector<Notice>& shown();
    // How many notices were shown in all, the ones no longer kept included.
    [[nodiscard]] static std::size_t count();
};

}  // namespace kestoria
