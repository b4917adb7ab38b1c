#pragma once

#include "platform/core/Lifetime.h"
#include "platform/geom/Point.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace kestoria {

class BaseView;

// The pop-up windows, centred on the stage in the pop-up layer (root): one current window,
// which the next tracked window replaces, and a back stack of the class names and parents of
// the windows it replaced; going back makes a new window of the last name. Untracked windows
// are never current nor stacked and close themselves. A window shown while it is current is
// only put back on top. Going back to a parent that has left the screen opens in root.
class PopWiewController final : public platform::Lifetime {
public:
    struct Record {
        std::string viewClassName;
        std::weak_ptr<platform::DisplayObjectContainer> parent;  // empty: it was on no screen
    };

    static PopWiewController& Instance();
    PopWiewController(const PopWiewController&) = delete;
    PopWiewController& operator=(const PopWiewController&) = delete;

    // Shows a window at its centre point on top of `parent` (root when none), tracked when
    // `remember` is set: the current window's record is stacked and the window replaces it.
    static void PopViewLeftToCenter(const std::shared_ptr<BaseView>& window,
                                    const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr,
                                    bool remember = true);
    // Back to the window replaced last, made anew with no arguments; with an empty stack only
    // closes the current window.
    static void PopPreviousViewLeftToCenter();
    // Shows a window untracked.
    static void PopView(const std::shared_ptr<BaseView>& window,
                        const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr);
    // Closes the current window and empties the back stack; untracked windows stay.
    static void RemovAllWin();

    void popView(const std::shared_ptr<BaseView>& window, const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                 const platform::Point& at, bool remember);
    void pushView(bool remember);

    // The pop-up layer; before it is set, a container of its own on no screen.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& root();
    void setRoot(std::shared_ptr<platform::DisplayObjectContainer> root) { root_ = std::move(root); }
    [[nodiscard]] const std::shared_ptr<BaseView>& currView() const { return currView_; }
    // Destroys the window that was current (unless it is the new one), then keeps the new one.
    void setCurrView(std::shared_ptr<BaseView> view);
    [[nodiscard]] const std::vector<Record>& backStack() const { return stack_; }

private:
    PopWiewController() = default;

    std::shared_ptr<platform::DisplayObjectContainer> root_;
    std::shared_ptr<BaseView> currView_;
    std::vector<Record> stack_;
};

}  // namespace kestoria
