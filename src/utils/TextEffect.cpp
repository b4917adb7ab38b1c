/*
 * Blinks a text field's old text for a number of frames and then sets the final text. push ends
 * any blink already on the field and stores a new one; from then on the field's own frame event
 * drives onFrame, which recolours the text at intervals through stepMarkup and finishes through
 * stop. The stored entry and the frame listener are added and removed together, with at most one
 * entry per field.
 */
#include "utils/TextEffect.h"

#include "models/protocol/ColorProtocol.h"
#include "platform/core/SingletonSlot.h"
#include "platform/text/HtmlEntities.h"

#include <algorithm>

namespace kestoria {

namespace {

constexpr int STEP_FRAMES = 8;

// A text split at its first "/", the second part missing when there is none.
struct Halves {
    std::string_view first;
    std::optional<std::string_view> second;
};

// The halves are views into the given text, which must outlive them. Only the first slash splits:
// "1/2/3" gives "1" and "2/3".
Halves split(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return {text, std::nullopt};
    return {text.substr(0, slash), text.substr(slash + 1)};
}

}  // namespace

TextEffect::TextEffect() = default;

TextEffect& TextEffect::instance() {
    static platform::SingletonSlot<TextEffect> slot;
    // The blinks of one test end with it.
    return slot.get([] { return std::unique_ptr<TextEffect>(new TextEffect()); },
                    [](TextEffect& effect) {
                        while (!effect.blinks_.empty()) effect.stop(effect.blinks_.back().field.get());
                    });
}

void TextEffect::push(const std::shared_ptr<platform::TextField>& field, std::string finalText, int frames,
                      std::string_view color) {
    if (!field) return;
    TextEffect& effect = instance();
    // Comes before the early return below, so an older blink cannot later overwrite the text set
    // there with its own final text.
    effect.stop(field.get());
    // Nothing to blink: an empty field, or one that already reads the final text.
    const std::string shown = field->text();
    if (shown.empty() || shown == finalText) {
        field->setText(finalText);
        return;
    }
    effect.start({field, std::move(finalText), frames, std::string(color)});
}

void TextEffect::start(Blink blink) {
    blink.field->addEventListener(platform::Event::ENTER_FRAME, this, &TextEffect::onFrame);
    blinks_.push_back(std::move(blink));
}

void TextEffect::stop(const platform::TextField* field) {
    const auto it = std::find_if(blinks_.begin(), blinks_.end(), [&](const Blink& b) { return b.field.get() == field; });
    if (it == blinks_.end()) return;
    // Keeps the field alive after its entry is erased, which may have held the last reference, so
    // the listener can still be removed.
    const auto held = it->field;
    blinks_.erase(it);
    held->removeEventListener(platform::Event::ENTER_FRAME, this, &TextEffect::onFrame);
}

TextEffect::Blink* TextEffect::blinkOf(const platform::TextField* field) {
    const auto it = std::find_if(blinks_.begin(), blinks_.end(), [&](const Blink& b) { return b.field.get() == field; });
    return it == blinks_.end() ? nullptr : &*it;
}

void TextEffect::onFrame(platform::Event& event) {
    Blink* blink = blinkOf(event.currentTargetAs<platform::TextField>());
    if (!blink) return;
    const std::string shown = blink->field->text();
    // The text is read anew on each frame, so a field that was emptied or already shows the final
    // text ends its blink early.
    if (blink->count >= blink->frames || shown.empty() || shown == blink->finalText) {
        blink->field->setText(blink->finalText);
        // This erases the entry that blink points to, so blink must not be used afterwards.
        stop(blink->field.get());
        return;
    }
    // The count starts the steps: with 20 frames the markup changes at counts 0, 8 and 16, and the
    // final text follows at 20.
    if (blink->count % STEP_FRAMES == 0) {
        blink->field->setHtmlText(stepMarkup(shown, blink->finalText, blink->color, blink->colored));
        blink->colored = !blink->colored;
    }
    ++blink->count;
}

std::string TextEffect::stepMarkup(std::string_view shown, std::string_view finalText, std::string_view color,
                                   bool colored) {
    std::string steadyBefore;
    std::string blinking;
    std::string steadyAfter;
    const Halves was = split(shown);
    if (!was.second) {
        blinking = shown;
    } else {
        const Halves will = split(finalText);
        // A final text without a slash counts as a changed second part.
        const bool secondDiffers = !will.second || *will.second != *was.second;
        const std::string slashAndSecond = "/" + std::string(*was.second);
        // Only what changes blinks: from "12/50" to "15/50" it is "12" with "/50" steady, to
        // "12/60" it is "50" after a steady "12/", and to "15/60" it is the whole text.
        if (was.first != will.first) {
            blinking = was.first;
            if (secondDiffers) blinking += slashAndSecond;
            else steadyAfter = slashAndSecond;
        } else {
            steadyBefore = std::string(was.first) + "/";
            if (secondDiffers) blinking = *was.second;
        }
    }
    // Each part is escaped before the colour markup goes round it; escaping the joined result
    // would show the colour tags as text.
    std::string part = platform::HtmlEntities::escape(blinking);
    if (colored) part = ColorProtocol::getColorHtml(part, color);
    return platform::HtmlEntities::escape(steadyBefore) + part + platform::HtmlEntities::escape(steadyAfter);
}

}  // namespace kestoria
