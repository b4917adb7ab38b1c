/*
 * Shows the player's slaves and lets the chosen one be released. The list request is answered by
 * an event whose reply rows become records; these fill the seats, and the first seat is then
 * selected. A selection change makes that seat's record the current choice and redraws the details
 * from it, or blanks them when there is none. The release button sends the current choice's hero
 * number, and a successful answer asks for the whole list again instead of editing the records
 * held here.
 */
#include "views/army/SlaveView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/TimeChange.h"
#include "views/army/BelongInfo.h"
#include "views/army/BelongToListRender.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <string>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr std::size_t ROWS_FIELD = 3;
constexpr std::string_view NEVER_PAID = "----";

// The static captions; the level caption takes an empty {0}.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> CAPTIONS{{
    {"SmilitaryRankTxt", "2012,10008"},
    {"SguildTxt", "2012,10009"},
    {"SlocationTxt", "2012,10010"},
    {"StotalGoldTxt", "2012,10011"},
    {"SlastTimeTxt", "2012,10012"},
}};
// The fields refreshPanelInfo fills for a chosen slave. It blanks exactly these when none is
// chosen, so a detail field added there must be added here too, or its old text would stay.
constexpr std::array<std::string_view, 7> VALUES{"levelTxt", "heroNameTxt", "holTxt", "taxTxt",
                                                 "localTxt", "moneyTxt",    "timeTxt"};

}  // namespace

SlaveView::SlaveView() {
    setView(SKIN);
    // Without a container skin no list is made, which is why later uses of list_ test it first.
    if (const auto* layout = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get())) {
        list_ = std::make_unique<ListComponet>();
        list_->init(nullptr, nullptr, IRender::classOf<BelongToListRender>(), {}, SEATS, 1);
        list_->getItems(1, SEATS, "icon", *layout);
        list_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &SlaveView::onListChange);
    }
    if (auto seat = dis<platform::Sprite>("headContainer")) head_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto button = dis<platform::Sprite>("dropBtn")) {
        dropBtn_ = std::make_unique<TextButton>(std::move(button));
        dropBtn_->setLabel(Language::getLanguage("2012,10006"));
        dropBtn_->setEnabled(false);
        dropBtn_->onTap([this] {
            // Off before the request goes out, so a second tap cannot send the same release;
            // refreshPanelInfo turns it on again when it draws a slave.
            dropBtn_->setEnabled(false);
            if (currInfo_) request(Military::FAMILY, Military::RELEASE, Value::array({currInfo_->heroNumber}));
        });
    }
    Language::setTxtByLanID(dis<platform::TextField>("SlevelTxt").get(), "2012,10007", {Value("")});
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    listen(GameDefine::EVENT_COLLECTION_BELONG_DATA, &SlaveView::parseCMD);
    listen(GameDefine::EVENT_COLLECTION_BELONG_DROP_HERO, &SlaveView::parseDropBack);
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
SlaveView::~SlaveView() = default;

void SlaveView::callData() { request(Military::FAMILY, Military::SLAVE_LIST); }

void SlaveView::parseCMD() {
    auto* app = GameApp::Instance();
    if (!app || !list_) return;
    const Value& reply = ModelLocator::Instance().collectionProxy().belongData;
    // A refused reply carries its message in field 1 and leaves the seats and the present choice
    // as they were.
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    // The old choice goes first: as a shared_ptr it would otherwise keep its record alive after
    // records_ is cleared.
    currInfo_.reset();
    records_.clear();
    const Value rows = FieldReader::table(reply[ROWS_FIELD]);
    for (std::size_t i = 0; i < rows.size(); ++i) records_.push_back(BelongInfo::fromRow(rows[i]));
    list_->setData(std::vector<platform::ListItem>(records_.begin(), records_.end()));
    list_->setSelectedIndex(0);
}

void SlaveView::onListChange() {
    const IRender* seat = list_ ? list_->currSelectedItem() : nullptr;
    currInfo_ = seat ? seat->data().record<BelongInfo>() : nullptr;
    refreshPanelInfo();
}

void SlaveView::refreshPanelInfo() {
    if (!currInfo_) {
        if (head_) head_->addDis(nullptr);
        for (const auto field : VALUES) setChildText(field, "");
        if (dropBtn_) dropBtn_->setEnabled(false);
        return;
    }
    const BelongInfo& s = *currInfo_;
    setChildText("levelTxt", std::to_string(s.level));
    // Player and guild names are typed by players: shown as text, never as markup.
    setChildText("heroNameTxt", MarkupText::escape(s.heroName));
    setChildText("holTxt", s.heroPlace);
    setChildText("taxTxt", MarkupText::escape(s.heroCrops));
    setChildText("localTxt", s.heroLocal);
    setChildText("moneyTxt", FieldReader::toText(Value(s.totalUpGold)));
    // Only a negative time shows as dashes: -1 gives ----, while 0 already goes to the formatter.
    setChildText("timeTxt",
                 s.upGoldTime < 0 ? std::string(NEVER_PAID) : TimeChange::instance().timerChangeToString(s.upGoldTime));
    if (head_) head_->addDis(BelongToListRender::cityPicture(s.city));
    if (dropBtn_) dropBtn_->setEnabled(true);
}

void SlaveView::parseDropBack() {
    const Value& reply = ModelLocator::Instance().collectionProxy().belongDrop;
    if (FieldReader::succeeded(reply)) {
        callData();
    } else {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
    }
}

void SlaveView::destroy() {
    if (dropBtn_) dropBtn_->destroy();
    dropBtn_.reset();
    if (head_) head_->destroy();
    head_.reset();
    if (list_) {
        // The listener comes off before the list is torn down, so no selection change during the
        // teardown reaches this half-cleared view.
        list_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &SlaveView::onListChange);
        list_->destroy();
    }
    list_.reset();
    currInfo_.reset();
    records_.clear();
    BaseView::destroy();
}

}  // namespace kestoria
