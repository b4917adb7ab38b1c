/*
 * Shows the maid's portrait, name and level above a list of link rows. callData() only sends the
 * request; when the success event comes, onState() reads the shared proxy and draws from it.
 * drawMaid() and itemsOf() also serve MaidAutoTask, so a change to either shows on both tabs.
 */
#include "views/maid/MaidGameInfo.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/maid/MaidDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/component/list/ListComponet.h"
#include "views/maid/MaidBaseView.h"
#include "views/maid/info/MaidTaskLinkItemRender.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Maid state positions.
constexpr std::size_t PICTURE = 0;
constexpr std::size_t NAME = 1;
constexpr std::size_t LEVEL = 2;

constexpr std::string_view PORTRAIT_PREFIX = "icon_";

}  // namespace

MaidGameInfo::MaidGameInfo() {
    setView(SKIN);
    _icon = IconSeat::on(dis<platform::Sprite>("imageIcon"));
    // When the skin is no container, _list stays null and onState() then draws nothing, the
    // portrait and name included.
    if (const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get())) {
        _list = std::make_unique<ListComponet>();
        _list->init(nullptr, nullptr, IRender::classOf<MaidTaskLinkItemRender>(), {}, 1, ROWS);
        _list->getItems(1, SEATS, "list", *skin);
    }
    listen(GameDefine::EVENT_MAID_GET_DATA_SUCESSES, &MaidGameInfo::onState);
    // This reply leads to a fresh state request, whose own success event then redraws the tab.
    listen(GameDefine::EVENT_COLLECTION_DRAWSLARYBACK, &MaidGameInfo::callData);
    listen(GameDefine::EVENT_UI_SHOW_UPDATA, &MaidGameInfo::onFeatures);
}

MaidGameInfo::~MaidGameInfo() = default;

void MaidGameInfo::callData() {
    request(Maid::FAMILY, Maid::STATE);
}

void MaidGameInfo::drawMaid(const BaseView& view, IconSeat* portrait) {
    const platform::Value& state = ModelLocator::Instance().maidDataProxy().miadData();
    // Nothing separates name and level: "Mia" at level 5 reads "MiaLv.5". The text goes to the
    // nameTxt of the view passed in, so each tab fills its own field.
    view.setChildText("nameTxt", FieldReader::toText(state[NAME]) + "Lv." + FieldReader::toText(state[LEVEL]));
    if (portrait) {
        portrait->addDis(ObjectUtils::GetInstanceByClassName(
            CodeName::of(PORTRAIT_PREFIX, FieldReader::toText(state[PICTURE]))));
    }
}

void MaidGameInfo::onState() {
    if (!_list) return;
    _list->setData(itemsOf(ModelLocator::Instance().maidDataProxy().linklVOs()));
    drawMaid(*this, _icon.get());
}

// Only the window that holds this very tab is renewed.
void MaidGameInfo::onFeatures() {
    // The cast gives null when the third-level view is another window or there is none, and
    // nothing is renewed.
    auto window = std::dynamic_pointer_cast<MaidBaseView>(ViewController::Instance().levelThirdView());
    if (window && window->ownsPage(this)) window->freshTab(0);
}

void MaidGameInfo::destroy() {
    if (_list) _list->destroy();
    // Once _list is null, a state event that still arrives does nothing.
    _list.reset();
    if (_icon) _icon->destroy();
    _icon.reset();
    BaseView::destroy();
}

}  // namespace kestoria
