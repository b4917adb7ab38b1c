/*
 * Swaps a layout's placeholder field for a native text entry. The constructor copies the settings
 * and the text format, then sets the viewport at once or waits for ADDED_TO_STAGE. Placing the
 * entry releases the placeholder, so a non-null placeholder_ means the entry has no place yet.
 */
#include "views/component/InputText.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "utils/ObjectUtils.h"

#include <stdexcept>

namespace kestoria {

InputText::InputText(std::shared_ptr<platform::TextField> placeholder) : InputText(std::move(placeholder), Options()) {}

InputText::InputText(std::shared_ptr<platform::TextField> placeholder, Options options)
    : entry_(options.multiline), placeholder_(std::move(placeholder)) {
    if (!placeholder_) throw std::invalid_argument("a text entry needs a placeholder field");
    entry_.setSoftKeyboardType(options.keyboardType);
    entry_.setDisplayAsPassword(options.password);
    entry_.setMaxChars(options.maxChars);
    entry_.setTextAlign(options.align);
    entry_.setFontWeight("bold");
    entry_.setReturnKeyLabel("done");
    const platform::TextFormat format = placeholder_->getTextFormat();
    // Size and colour may be unset in the format; the entry then keeps what it had.
    if (format.size) entry_.setFontSize(*format.size);
    if (format.color) entry_.setColor(*format.color);
    entry_.attach();

    // waitForStage takes precedence: stageBounds is read only when it is off.
    if (options.waitForStage) {
        // A placeholder already on the stage has arrived: nothing more to wait for.
        if (placeholder_->stage()) placeOnStage();
        else placeholder_->addEventListener(platform::Event::ADDED_TO_STAGE, this, &InputText::onAddedToStage);
    } else if (options.stageBounds) {
        placeOnStage();
    } else {
        entry_.setViewPort({placeholder_->x(), placeholder_->y(), placeholder_->width(), placeholder_->height()});
        ObjectUtils::removeSelf(placeholder_.get());
        placeholder_.reset();
    }
}

InputText::~InputText() { destroy(); }

void InputText::onAddedToStage() {
    // The listener goes first, because placeOnStage() releases the placeholder it is registered
    // on.
    stopWaiting();
    placeOnStage();
}

void InputText::placeOnStage() {
    if (!placeholder_) return;
    const platform::DisplayObject* space = placeholder_->stage();
    if (!space) {
        // Off the stage, its topmost ancestor stands in for it.
        space = placeholder_.get();
        while (space->parent()) space = space->parent();
    }
    // The bounds are measured before the placeholder leaves its parent, while it still shares a
    // display tree with the space they are expressed in.
    entry_.setViewPort(placeholder_->getBounds(*space));
    ObjectUtils::removeSelf(placeholder_.get());
    placeholder_.reset();
}

void InputText::stopWaiting() {
    if (placeholder_) placeholder_->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &InputText::onAddedToStage);
}

void InputText::destroy() {
    // Drops a listener that may still be pending, so a later arrival on the stage cannot call a
    // destroyed object.
    stopWaiting();
    placeholder_.reset();
    // The destructor comes through here after an explicit destroy() too; this keeps it from
    // writing text to a disposed entry.
    if (entry_.disposed()) return;
    entry_.setText({});
    entry_.dispose();
}

}  // namespace kestoria
