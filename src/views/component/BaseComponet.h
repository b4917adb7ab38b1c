#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "views/base/ScreenKit.h"
#include "views/component/IDestroyable.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestoria {

// Base of the widgets: behaviour given to a skin, a clip that stays in the display tree while
// the widget is held by whoever made it (by unique_ptr) and destroyed by it. A widget is no
// display object: its owner places skin() and compares pointer targets with it. Listeners
// registered through a widget go on the skin, which does not keep their owner alive. A skin
// lacking a child the widget cannot do without is refused with std::invalid_argument; after
// destroy() the widget holds no skin and its operations do nothing.
class BaseComponet : public platform::Lifetime, public IDestroyable, public ScreenKit {
public:
    explicit BaseComponet(std::shared_ptr<platform::Sprite> skin);
    ~BaseComponet() override = default;
    BaseComponet(const BaseComponet&) = delete;
    BaseComponet& operator=(const BaseComponet&) = delete;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const { return skin_; }

    // On the skin, for the bubbling phase at priority 0, without the skin holding the owner.
    template <class Owner, class Fn>
    void addEventListener(std::string_view type, Owner* owner, Fn fn) {
        if (skin_) skin_->addEventListener(type, owner, fn, false, 0, true);
    }
    template <class Owner, class Fn>
    void removeEventListener(std::string_view type, Owner* owner, Fn fn) {
        if (skin_) skin_->removeEventListener(type, owner, fn);
    }
    // Raised on the skin, so listeners registered through the widget hear it.
    bool dispatchEvent(platform::Event& event);
    bool dispatchEvent(platform::Event&& event) { return dispatchEvent(event); }
    [[nodiscard]] bool willTrigger(std::string_view type) const;
    [[nodiscard]] bool hasEventListener(std::string_view type) const;

    // The field's markup becomes the text, in bold when asked; a null field is ignored.
    static void setText(platform::TextField* field, std::string_view text, bool bold = false);

    // Drops the skin and what the widget declared through its kit. A subclass first removes its
    // own listeners and destroys what it made.
    void destroy() override;

protected:
    // The skin's child of that name, or null when it is missing or of another kind.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> childOf(std::string_view name) const {
        return skin_ ? std::dynamic_pointer_cast<T>(skin_->getChildByName(name)) : nullptr;
    }
    // The same for a child the widget cannot work without.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> requiredChild(std::string_view name) const {
        auto child = childOf<T>(name);
        if (!child) throw std::invalid_argument(missingChild(name));
        return child;
    }

private:
    [[nodiscard]] std::string missingChild(std::string_view name) const;

    std::shared_ptr<platform::Sprite> skin_;
};

}  // namespace kestoria
