/*
 * Ties the team list to two panels that take turns on the same clip. showData sends the request
 * for the teams and shows the create panel at once; the rows are filled in later, when the team
 * change event brings onTeams. The creation event swaps the create panel for the member panel, and
 * the member panel calls showView to swap back. smeltingTab is the shared way for the panels to
 * reach the tab on screen.
 */
#include "views/govern/item/SmeltingGroupPannel.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/weave/WeaveDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/controls/DataProvider.h"
#include "utils/ObjectUtils.h"
#include "views/component/list/ExpansionList.h"
#include "views/govern/GovernBaseView.h"
#include "views/govern/SmeltingView.h"
#include "views/govern/item/SmeltTermRender.h"
#include "views/govern/item/SmeltingGroupCreatePannel.h"
#include "views/govern/item/SmeltingTermInfoPannel.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

SmeltingGroupPannel::SmeltingGroupPannel(std::shared_ptr<platform::Sprite> clip) : BaseComponet(std::move(clip)) {
    _create = std::make_unique<SmeltingGroupCreatePannel>(requiredChild<platform::Sprite>("create_mc"));
    // The member panel gets a plain pointer back to this one for calling showView. This panel owns
    // it and destroys it in destroy, so the pointer doesn't outlive its target.
    _member = std::make_unique<SmeltingTermInfoPannel>(requiredChild<platform::Sprite>("term_info_mc"), this);
    _member->skin()->setVisible(false);

    _list = std::make_shared<ExpansionList>();
    _list->setCellRenderer([] { return std::make_shared<SmeltTermRender>(); });
    _list->setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
    _list->setSize(LIST_WIDTH, LIST_HEIGHT);
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    // Index 0 puts the list beneath the clip's other children.
    skin()->addChildAt(_list, 0);

    listen(GameDefine::EVENT_WEAVE_TEAM_CHANGE, &SmeltingGroupPannel::onTeams);
    listen(GameDefine::EVENT_CREATE_TEAM_SUCCESS, &SmeltingGroupPannel::onCreated);
}

SmeltingGroupPannel::~SmeltingGroupPannel() = default;

// Finds the tab by two checked casts, and a failure at either gives null. The pointer carries no
// ownership and the window may change tabs, so look it up for each use and don't store it.
SmeltingView* SmeltingGroupPannel::smeltingTab() {
    const auto window = std::dynamic_pointer_cast<GovernBaseView>(ViewController::Instance().levelThirdView());
    return window ? dynamic_cast<SmeltingView*>(window->currentView().get()) : nullptr;
}

void SmeltingGroupPannel::showData() {
    request(Govern::FAMILY, Govern::TEAMS, platform::Value::array());
    showView(true, false);
}

void SmeltingGroupPannel::showView(bool create, bool member) {
    if (_create && _create->skin()) _create->skin()->setVisible(create);
    if (_member && _member->skin()) _member->skin()->setVisible(member);
}

void SmeltingGroupPannel::onTeams() {
    // destroy drops the list, so an event after that has nothing to fill.
    if (!_list) return;
    const auto& teams = ModelLocator::Instance().weaveDataProxy().teams();
    // The list's records are read only: the cells take them as they are.
    std::vector<platform::ListItem> items;
    // The cast only removes const to fit the list item; the record is still the proxy's own
    // object, so a cell that wrote to it would change the shared model.
    for (const auto& team : teams) items.emplace_back(std::const_pointer_cast<TeamListVo>(team));
    _list->setDataProvider(std::make_shared<platform::DataProvider>(std::move(items)));
}

void SmeltingGroupPannel::onCreated() { showView(false, true); }

void SmeltingGroupPannel::destroy() {
    if (_list) {
        // Both calls go through the pointer, so they come before it is reset.
        ObjectUtils::removeSelf(_list.get());
        _list->setDataProvider(nullptr);
    }
    _list.reset();
    // The casts to the common base let one loop serve two panel types. A null pointer stays null
    // through the cast, hence the check.
    for (auto* panel : {static_cast<BaseComponet*>(_create.get()), static_cast<BaseComponet*>(_member.get())}) {
        if (panel) panel->destroy();
    }
    _create.reset();
    _member.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
