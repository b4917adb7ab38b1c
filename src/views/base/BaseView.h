#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "views/base/ScreenKit.h"
#include "views/component/IDestroyable.h"

#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
class TextField;
}  // namespace platform

namespace kestoria {

// Base of every screen, window, panel and pop-up: a sprite wearing one skin from the asset
// library, whose named children are its controls. Every tap inside it reaches onClick with the
// tapped part as the event's target. destroy() is the game's take-down (off the screen, no more
// taps, tweens of the view and its parts cancelled, skin dropped), not C++ destruction: the
// object lives on while something holds it, such as a listener still waiting for a reply.
// destroy() also drops what the view declared through its kit (listeners, countdowns).
class BaseView : public platform::Sprite, public IDestroyable, public ScreenKit {
public:
    BaseView();
    ~BaseView() override;

    void destroy() override;
    // The skin, null before setView and after destroy.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& dis() const { return skin_; }
    // The skin's child of that name and kind, or null.
    template <class T = platform::DisplayObject>
    [[nodiscard]] std::shared_ptr<T> dis(std::string_view name) const {
        const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(skin_.get());
        return skin ? std::dynamic_pointer_cast<T>(skin->getChildByName(name)) : nullptr;
    }

    // Sets whether the field is selectable, then its markup in the default font. A null field
    // is skipped.
    static void setText(platform::TextField* field, std::string_view text, bool selectable = false);
    // The skin's text field of that name shows the markup in the default font, not selectable
    // (as setText); a missing field is skipped.
    void setChildText(std::string_view name, std::string_view text) const;
    // The same for text a player made (names, messages): shown as it stands, never as markup.
    void setChildPlainText(std::string_view name, std::string_view text) const;
    // A page's data request.
    virtual void callData() {}
    // Off the screen without being destroyed.
    virtual void hide();
    // Places a child view in the middle of this one (not rounded).
    void sethhCenter(platform::DisplayObject& view) const;

protected:
    // Every tap inside the view, its target the part tapped.
    virtual void onClick(platform::MouseEvent& /*event*/) {}
    // The skin: a new instance of the class (IconError when the library lacks it) when a name is
    // given, else the ready clip; added on top of the view's children unless `noAdd`.
    virtual void setView(std::string_view className, std::shared_ptr<platform::DisplayObject> clip = nullptr,
                         bool noAdd = false);
    // A white 960 x 640 sheet at `alpha`, centred on the view's content as it is now; taps on it
    // go to the view. Replaces the view's own drawing.
    void drawBackground(double alpha = 0.2);

private:
    void tapped(platform::MouseEvent& event) { onClick(event); }

    std::shared_ptr<platform::DisplayObject> skin_;
    bool listening_ = false;
};

}  // namespace kestoria
