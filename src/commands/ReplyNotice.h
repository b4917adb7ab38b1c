#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kestoria {

// The one place where handlers show a server text: alert() shows it in the modal alert with one
// close button (ViewController::showAlert1), box() in the red box that closes itself
// (SimpleAlertTip). A sink, when one is set, is told of each notice as it is shown. Nothing is
// traced: the texts are for the player. A text is shown and told cut to its first TEXT_UNITS
// units, far beyond any notice the server writes, so that no reply can make the alert or the
// box lay out a book.
class ReplyNotice {
public:
    static constexpr std::size_t TEXT_UNITS = 2000;
    enum class Kind { Alert, Box };
    using Sink = std::function<void(Kind kind, const std::string& text)>;

    static void alert(const std::string& text, std::function<void()> onClose = {});
    // An empty text is passed on as it is: the box itself shows nothing for it.
    static void box(const std::string& text);
    static void show(Kind kind, const std::string& text);

    // The one sink (an empty one: none); whoever sets it removes it before it goes.
    static void setSink(Sink sink);
};

}  // namespace kestoria
