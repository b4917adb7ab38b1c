/*
 * Shows the members of the player's team and sends the leave, dismiss and start requests for it.
 * The member event drives the panel: onMembers rebuilds the rows, turns the buttons on and chooses
 * which of them are visible. A tap turns its button off until an event turns it on again. The team
 * id and the creator's role are read from the weave proxy when needed and not stored here.
 */
#include "views/govern/item/SmeltingTermInfoPannel.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/weave/WeaveDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/controls/DataProvider.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExpansionList.h"
#include "views/govern/SmeltMemberRender.h"
#include "views/govern/SmeltingView.h"
#include "views/govern/item/SmeltingGroupPannel.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

WeaveDataProxy& weave() { return ModelLocator::Instance().weaveDataProxy(); }

// Does nothing for a button that is absent or has no skin.
void setShown(TextButton* button, bool on) {
    if (button && button->skin()) button->skin()->setVisible(on);
}

}  // namespace

SmeltingTermInfoPannel::SmeltingTermInfoPannel(std::shared_ptr<platform::Sprite> clip, SmeltingGroupPannel* group)
    : BaseComponet(std::move(clip)), _group(group) {
    _list = std::make_shared<ExpansionList>();
    _list->setCellRenderer([] { return std::make_shared<SmeltMemberRender>(); });
    _list->setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
    _list->setSize(LIST_WIDTH, LIST_HEIGHT);
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChildAt(_list, 0);
    _backBtn = TextButton::labelled(childOf<platform::Sprite>("backBtn"), "2012,09063");
    _createBtn = TextButton::labelled(childOf<platform::Sprite>("createBtnBtn"), "2012,09064");
    _dismissBtn = TextButton::labelled(childOf<platform::Sprite>("dismissBtn"), "2012,08007");
    // Must follow the creation of the three buttons: takeTaps copies their plain pointers, and a
    // null one gets no handler.
    takeTaps();
    listen(GameDefine::EVENT_MEMBER_INFO, &SmeltingTermInfoPannel::onMembers);
    listen(GameDefine::EVENT_WEAVE_MAKE_SUCCESS, &SmeltingTermInfoPannel::onResult);
}

SmeltingTermInfoPannel::~SmeltingTermInfoPannel() = default;

void SmeltingTermInfoPannel::onMembers() {
    if (!_list) return;
    std::vector<platform::ListItem> rows;
    for (const auto& member : weave().teamsMember) {
        // Each row is an array of id, name and level, in that order; empty entries are left out.
        if (member) rows.emplace_back(Value::array({member->Id, member->name, member->lvl}));
    }
    _list->setDataProvider(std::make_shared<platform::DataProvider>(std::move(rows)));
    const bool creator = weave().isTeamCreater();
    for (auto* b : {_backBtn.get(), _createBtn.get(), _dismissBtn.get()}) {
        // Undoes the switching off done by a tap, so the buttons work again with each new member
        // list.
        if (b) b->setEnabled(true);
    }
    setShown(_backBtn.get(), !creator);
    setShown(_createBtn.get(), creator);
    setShown(_dismissBtn.get(), creator);
}

void SmeltingTermInfoPannel::takeTaps() {
    struct Action {
        TextButton* button;
        std::uint32_t operation;
        // True where the request ends the player's stay in the team, so the create panel is shown
        // again.
        bool backToCreate;
    };
    const Action actions[] = {
        {_backBtn.get(), Govern::LEAVE, true},
        {_dismissBtn.get(), Govern::DISMISS, true},
        {_createBtn.get(), Govern::START, false},
    };
    for (const Action& a : actions) {
        if (!a.button) continue;
        // The action is captured by value because the array is local and is gone by the time of a
        // tap.
        a.button->onTap([this, a] {
            // Turned off before sending, so a second tap can't repeat the request. Start comes
            // back on in onResult or onMembers, the other two in onMembers.
            a.button->setEnabled(false);
            request(Govern::FAMILY, a.operation, Value::array({weave().teamId}));
            // The return to the create panel doesn't wait for an answer. The group pointer is null
            // after destroy.
            if (a.backToCreate && _group) _group->showView(true, false);
        });
    }
}

void SmeltingTermInfoPannel::onResult() {
    if (_createBtn) _createBtn->setEnabled(true);
    if (SmeltingView* tab = SmeltingGroupPannel::smeltingTab()) {
        // The request for fresh base data is handed over as a callback. It captures nothing, so it
        // doesn't depend on this panel still being there when it runs.
        tab->playResult([] { request(Govern::FAMILY, Govern::BASE_DATA, Value::array()); });
    }
}

void SmeltingTermInfoPannel::destroy() {
    if (_list) {
        ObjectUtils::removeSelf(_list.get());
        _list->setDataProvider(nullptr);
    }
    _list.reset();
    for (auto* b : {&_backBtn, &_createBtn, &_dismissBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    // The group panel owns this one, so the pointer is only forgotten here, not deleted.
    _group = nullptr;
    BaseComponet::destroy();
}

}  // namespace kestoria
