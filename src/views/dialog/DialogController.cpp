/*
 * Links one reused DialogPlay to whichever box is speaking. playMessage() hooks the field and the
 * box, then starts the script; each line's start event picks the portrait, and taps move the
 * script on. box_ is non-null only while a box is hooked, so letGo() can be called at any time.
 */
#include "views/dialog/DialogController.h"

#include "platform/core/SingletonSlot.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "views/dialog/DialogView.h"

namespace kestoria {

namespace {

constexpr std::size_t SIDE = 1;
constexpr std::size_t FACE = 2;

// A line with fewer parts gives an empty view, not a read past its end. The view points into the
// line and must not outlive it.
std::string_view partOf(const DialogLine& line, std::size_t part) {
    return part < line.size() ? std::string_view(line[part]) : std::string_view();
}

}  // namespace

DialogController& DialogController::Instace() {
    static platform::SingletonSlot<DialogController> slot;
    return slot.get([] { return std::unique_ptr<DialogController>(new DialogController()); });
}

DialogController::~DialogController() = default;

void DialogController::playMessage(const DialogScript& script, const std::shared_ptr<DialogView>& box) {
    if (!box) return;
    if (box_ && box_ != box) letGo();
    box_ = box;
    // Must come before initData(), which starts the first line and raises Effect_Start at once;
    // hooked later, the first speaker's portrait would be missed.
    if (auto field = box->textField()) field->addEventListener(DialogPlay::Effect_Start, this, &DialogController::onEffectStart);
    box->addEventListener(platform::MouseEvent::CLICK, this, &DialogController::onTap);
    play_.initData(script, box->textField(), box->maskMC());
}

void DialogController::onEffectStart() {
    const DialogLine& line = play_.currData();
    if (box_ && !line.empty()) box_->showImage(partOf(line, SIDE), partOf(line, FACE));
}

void DialogController::onTap() {
    if (play_.isEnd() && play_.data().empty()) {
        // Let go first: a listener that starts the next script from Effect_End would otherwise
        // have its fresh hooks removed.
        letGo();
        dispatchEvent(platform::Event(DialogPlay::Effect_End));
    } else if (play_.isEnd()) {
        play_.start();
    } else {
        play_.playEnd();
    }
}

void DialogController::stop() {
    letGo();
    play_.destroy();
}

void DialogController::letGo() {
    if (!box_) return;
    if (auto field = box_->textField()) field->removeEventListener(DialogPlay::Effect_Start, this, &DialogController::onEffectStart);
    box_->removeEventListener(platform::MouseEvent::CLICK, this, &DialogController::onTap);
    box_.reset();
}

}  // namespace kestoria
