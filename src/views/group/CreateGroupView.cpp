/*
 * Runs the dialog for founding a guild: a name box, a row of emblems and a create button. The
 * emblem list reports picks to onEmblemPicked, which remembers the id. create checks the name,
 * sends it with that emblem and hides the window without waiting. The answer comes later as an
 * event, and onCreated then updates the player's guild name from the copy saved at sending.
 */
#include "views/group/CreateGroupView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/StringUtils.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/group/GroupFlagItemRender.h"
#include "views/group/GuildBaseView.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// Letters, digits, "_", and the wide scripts; nothing else below U+0800.
constexpr std::string_view NAME_CHARSET = "A-Za-z0-9_\u0800-\u9FA5\uAC00-\uD7A3";

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{{
    {"SseketEmblemTxt", "2012,11037"},
    {"SguildNameTxt", "2012,11038"},
    {"SinfoTxt", "2012,11039"},
}};

}  // namespace

CreateGroupView::CreateGroupView() {
    setView(SKIN);
    for (const auto& [name, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(name).get(), id);
    _inputTxt = dis<platform::TextField>("inputTxt");
    if (_inputTxt) {
        _inputTxt->setType(platform::TextFieldType::Input);
        // This limit counts characters while typing; create also checks the length measured by
        // StringUtils against NAME_WIDTH.
        _inputTxt->setMaxChars(NAME_CHARS);
        _inputTxt->setRestrict(std::string(NAME_CHARSET));
    }
    _createBtn = TextButton::labelled(dis<platform::Sprite>("createBtn"), "2012,11020");
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    // The emblem seats are children of the skin, so without a container skin no list is made and
    // _emblem keeps its initial value.
    if (skin) {
        _emblems = std::make_unique<ListComponet>();
        _emblems->init(nullptr, nullptr, IRender::classOf<GroupFlagItemRender>(), {},
                       static_cast<int>(emblemImgArr.size()), 1);
        _emblems->getItems(1, static_cast<int>(emblemImgArr.size()), "item", *skin);
        platform::Value ids = platform::Value::array();
        for (const auto id : emblemImgArr) ids.push(std::string(id));
        _emblems->setData(ids);
        // Selected before the listener is added, so this first selection doesn't reach
        // onEmblemPicked. Until the player picks another, the emblem sent is the initial value of
        // _emblem.
        _emblems->setSelectedIndex(0);
        _emblems->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &CreateGroupView::onEmblemPicked);
    }
    listen(GameDefine::EVENT_CROPS_CREATE, &CreateGroupView::onCreated);
}

CreateGroupView::~CreateGroupView() = default;

void CreateGroupView::onEmblemPicked() {
    const auto* seat = _emblems ? dynamic_cast<const GroupFlagItemRender*>(_emblems->currSelectedItem()) : nullptr;
    // With no selected seat, or a seat without an id, the earlier emblem stays in force.
    if (seat && !seat->emblemId().empty()) _emblem = seat->emblemId();
}

// Tells the buttons apart by comparing the target's address with the close button and with the
// create button's skin; other targets are ignored.
void CreateGroupView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const auto closeBtn = dis<platform::DisplayObject>("closeBtn");
    if (closeBtn && target == closeBtn.get()) {
        hide();
    } else if (_createBtn && target == _createBtn->skin().get()) {
        create();
    }
}

void CreateGroupView::create() {
    const std::string name = _inputTxt ? _inputTxt->text() : std::string();
    // Both refusals return before hide, so the window stays open with the typed name still in the
    // box.
    if (name.empty()) {
        AlertController::show(Language::getLanguage("2012,23006"));
        return;
    }
    if (StringUtils::getStringLength(name) > NAME_WIDTH) {
        AlertController::show(Language::getLanguage("2012,23007"));
        return;
    }
    // Saved before sending, since the reply event has to find it in onCreated.
    _sentName = name;
    request(Guild::FAMILY, Guild::FOUND, platform::Value::array({name, "", _emblem}));
    // Closing early is possible because the outcome is reported through the event: a failure
    // appears as a message and not in this window.
    hide();
}

void CreateGroupView::onCreated() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().cropsCreate;
    // On failure the player's guild name is left untouched and no list is requested.
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
        return;
    }
    // The name that went out, not what the box holds now.
    ModelLocator::Instance().playerProxy().guildName = _sentName;
    request(Guild::FAMILY, Guild::GUILD_LIST);
}

void CreateGroupView::destroy() {
    if (_emblems) {
        // Detaches the handler while the list still exists; after the reset there would be nothing
        // to remove it from.
        _emblems->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &CreateGroupView::onEmblemPicked);
        _emblems->destroy();
    }
    _emblems.reset();
    if (_createBtn) _createBtn->destroy();
    _createBtn.reset();
    _inputTxt.reset();
    BaseView::destroy();
}

}  // namespace kestoria
