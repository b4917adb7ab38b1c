/*
 * Offers a hero the training modes open to it and sends the one pressed. showData filters the
 * modes into the list, the list reports a press through its selection event, and onSeatPress turns
 * the seat's record into a request. No mode is changed locally: the pop-up stays until the change
 * event arrives, then asks for the full hero list and hides.
 */
#include "views/hero/TrainModeView.h"

#include "classes/GameDefine.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainExpMode.h"
#include "net/CommandCodes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/hero/TrainModeItemRender.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

TrainModeView::TrainModeView() {
    setView(SKIN);
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    Language::setTxtByLanID(dis<platform::TextField>("StitelTxt").get(), "2012,08038");
    // A skin without an item1 child gets no list. seats_ then stays null, which the other methods
    // check before using it.
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    if (skin && skin->getChildByName("item1")) {
        seats_ = std::make_unique<ListComponet>();
        seats_->init(nullptr, nullptr, IRender::classOf<TrainModeItemRender>(), {}, static_cast<int>(SEATS), 1);
        seats_->getItems(1, static_cast<int>(SEATS), "item", *skin);
        seats_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &TrainModeView::onSeatPress);
    }
    listen(GameDefine::EVENT_CHANGE_TRAIN_EXP_MODE, &TrainModeView::onModeChanged);
}

TrainModeView::~TrainModeView() = default;

// Every seat is refilled, so a hero offered no mode keeps none of the previous hero's.
void TrainModeView::showData(std::vector<std::shared_ptr<TrainExpMode>> modes, std::shared_ptr<HeroInfo> hero) {
    modes_ = std::move(modes);
    hero_ = std::move(hero);
    if (!hero_ || !seats_) return;
    std::vector<platform::ListItem> shown;
    for (const auto& mode : modes_) {
        if (shown.size() == SEATS) break;
        // Ids serve as ranks: a hero with TrainMode 3 and modes 1 to 6 gets 3, 4, 5 and 6. Null
        // entries and lower ids use up no seat, as the limit counts only modes that passed.
        if (mode && mode->Id >= hero_->TrainMode) shown.emplace_back(mode);
    }
    seats_->setData(std::move(shown));
    seats_->setCurrSelectedItem(seats_->seats().empty() ? nullptr : seats_->seats().front().get());
}

TrainModeItemRender* TrainModeView::seat(std::size_t index) const {
    // The bound is the list's real seat count, not SEATS; null also stands for a skin without a
    // list.
    if (!seats_ || index >= seats_->seats().size()) return nullptr;
    return dynamic_cast<TrainModeItemRender*>(seats_->seats()[index].get());
}

void TrainModeView::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.targetAs<platform::DisplayObject>() == closeBtn_->skin().get()) hide();
}

// The list has selected the pressed seat.
void TrainModeView::onSeatPress() {
    const auto* pressed = dynamic_cast<const TrainModeItemRender*>(seats_ ? seats_->currSelectedItem() : nullptr);
    const auto mode = pressed ? pressed->mode() : nullptr;
    // A seat left empty by the fill has no record, so pressing it sends nothing.
    if (!mode || !hero_) return;
    request(Hero::FAMILY, Hero::CHANGE_TRAIN_MODE, Value::array({hero_->Id, mode->Id}));
}

void TrainModeView::onModeChanged() {
    request(Hero::FAMILY, Hero::FULL_HERO_LIST, Value::array());
    hide();
}

void TrainModeView::destroy() {
    if (seats_) {
        seats_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &TrainModeView::onSeatPress);
        seats_->destroy();
    }
    seats_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    hero_.reset();
    modes_.clear();
    BaseView::destroy();
}

}  // namespace kestoria
