#include "views/group/ApplyGroupView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"
#include "views/group/ApplyPlayerInfo.h"
#include "views/group/GroupItenRenderer.h"
#include "views/group/GuildBaseView.h"
#include "views/store/StoreListView.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view SOCIAL = "2012,11009";

GameApp* app() { return GameApp::Instance(); }

}  // namespace

template <platform::Value CollectionProxy::*Reply>
void ApplyGroupView::onAnswered() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().*Reply;
    if (FieldReader::succeeded(reply)) {
        GuildBaseView::send(Guild::APPLICANTS);
    } else {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
    }
}

const std::array<ApplyGroupView::BusListener, 3> ApplyGroupView::BUS_LISTENERS{{
    {GameDefine::EVENT_CROPS_GET_APPLY_LIST, &ApplyGroupView::onApplicants},
    {GameDefine::EVENT_CROPS_APPLY_BACK, &ApplyGroupView::onAnswered<&CollectionProxy::applyPrimit>},
    {GameDefine::EVENT_CROPS_APPLY_REJUST, &ApplyGroupView::onAnswered<&CollectionProxy::applyRejust>},
}};

ApplyGroupView::ApplyGroupView() {
    setView(SKIN);
    _refuseBtn = TextButton::labelled(dis<platform::Sprite>("MailBtn"), "2012,11018");
    _acceptBtn = TextButton::labelled(dis<platform::Sprite>("messageBtn"), "2012,11019");
    _grid = std::make_shared<StoreListView>();
    _grid->setStyle([] { return std::make_shared<GroupItenRenderer>(); });
    // A tap on the highlighted cell draws it too: the highlight after a list draws nothing.
    _grid->setPicksSelectedCell(true);
    _grid->setSize(CELL_WIDTH, CELL_HEIGHT, ROWS, COLUMNS);
    _grid->setY(GRID_Y);
    _grid->setPagePostion(STRIP_Y, STRIP_X);
    addChild(_grid);
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &ApplyGroupView::onItemClick, false, 0, true);
    if (auto* a = app()) {
        for (const auto& listener : BUS_LISTENERS) a->addEventListener(listener.event, this, listener.handler);
        _listening = true;
    }
}

ApplyGroupView::~ApplyGroupView() = default;

void ApplyGroupView::callData() { GuildBaseView::send(Guild::APPLICANTS); }

void ApplyGroupView::onApplicants() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().applyListData;
    if (!FieldReader::succeeded(reply)) {
        ViewController::showAlert2(FieldReader::toText(reply[1]));
        _current.reset();
        drawBlank();
        return;
    }
    _mayAccept = FieldReader::isTrue(reply[2]);
    _applicants.clear();
    const platform::Value rows = FieldReader::table(reply[3]);
    for (std::size_t i = 0; i < rows.size(); ++i) _applicants.push_back(ApplyPlayerInfo::fromRow(rows[i]));
    std::vector<platform::ListItem> records(_applicants.begin(), _applicants.end());
    _grid->setDp(records);
    _grid->setSelectedIndex(SELECTEDINDEX);
    if (_acceptBtn) _acceptBtn->setEnabled(_mayAccept);
}

void ApplyGroupView::onItemClick(ItemClickEvent& event) {
    auto applicant = event.geListInfo().record<ApplyPlayerInfo>();
    if (!applicant) {
        _current.reset();
        drawBlank();
        return;
    }
    _current = applicant;
    for (std::size_t i = 0; i < _applicants.size(); ++i) {
        if (_applicants[i] == applicant) SELECTEDINDEX = static_cast<int>(i);
    }
    drawApplicant(*applicant);
}

void ApplyGroupView::drawBlank() {
    setText(dis<platform::TextField>("memberNameTxt").get(), "");
    setText(dis<platform::TextField>("infoTxt").get(), "");
    setText(dis<platform::TextField>("memberLeverTxt").get(), "Lv:");
    setText(dis<platform::TextField>("memberSocialTxt").get(), Language::getLanguage(SOCIAL, {""}));
    if (_refuseBtn) _refuseBtn->setEnabled(false);
    if (_acceptBtn) _acceptBtn->setEnabled(false);
}

void ApplyGroupView::drawApplicant(const ApplyPlayerInfo& applicant) {
    setText(dis<platform::TextField>("memberNameTxt").get(), MarkupText::escape(applicant.applyName));
    setText(dis<platform::TextField>("memberLeverTxt").get(), "Lv:" + std::to_string(applicant.meberLevel));
    setText(dis<platform::TextField>("memberSocialTxt").get(),
            Language::getLanguage(SOCIAL, {MarkupText::escape(applicant.place)}));
    setText(dis<platform::TextField>("infoTxt").get(), MarkupText::escape(applicant.leaveWords));
    if (_refuseBtn) _refuseBtn->setEnabled(true);
    if (_acceptBtn) _acceptBtn->setEnabled(_mayAccept);
}

void ApplyGroupView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target || !_current) return;
    if (_refuseBtn && target == _refuseBtn->skin().get()) {
        if (_refuseBtn->enabled())
            GuildBaseView::send(Guild::REFUSE, platform::Value::array({_current->applyPlayerNumber}));
    } else if (_acceptBtn && target == _acceptBtn->skin().get()) {
        if (_acceptBtn->enabled())
            GuildBaseView::send(Guild::ACCEPT, platform::Value::array({_current->applyPlayerNumber}));
    }
}

void ApplyGroupView::destroy() {
    if (_listening) {
        if (auto* a = app()) {
            for (const auto& listener : BUS_LISTENERS) a->removeEventListener(listener.event, this, listener.handler);
        }
        _listening = false;
    }
    if (_grid) {
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &ApplyGroupView::onItemClick);
        _grid->destroy();
    }
    _grid.reset();
    for (auto* button : {&_refuseBtn, &_acceptBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    _applicants.clear();
    _current.reset();
    BaseView::destroy();
}

}  // namespace kestoria
