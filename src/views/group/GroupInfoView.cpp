/*
 * Runs the guild intro panel as a loop of requests and bus events. callData asks for the details;
 * the reply is read from CollectionProxy by onInstance, which fills the record and redraws, or
 * blanks the panel on failure. The buttons send their requests after a confirmation or through the
 * notice dialog, and the replies to those lead to a new request for the details instead of
 * changing the panel directly. The record in _info is null until a details reply succeeds, and the
 * upgrade button does nothing without it.
 */
#include "views/group/GroupInfoView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/StringUtils.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/group/CropsInfo.h"
#include "views/group/CropsInterduceInfo.h"
#include "views/group/GroupBgItemRender.h"
#include "views/group/GuildBaseView.h"
#include "views/group/LeaveMessagePanel.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// Must stay in the order of the values array in draw, which pairs the two by index; drawBlank
// clears the same fields.
constexpr std::array<std::string_view, 6> DETAIL_TEXTS{"labelTxt",           "cropsSetupPlayerNameTxt",
                                                       "cropsLevelTxt",      "cropsDecodeLevelTxt",
                                                       "upgradeCropsDescriptTxt", "messageScanTxt"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CAPTIONS{{
    {"SguildLvTxt", "2012,11027"},
    {"ScropsPlayerNameTXT", "2012,40002"},
    {"SemblemLvTxt", "2012,11029"},
    {"SguildMessageTxt", "2012,11030"},
}};

}  // namespace

// Pairs each bus event with its handler. The handlers take no argument, so those that need the
// reply fetch it from CollectionProxy.
const std::array<GroupInfoView::BusListener, 4> GroupInfoView::BUS_LISTENERS{{
    {GameDefine::EVENT_CROPS_INSTANCE, &GroupInfoView::onInstance},
    {GameDefine::EVENT_CROPS_UPGRADE_DECODE_LEVEL, &GroupInfoView::onUpgraded},
    {GameDefine::EVENT_CROPS_LEAVE_MESSAGE, &GroupInfoView::onNoticeSaved},
    {GameDefine::EVENT_CROPS_DISBAND, &GroupInfoView::onDisbanded},
}};

