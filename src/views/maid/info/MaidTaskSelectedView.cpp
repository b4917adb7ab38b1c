/*
 * Fills a grid of buttons with the task types on offer and carries out the one that is pressed.
 * showData() only sends the request; the reply event leads to onTypes(), which reads the rows from
 * the shared maid data. A press goes through onPick(), which finds the type in ACTIONS, runs its
 * method and then records the type on the task tab. The methods either send the create request or
 * show a dialog, and all but the chooser pop-up are kept here for reuse.
 */
#include "views/maid/info/MaidTaskSelectedView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidTaskRequest.h"
#include "models/maid/MaidTaskVO.h"
#include "models/protocol/MaidTastTypeProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/list/ListComponet.h"
#include "views/maid/MaidAutoTask.h"
#include "views/maid/MaidBaseView.h"
#include "views/maid/info/AutoDispatchView.h"
#include "views/maid/info/AutoEquipEnhanceView.h"
#include "views/maid/info/AutoPoerUpView.h"
#include "views/maid/info/ChooseEventSreen.h"
#include "views/maid/info/CreateNewTaskRender.h"
#include "views/maid/info/UpgradeMaidScreen.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// Given to the upgrade dialog on each opening, as text.
constexpr std::string_view UPGRADE_AMOUNT = "10";

}  // namespace

// What choosing each type does.
const std::array<MaidTaskSelectedView::TypeAction, 9> MaidTaskSelectedView::ACTIONS{{
    {"9003,0001", &MaidTaskSelectedView::openChooser},
    {"9003,0002", &MaidTaskSelectedView::createAtOnce},
    {"9003,0003", &MaidTaskSelectedView::openUpgrade},
    {"9003,0004", &MaidTaskSelectedView::openUpgrade},
    {"9003,0005", &MaidTaskSelectedView::openUpgrade},
    {"9003,0006", &MaidTaskSelectedView::openEnhance},
    {"9003,0007", &MaidTaskSelectedView::openDispatch},
    {"9003,0008", &MaidTaskSelectedView::createAtOnce},
    {"9003,0009", &MaidTaskSelectedView::openPowerUp},
}};

MaidTaskSelectedView::MaidTaskSelectedView() {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("SaddNestTaskTxt").get(), "2012,12005");
    // If the skin is no container, no list is made, so the methods below test _list first.
    if (const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get())) {
        _list = std::make_unique<ListComponet>();
        _list->init(nullptr, nullptr, IRender::classOf<CreateNewTaskRender>(), {}, ACROSS, DOWN);
        // Takes the buttons already placed in the skin by their `btn_` names, counting from 1: 3
        // across times 3 down gives 9.
        _list->getItems(1, ACROSS * DOWN, "btn_", *skin);
        _list->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MaidTaskSelectedView::onPick);
    }
    listen(GameDefine::EVENT_MAID_GET_TASK_DATA_SUCESSES, &MaidTaskSelectedView::onTypes);
}

MaidTaskSelectedView::~MaidTaskSelectedView() = default;

void MaidTaskSelectedView::showData() {
    request(Maid::FAMILY, Maid::TASK_TYPES);
}

// The handler gets no rows with the event; it takes them from the maid data, which must be updated
// before the event is sent.
void MaidTaskSelectedView::onTypes() {
    if (_list) _list->setData(FieldReader::table(ModelLocator::Instance().maidDataProxy().taskListData));
}

void MaidTaskSelectedView::onPick() {
    const IRender* button = _list ? _list->currSelectedItem() : nullptr;
    // An empty seat holds no array, so pressing it changes nothing, not even the pending type.
    if (!button || !button->data().value().isArray()) return;
    const std::string type = FieldReader::toText(button->data().value()[0]);
    // Stays empty for a type that is not in ACTIONS, so pressing such a button clears the type
    // left on the tab by an earlier press.
    std::string pending;
    for (const TypeAction& action : ACTIONS) {
        if (action.type == type) {
            (this->*action.act)(action.type);
            pending = type;
            break;
        }
    }
    if (const auto tab = taskTab()) tab->maidTaskVO()->type = pending;
}

// Looked up at each use, because the player may have moved elsewhere: null when the third-level
// view is not the maid window or its current view is not the task tab.
std::shared_ptr<MaidAutoTask> MaidTaskSelectedView::taskTab() {
    const auto window = std::dynamic_pointer_cast<MaidBaseView>(ViewController::Instance().levelThirdView());
    return window ? std::dynamic_pointer_cast<MaidAutoTask>(window->currentView()) : nullptr;
}

void MaidTaskSelectedView::openChooser(std::string_view /*type*/) {
    // Made anew for each press and not kept by the grid, so destroy() has nothing to do for it.
    PopWiewController::PopViewLeftToCenter(std::make_shared<ChooseEventSreen>());
}

void MaidTaskSelectedView::createAtOnce(std::string_view type) {
    request(Maid::FAMILY, Maid::CREATE_TASK, MaidTaskRequest::plain(std::string(type)));
}

// Types 0003, 0004 and 0005 share this one screen, so type, label and amount are set again on each
// opening; otherwise it would show those of the type opened before. A type without a table row
// gets an empty label.
void MaidTaskSelectedView::openUpgrade(std::string_view type) {
    if (!_upgrade) _upgrade = std::make_shared<UpgradeMaidScreen>();
    _upgrade->setTaskType(type);
    const MaidTastTypeProtocol* row = MaidTastTypeProtocol::getTypeById(type);
    _upgrade->drawUI(row ? row->label() : std::string(), UPGRADE_AMOUNT);
    _upgrade->callData();
    if (const auto tab = taskTab()) tab->addChildView(_upgrade);
}

void MaidTaskSelectedView::openEnhance(std::string_view /*type*/) {
    // Only a dialog kept from an earlier press is told to send its command here; one just made is
    // not.
    if (_enhance) {
        _enhance->sendCMD();
    } else {
        _enhance = std::make_shared<AutoEquipEnhanceView>();
    }
    if (const auto tab = taskTab()) tab->addChildView(_enhance);
}

void MaidTaskSelectedView::openDispatch(std::string_view /*type*/) {
    if (!_dispatch) _dispatch = std::make_shared<AutoDispatchView>();
    // Without a task tab the dialog is still made and kept, and only the showing is left out.
    if (const auto tab = taskTab()) tab->addChildView(_dispatch);
}

void MaidTaskSelectedView::openPowerUp(std::string_view /*type*/) {
    if (!_powerUp) _powerUp = std::make_shared<AutoPoerUpView>();
    if (const auto tab = taskTab()) tab->addChildView(_powerUp);
}

void MaidTaskSelectedView::destroy() {
    if (_list) {
        // The listener goes before the list is destroyed, so nothing the list does while closing
        // down can reach onPick().
        _list->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MaidTaskSelectedView::onPick);
        _list->destroy();
    }
    _list.reset();
    // Closing a dialog only takes it off the tab, so the dialogs kept here have to be destroyed
    // along with the grid.
    if (_upgrade) _upgrade->destroy();
    if (_enhance) _enhance->destroy();
    if (_dispatch) _dispatch->destroy();
    if (_powerUp) _powerUp->destroy();
    _upgrade.reset();
    _enhance.reset();
    _dispatch.reset();
    _powerUp.reset();
    BaseView::destroy();
}

}  // namespace kestoria
