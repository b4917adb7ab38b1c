/*
 * Lists the guild's technologies and sends donations and default choices for the one last tapped.
 * callData sends the request, the reply event makes onTechs fill the grid, and a tap goes through
 * onItemClick to drawTech, which also copies today's donated sum and cap out of the reply. The
 * contribution dialog is given these two figures and calls back into contribute. A contribution
 * reply and a successful default change both ask for the list again. Neither sending action does
 * anything until a tap has set _currentTech.
 */
#include "views/group/GroupTechView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"
#include "views/group/GroupBgItemRender.h"
#include "views/group/GroupTechContributeView.h"
#include "views/group/GuildBaseView.h"
#include "views/store/StoreListView.h"
#include "views/store/info/TechInfo.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

}  // namespace

// The constructor hands each pair to listen, so a further reply event needs a row here, a handler
// and a larger array size in both files.
const std::array<GroupTechView::BusListener, 3> GroupTechView::BUS_LISTENERS{{
    {GameDefine::EVENT_CROPS_TECHS, &GroupTechView::onTechs},
    {GameDefine::EVENT_CROPS_CONTRIBUTE, &GroupTechView::onContributed},
    {GameDefine::EVENT_CROPS_TECH_SETDEFAULT, &GroupTechView::onDefaultSet},
}};

GroupTechView::GroupTechView() {
    setView(SKIN);
    _grid = std::make_shared<StoreListView>();
    // A tap on the highlighted cell draws it too: the highlight after a list draws nothing.
    _grid->setPicksSelectedCell(true);
    addChild(_grid);
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &GroupTechView::onItemClick, false, 0, true);
    _techIcon = dis<platform::Sprite>("techIcon");
    _contributeBtn = TextButton::labelled(dis<platform::Sprite>("contributeBtn"), "2012,11007");
    if (_contributeBtn) _contributeBtn->onTap([this] { showContribute(); });
    _setDefaultBtn = TextButton::labelled(dis<platform::Sprite>("setDefaultBtn"), "2012,11008");
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

GroupTechView::~GroupTechView() = default;

void GroupTechView::callData() { request(Guild::FAMILY, Guild::TECHS); }

// Refills the grid from the proxy's list. SELECTEDINDEX puts the highlight back on the position
// last tapped, or on 0 before the first tap.
void GroupTechView::onTechs() {
    const auto& techs = ModelLocator::Instance().collectionProxy().techsData;
    std::vector<platform::ListItem> records(techs.begin(), techs.end());
    _grid->setDp(records);
    _grid->setSelectedIndex(SELECTEDINDEX);
}

void GroupTechView::onItemClick(ItemClickEvent& event) {
    auto tech = event.geListInfo().record<TechInfo>();
    // A cell without a technology leaves the current one and its details as they are.
    if (!tech) return;
    _currentTech = tech;
    const auto& techs = ModelLocator::Instance().collectionProxy().techsData;
    for (std::size_t i = 0; i < techs.size(); ++i) {
        // Compares pointers, not contents, so a position is stored only for an object in the list
        // the proxy holds now.
        if (techs[i] == tech) SELECTEDINDEX = static_cast<int>(i);
    }
    drawTech(*tech);
}

void GroupTechView::drawTech(const TechInfo& tech) {
    // Escaped so that markup characters in the name show as plain text.
    setChildText("techNameTxt", MarkupText::escape(tech.techName));
    setChildText("techLevelTxt", "Lv." + std::to_string(tech.techLevel));
    setChildText("techNeedTxt", Language::getLanguage("2012,11005", {tech.techNeed}));
    setChildText("planTxt", Language::getLanguage("2012,11006", {std::to_string(tech.currentProcess) + " / " +
                                                     std::to_string(tech.upgradeProcess)}));
    setChildText("techFuncTxt", tech.techInterduce);
    GroupBgItemRender::showAsset(_techIcon, tech.geturl());
    if (_setDefaultBtn && _setDefaultBtn->skin()) _setDefaultBtn->skin()->setVisible(!tech.isDefault);
    // Donated sum and cap stand in the reply itself, not in the technology, so they are the same
    // whichever cell is tapped.
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().techs;
    _donated = FieldReader::toWhole(reply[2]);
    _cap = FieldReader::toWhole(reply[3]);
    // Widened before subtracting, since the difference of two 32-bit figures may not fit in 32
    // bits. With 80 donated of 100 the 20 left enable the button; with 100 of 100 it is disabled.
    if (_contributeBtn) _contributeBtn->setEnabled(static_cast<std::int64_t>(_cap) - _donated > 0);
}

void GroupTechView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Only the default button is matched by its skin here; the contribute button has its own tap
    // handler from the constructor.
    if (_setDefaultBtn && target == _setDefaultBtn->skin().get()) {
        if (_currentTech) request(Guild::FAMILY, Guild::SET_DEFAULT, platform::Value::array({_currentTech->techNumber}));
    }
}

void GroupTechView::showContribute() {
    if (!_contributeView) {
        // Taken on first use and not in the constructor, where weak_from_this is still empty. This
        // view owns the dialog, so a strong pointer in the dialog's callback would keep both alive
        // in a cycle.
        std::weak_ptr<platform::SharedObject> weak = weak_from_this();
        _contributeView = std::make_shared<GroupTechContributeView>([weak] {
            if (auto self = std::dynamic_pointer_cast<GroupTechView>(weak.lock())) self->contribute();
        });
    }
    // A further tap while the dialog is open does not add it twice, but showData below still sets
    // the figures and the slider afresh.
    if (!_contributeView->parent()) {
        addChild(_contributeView);
        sethhCenter(*_contributeView);
    }
    _contributeView->showData(_donated, _cap);
}

void GroupTechView::contribute() {
    if (!_contributeView || !_currentTech) return;
    const std::int32_t amount = _contributeView->count();
    // A slider left at 0 ends here, and so does a share that rounds down to nothing: 50 remaining
    // at position 1 gives 50 / 100 = 0.
    if (amount <= 0) return;
    request(Guild::FAMILY, Guild::CONTRIBUTE, platform::Value::array({amount, _currentTech->techNumber}));
}

void GroupTechView::onContributed() {
    if (_contributeBtn) _contributeBtn->setEnabled(true);
    request(Guild::FAMILY, Guild::TECHS);
}

void GroupTechView::onDefaultSet() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().setDefaultTech;
    if (FieldReader::succeeded(reply)) {
        // The default mark is part of the list's records, so the list is fetched again instead of
        // being changed locally.
        request(Guild::FAMILY, Guild::TECHS);
    } else {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
    }
}

void GroupTechView::destroy() {
    if (_grid) {
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &GroupTechView::onItemClick);
        _grid->destroy();
    }
    _grid.reset();
    for (auto* button : {&_contributeBtn, &_setDefaultBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    // This also drops the dialog's callback into this view.
    if (_contributeView) _contributeView->destroy();
    _contributeView.reset();
    _techIcon.reset();
    _currentTech.reset();
    BaseView::destroy();
}

}  // namespace kestoria
