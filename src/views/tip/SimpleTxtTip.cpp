/*
 * Floats a short text that rises, fades and then leaves the display. Board and field are built
 * once per instance, and showMSG() fills, places and animates them, so the shared instance can be
 * used again while an earlier text is still moving. The static showMsg() makes a fresh instance
 * for each call, which lets several texts float at once.
 */
#include "views/tip/SimpleTxtTip.h"

#include "classes/GameApp.h"
#include "platform/core/SingletonSlot.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "utils/ObjectUtils.h"
#include "utils/Stroker.h"

namespace kestoria {

namespace {

platform::TextFormat baseFormat() {
    platform::TextFormat format;
    format.font = "黑体";
    format.size = 24;
    format.bold = true;
    return format;
}

}  // namespace

SimpleTxtTip& SimpleTxtTip::getInstance() {
    static platform::SingletonSlot<SimpleTxtTip> slot;
    return slot.get([] { return std::make_unique<SimpleTxtTip>(); });
}

std::shared_ptr<SimpleTxtTip> SimpleTxtTip::showMsg(std::string_view text, double x, double y,
                                                    const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                                    int delayMs, std::uint32_t color) {
    auto tip = std::make_shared<SimpleTxtTip>();
    tip->showMSG(text, x, y, parent, {}, delayMs, color);
    return tip;
}

SimpleTxtTip::SimpleTxtTip()
    : board_(std::make_shared<platform::Sprite>()), field_(std::make_shared<platform::TextField>()) {
    field_->setAutoSize(platform::TextFieldAutoSize::Left);
    field_->setSelectable(false);
    field_->setMouseEnabled(false);
    field_->setMultiline(true);
    field_->setDefaultTextFormat(baseFormat());
    Stroker::defaultStroke(field_.get());
    // With the mouse off for the board and its children, taps go to whatever lies beneath the
    // text.
    board_->setMouseEnabled(false);
    board_->setMouseChildren(false);
    board_->addChild(field_);
}

void SimpleTxtTip::showMSG(std::string_view text, double x, double y,
                           const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                           const std::function<void()>& /*callback*/, int /*delayMs*/, std::uint32_t color) {
    // An empty text returns before anything is touched, so a text already floating goes on
    // undisturbed.
    if (text.empty()) return;
    platform::TextFormat colour;
    colour.color = color;
    field_->setDefaultTextFormat(colour);
    board_->setAlpha(0);
    field_->setHtmlText(text);
    if (const auto& on = parent ? parent : GameApp::RootCon) on->addChild(board_);
    // Placed only after the text is set, as its measured size is needed: a text 120 wide at x 480
    // puts the board at 420.
    board_->setX(x - field_->textWidth() / 2);
    board_->setY(y - field_->textHeight() / 2);

    // Ends the tweens of an earlier text on this board, which would otherwise go on changing its
    // position and alpha.
    platform::Tween::killTweensOf(*board_);
    // A weak pointer, so the end callback does not itself keep the board alive.
    const std::weak_ptr<platform::Sprite> weak = board_;
    auto fade = platform::Timeline::create({0, [weak] { ObjectUtils::removeSelf(weak.lock().get()); }});
    // The rise ends at y - RISE, so a y of 320 brings the board to 270. The fade then changes
    // alpha only, 2500 ms in all.
    fade->to(board_, RISE_MS,
             {{{platform::TweenProperty::y(), y - RISE}, {platform::TweenProperty::alpha(), 1}}, 0,
              platform::Ease::circIn});
    fade->to(board_, FADE_MS, {{{platform::TweenProperty::alpha(), 0}}, 0, platform::Ease::circIn});
}

}  // namespace kestoria
