/*
 * Offers a list of members and puts the chosen one into one of two partner slots. The constructor
 * builds the list and asks the server; the data event then brings onMembers, which copies the rows
 * from the weave model into the list. OK runs choose, which writes the slot and takes the window
 * off the display only when the choice stands. The owner sets index beforehand and reads the
 * result from currSelecteData.
 */
#include "views/govern/TeamListScreenView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/ReplyNotice.h"
#include "models/weave/WeaveDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/controls/DataProvider.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExpansionList.h"
#include "views/govern/SmeltMemberRender.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr std::size_t MEMBER_ID = 0;

constexpr std::string_view NONE_CHOSEN = "2012,23090";
constexpr std::string_view IN_OTHER_SLOT = "2012,23091";

}  // namespace

TeamListScreenView::TeamListScreenView() {
    setView(SKIN);
    _closeBtn = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    _okBtn = TextButton::labelled(dis<platform::Sprite>("okBtn"), "2012,03006");
    Language::setTxtByLanID(dis<platform::TextField>("titleTxt").get(), "2012,23088");
    Language::setTxtByLanID(dis<platform::TextField>("lvTxt").get(), "2012,23089");

    _list = std::make_shared<ExpansionList>();
    _list->setCellRenderer([] { return std::make_shared<SmeltMemberRender>(); });
    _list->setLabelField("1");
    _list->setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
    _list->setRowHeight(ROW_HEIGHT);
    _list->setSize(LIST_WIDTH, LIST_HEIGHT);
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    addChild(_list);

    // The handler is registered before the request goes out, so the answer finds it in place.
    listen(GameDefine::EVENT_SMELTING_MEMBER_DATA, &TeamListScreenView::onMembers);
    request(Govern::FAMILY, Govern::MEMBERS, Value::array());
}

TeamListScreenView::~TeamListScreenView() = default;

void TeamListScreenView::onMembers() {
    if (!_list) return;
    const Value& rows = ModelLocator::Instance().weaveDataProxy().memberData;
    std::vector<platform::ListItem> items;
    // Member data that is not an array still replaces the provider, with an empty one, so old rows
    // do not stay.
    if (rows.isArray()) {
        for (std::size_t i = 0; i < rows.size(); ++i) items.emplace_back(rows[i]);
    }
    _list->setDataProvider(std::make_shared<platform::DataProvider>(std::move(items)));
}

void TeamListScreenView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (_okBtn && target == _okBtn->skin().get()) {
        choose();
    } else if (_closeBtn && target == _closeBtn->skin().get()) {
        ObjectUtils::removeSelf(this);
    }
}

// One member cannot fill both slots: rows are told apart by the member id, so a member kept
// from an earlier list is still recognised.
void TeamListScreenView::choose() {
    // With no list or no selected row this is not an array, which isFilled refuses below.
    const Value picked = _list ? _list->selectedItem().value() : Value();
    if (!isFilled(picked)) {
        ReplyNotice::box(Language::getLanguage(NONE_CHOSEN));
        return;
    }
    // Values other than 1 fall to slot 0, so both slot and 1 - slot stay within the two-element
    // array.
    const std::size_t slot = index == 1 ? 1 : 0;
    currSelecteData.set(slot, picked);
    const Value other = currSelecteData[1 - slot];
    // The new pick is already stored when it is compared. If slot 0 holds member 7 and 7 is picked
    // for slot 1, slot 1 is set to null again and the window stays open.
    if (isFilled(other) && FieldReader::sameValue(other[MEMBER_ID], picked[MEMBER_ID])) {
        ReplyNotice::box(Language::getLanguage(IN_OTHER_SLOT));
        currSelecteData.set(slot, Value());
        return;
    }
    ObjectUtils::removeSelf(this);
}

void TeamListScreenView::destroy() {
    if (_list) {
        ObjectUtils::removeSelf(_list.get());
        _list->setDataProvider(nullptr);
    }
    _list.reset();
    // The loop goes over the addresses of the owning pointers, so that reset empties the members
    // themselves.
    for (auto* b : {&_okBtn, &_closeBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