GroupInfoView::GroupInfoView() {
    setView(SKIN);
    for (const auto& [name, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(name).get(), id);
    _upgradeBtn = TextButton::labelled(dis<platform::Sprite>("upgradeCropsBtn"), "2012,07017");
    _editBtn = TextButton::labelled(dis<platform::Sprite>("editBtu"), "2012,11026");
    _disbandBtn = TextButton::labelled(dis<platform::Sprite>("disbandBtn"), "2012,11025");
    if (_upgradeBtn) {
        _upgradeBtn->onTap([this] {
            // The question is the server's own tip from the last details reply, so without a
            // record there is nothing to ask. The answer's callback captures nothing and can run
            // after this view has gone.
            if (!_info) return;
            AlertController::show(_info->decodeUpgradeTip, "", AlertController::YES | AlertController::NO,
                                  [] { request(Guild::FAMILY, Guild::UPGRADE); });
        });
    }
    if (_editBtn) _editBtn->onTap([this] { showNoticeDialog(); });
    if (_disbandBtn) {
        _disbandBtn->onTap([] {
            AlertController::show(Language::getLanguage("2012,23004"), "", AlertController::YES | AlertController::NO,
                                  [] { request(Guild::FAMILY, Guild::DISBAND); });
        });
    }
    // Hidden until draw has compared the leader's name with the player's, so that a member does
    // not see leader buttons while the first reply is on its way.
    for (auto* button : {_editBtn.get(), _disbandBtn.get()}) {
        if (button && button->skin()) button->skin()->setVisible(false);
    }
    _flagMc = dis<platform::Sprite>("flagMc");
    _iconMc = dis<platform::Sprite>("iconMc");
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

GroupInfoView::~GroupInfoView() = default;

void GroupInfoView::callData() { request(Guild::FAMILY, Guild::DETAILS); }

void GroupInfoView::onInstance() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().cropsInstance;
    if (!FieldReader::succeeded(reply)) {
        // Dropping the record stops the upgrade button from quoting an old tip, and makes the next
        // success start from a fresh one: fill keeps the values of fields a reply lacks, which
        // could otherwise be left over from before the failure.
        _info.reset();
        drawBlank();
        return;
    }
    if (!_info) _info = std::make_shared<CropsInterduceInfo>();
    _info->fill(reply);
    draw(*_info);
}

void GroupInfoView::drawBlank() {
    for (const auto name : DETAIL_TEXTS) setChildText(name, "");
    for (auto* button : {_upgradeBtn.get(), _editBtn.get(), _disbandBtn.get()}) {
        if (button) button->setEnabled(false);
    }
}

void GroupInfoView::draw(const CropsInterduceInfo& info) {
    // Names and the notice are text typed by players, so they are escaped before they reach fields
    // that read markup.
    const std::array<std::string, 6> values{
        MarkupText::escape(info.cropsName),   MarkupText::escape(info.createPepole),
        std::to_string(info.cropsLevel),      std::to_string(info.deCodeLevel),
        info.decodeUpgradeTip,  // the server's own markup
        MarkupText::escape(info.message),
    };
    for (std::size_t i = 0; i < DETAIL_TEXTS.size(); ++i) {
        setChildText(DETAIL_TEXTS[i], values[i]);
    }
    // Leadership is judged by name: cropsTZ is compared with the player. It decides only whether
    // the edit and disband buttons are seen.
    const bool leader = GuildBaseView::isPlayer(info.cropsTZ);
    for (auto* button : {_editBtn.get(), _disbandBtn.get()}) {
        if (!button) continue;
        if (button->skin()) button->skin()->setVisible(leader);
        // Needed after a failed reply, since drawBlank has disabled both buttons and nothing else
        // here enables them.
        button->setEnabled(true);
    }
    if (_upgradeBtn) {
        _upgradeBtn->setEnabled(info.isUpgrade);
        // The tip hangs on the label inside the button's skin; a button without a skin or label
        // goes without it.
        if (auto label = _upgradeBtn->skin() ? _upgradeBtn->skin()->getChildByName("labelTxt") : nullptr) {
            ViewController::Instance().showToolTip(label, "Upgrade Emblem");
        }
    }
    GroupBgItemRender::showAsset(_flagMc, "");
    GroupBgItemRender::showAsset(_iconMc, "");
    GroupBgItemRender::showAsset(_flagMc, info.cropsPlaceNum);
    GroupBgItemRender::showAsset(_iconMc, CropsInfo::flagUrl(info.deCodeLevel));
}

// Builds the notice dialog on first use and keeps it for later openings until destroy.
void GroupInfoView::showNoticeDialog() {
    if (!_noticeDialog) {
        // The view owns the dialog and the dialog owns the callback, so a strong pointer here
        // would form a cycle that keeps both alive. weak_from_this also needs a view already held
        // by a shared pointer, which rules out building the dialog in the constructor.
        std::weak_ptr<platform::SharedObject> weak = weak_from_this();
        _noticeDialog = std::make_shared<LeaveMessagePanel>(
            [weak] {
                if (auto self = std::dynamic_pointer_cast<GroupInfoView>(weak.lock())) self->sendNotice();
            },
            Language::getLanguage("2012,11023"), Language::getLanguage("2012,03007"),
            Language::getLanguage("2012,03006"));
    }
    // A dialog with a parent is already on display, so a second tap does not add it again.
    if (_noticeDialog->parent()) return;
    addChild(_noticeDialog);
    sethhCenter(*_noticeDialog);
}

void GroupInfoView::sendNotice() {
    if (!_noticeDialog) return;
    const std::string notice = _noticeDialog->contentMessage();
    // The limit itself passes: a measured length of 120 is sent, 121 is refused with an alert and
    // no request goes out.
    if (StringUtils::getStringLength(notice) > NOTICE_WIDTH) {
        ViewController::showAlert1(Language::getLanguage("2012,23003"));
        return;
    }
    request(Guild::FAMILY, Guild::SET_NOTICE, platform::Value::array({notice}));
}

// A refusal shows the text in field 1 of the reply. A success redraws nothing here: it asks for
// the details, and onInstance draws the new level when they arrive.
void GroupInfoView::onUpgraded() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().upgradeDecodeLevel;
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
        return;
    }
    request(Guild::FAMILY, Guild::DETAILS);
}

// The edited text is not put on the panel locally; the details are fetched again, so the notice
// shown is the one the server returns.
void GroupInfoView::onNoticeSaved() { request(Guild::FAMILY, Guild::DETAILS); }

void GroupInfoView::onDisbanded() {
    ModelLocator::Instance().playerProxy().guildName.clear();
    // The timer holds no view: the list is asked for even when the window has gone.
    platform::setTimeout([] { request(Guild::FAMILY, Guild::GUILD_LIST); }, LIST_DELAY_MS);
    // Goes out at once, ahead of the delayed list request. If it is answered with a failure,
    // onInstance drops the record and blanks the panel.
    request(Guild::FAMILY, Guild::DETAILS);
}

void GroupInfoView::destroy() {
    // The loop takes the addresses of the owning pointers, not the raw buttons, because each has
    // to be reset after its button is destroyed.
    for (auto* button : {&_upgradeBtn, &_editBtn, &_disbandBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (_noticeDialog) _noticeDialog->destroy();
    _noticeDialog.reset();
    _info.reset();
    _flagMc.reset();
    _iconMc.reset();
    BaseView::destroy();
}

}  // namespace kestoria
