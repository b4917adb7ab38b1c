#include "views/tip/SimpleAlertTip.h"

#include "classes/GameApp.h"
#include "platform/core/SingletonSlot.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"

#include <optional>

namespace kestoria {

namespace {

// The board: a new instance of the box clip, or an empty sprite when the library lacks one.
std::shared_ptr<platform::Sprite> makeBoard() {
    auto board = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName("UIBase.TipsAlertMc"));
    return board ? board : std::make_shared<platform::Sprite>();
}

}  // namespace

SimpleAlertTip& SimpleAlertTip::getInstance() {
    static platform::SingletonSlot<SimpleAlertTip> slot;
    return slot.get([] { return std::unique_ptr<SimpleAlertTip>(new SimpleAlertTip()); });
}

void SimpleAlertTip::showMsg(std::string_view text) {
    getInstance().showMSG(text);
}

SimpleAlertTip::SimpleAlertTip() : board_(makeBoard()) {
    text_ = std::dynamic_pointer_cast<platform::TextField>(board_->getChildByName("tipsTxt"));
    if (auto skin = std::dynamic_pointer_cast<platform::Sprite>(board_->getChildByName("closeBtn"))) {
        closeBtn_ = std::make_unique<TextButton>(std::move(skin));
        closeBtn_->addEventListener(platform::MouseEvent::CLICK, this, &SimpleAlertTip::close);
    }
}

SimpleAlertTip::~SimpleAlertTip() {
    if (closeBtn_) closeBtn_->destroy();
    ObjectUtils::removeSelf(board_.get());
}

void SimpleAlertTip::showMSG(std::string_view text, double width, double height,
                             const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                             const std::function<void()>& /*callback*/, int delayMs, std::uint32_t color) {
    if (text.empty()) return;
    delayMs_ = delayMs;
    if (text_) {
        platform::TextFormat format;
        format.color = color;
        text_->setDefaultTextFormat(format);
        text_->setHtmlText(text);
    }
    if (const auto& on = parent ? parent : GameApp::RootCon) on->addChild(board_);
    board_->setX((width - board_->width()) / 2);
    board_->setY((height - board_->height()) / 2);
    keepClearOfEntries(height);
    if (timer_) return;
    timer_ = std::make_unique<platform::Timer>(delayMs_, 1);
    timer_->addEventListener(platform::TimerEvent::TIMER, this, &SimpleAlertTip::close);
    timer_->start();
}

// The native entries of a form lie over the whole stage: a board under one would have its message
// hidden, so it moves above all of them, or below them where there is no room above.
void SimpleAlertTip::keepClearOfEntries(double height) {
    std::optional<platform::Rectangle> entries;
    bool covered = false;
    const platform::Rectangle board{board_->x(), board_->y(), board_->width(), board_->height()};
    for (const auto* entry : platform::TextEntryLayer::instance().targets()) {
        const platform::Rectangle at = entry->viewPort();
        covered = covered || (at.left() < board.right() && board.left() < at.right() && at.top() < board.bottom() &&
                              board.top() < at.bottom());
        entries = entries ? entries->unionWith(at) : at;
    }
    if (!covered) return;
    if (entries->top() - ENTRY_GAP - board.height >= 0) {
        board_->setY(entries->top() - ENTRY_GAP - board.height);
    } else if (entries->bottom() + ENTRY_GAP + board.height <= height) {
        board_->setY(entries->bottom() + ENTRY_GAP);
    }
}

void SimpleAlertTip::close() {
    timer_.reset();  // also from the timer's own tick: destroying a timer cancels it
    ObjectUtils::removeSelf(board_.get());
}

}  // namespace kestoria
