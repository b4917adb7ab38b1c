/*
 * Ties four skin buttons to the command types 1 to 4 and holds the chosen type between two
 * separate moments. A tap runs choose(), which stores the type and tells the listeners; a later
 * sendEvent() from outside joins that type with a mine in one request.
 */
#include "views/fight/CommandView.h"

#include "models/fight/FightGoldDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "views/component/TextButton.h"
#include "views/fight/SliverEvent.h"
#include "views/fight/SliverWarView.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr std::array<std::string_view, CommandView::COMMANDS> LABELS{"2012,17013", "2012,17014", "2012,17015",
                                                                     "2012,17016"};

}  // namespace

CommandView::CommandView(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = TextButton::labelled(childOf<platform::Sprite>("eventBtn" + std::to_string(i + 1)), LABELS[i]);
        // Types count from 1 and slots from 0, so slot 0 is eventBtn1 with type 1. The handler
        // keeps its own copy.
        const int type = static_cast<int>(i) + 1;
        if (buttons_[i]) buttons_[i]->onTap([this, type] { choose(type); });
    }
}

CommandView::~CommandView() = default;

TextButton* CommandView::button(int type) const {
    // The range is tested before indexing: type 0 or 5 gives null instead of a slot outside the
    // array.
    return type >= 1 && type <= COMMANDS ? buttons_[static_cast<std::size_t>(type - 1)].get() : nullptr;
}

void CommandView::showData(const Value& rows) {
    for (const auto& command : FightGoldDataProxy::commandsOf(rows)) {
        TextButton* b = button(command.kind);
        if (!b) continue;
        // Only 0 disables the button; a negative count leaves it enabled.
        b->setEnabled(command.usesLeft != 0);
        if (b->skin()) {
            if (auto num = std::dynamic_pointer_cast<platform::TextField>(b->skin()->getChildByName("numTxt"))) {
                num->setText(std::to_string(command.usesLeft));
            }
        }
    }
}

void CommandView::choose(int type) {
    // Both fields are set before the event goes out, so a listener can read them or call
    // sendEvent() straight away.
    eventType = type;
    isEvent = true;
    dispatchEvent(SliverEvent(SliverWarView::SLIVEREVENT, type));
}

void CommandView::sendEvent(int mine) {
    // Needs an earlier choose(): eventType starts at -1 and is sent as it stands.
    request(War::FAMILY, War::GOLD_USE_COMMAND, Value::array({eventType, mine}));
    isEvent = false;
}

void CommandView::destroy() {
    for (auto& b : buttons_) {
        if (b) b->destroy();
        b.reset();
    }
    BaseComponet::destroy();
}

}  // namespace kestoria
