/*
 * Runs the formation screen from the replies held in TrainDataProxy and from the player's choices.
 * Choosing a formation asks for its blocks, and the handler of that reply redraws the texts, the
 * grid, the hero seats and the shape from _formation and the proxy's CurFormation. The grid seats
 * and the hero list share _hero, which is also the hero that a drag places. A drop changes nothing
 * on screen by itself: it sends a request, and the answering event asks for the blocks again.
 */
#include "views/army/FormationView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/train/Formation.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/geom/Rectangle.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/Language.h"
#include "views/army/FormationHeroItemRender.h"
#include "views/army/FormationItem.h"
#include "views/army/FormationItemGroup.h"
#include "views/army/FormationItemRender.h"
#include "views/army/HeroItemRender.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/hero/HeroCarouselTab.h"
#include "views/leader/LeaderControl.h"
#include "views/tip/SimpleAlertTip.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::MouseEvent;
using platform::Value;

// These names serve twice: getItems fetches the seats by them, and onMouseDownIconSeat looks for
// them in the pressed skin's name to tell where a drag began.
constexpr std::string_view GRID_SEAT = "IconBlock";
constexpr std::string_view LIST_SEAT = "Hero";
// Compared with 1 below, so 2 gives setEnabled(false), which puts the shape's clip on frame 2.
constexpr int SHAPE_FRAME = 2;
// Entries 0 and 1 of the lock list are skipped. FormationItemGroup.cpp starts at the same entry,
// so the grid and the shape agree only while both values match.
constexpr std::size_t FIRST_LOCK = 2;

TrainDataProxy* train() {
    return &ModelLocator::Instance().trainProxy();
}

template <class T>
std::shared_ptr<T> recordOf(const IRender* seat) {
    return seat ? seat->data().record<T>() : nullptr;
}

// The seat of the list showing that record, or null.
const IRender* seatOf(const ListComponet& list, const std::shared_ptr<HeroInfo>& hero) {
    if (!hero) return nullptr;
    for (const auto& seat : list.seats()) {
        // Compares the shared object, not the hero's id: an equal hero held in another object is
        // not found.
        if (seat->data().record<HeroInfo>() == hero) return seat.get();
    }
    return nullptr;
}

std::vector<platform::ListItem> itemsOf(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    return {heroes.begin(), heroes.end()};
}

}  // namespace

FormationView::FormationView() {
    setView(SKIN);
    const auto* layout = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    // After this return the lists and groups stay null and no event is heard, which is why the
    // other methods test them before use.
    if (!layout) return;

    formationList_ = std::make_unique<ListComponet>();
    // The last two numbers multiply to the seats fetched on the next line: 2 x 4 for indexes 0 to
    // 7, and below 3 x 3 for 1 to 9 and 2 x 5 for 0 to 9.
    formationList_->init(nullptr, nullptr, IRender::classOf<FormationItemRender>(), {}, 2, 4);
    formationList_->getItems(0, FORMATION_SEATS - 1, "SmallFormation", *layout);
    formationList_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &FormationView::onFormationItemChange);

    if (auto big = dis<platform::Sprite>("BigFormationDisplay")) {
        // The grid is for display only; hero presses and drags are heard on the seats of
        // heroSeats_.
        big->setMouseEnabled(false);
        big->setMouseChildren(false);
        grid_ = std::make_unique<FormationItemGroup>(std::move(big));
    }
    heroSeats_ = std::make_unique<ListComponet>();
    heroSeats_->init(nullptr, nullptr, IRender::classOf<FormationHeroItemRender>(), {}, 3, 3);
    // Starts at 1 because blocks are numbered 1 to 9, while the list data set in showFormation is
    // indexed 0 to 8.
    heroSeats_->getItems(1, FormationItemGroup::MAX_ITEM_NUM, GRID_SEAT, *layout);
    heroSeats_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &FormationView::onFormHeroItemChange);

    heroList_ = std::make_unique<ListComponet>();
    heroList_->init(nullptr, dis<platform::Sprite>("pageMC"), IRender::classOf<HeroItemRender>(), {}, 2, 5);
    heroList_->getItems(0, 9, LIST_SEAT, *layout);
    heroList_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &FormationView::onHeroItemChange);

    if (auto shape = dis<platform::Sprite>("currForMc")) {
        shape->setMouseEnabled(false);
        shape->setMouseChildren(false);
        currFor_ = std::make_unique<FormationItemGroup>(std::move(shape));
        currFor_->setEnabled(SHAPE_FRAME == 1);
    }
    if (auto button = dis<platform::Sprite>("BtnSetDefault")) {
        setDefaultBtn_ = std::make_unique<TextButton>(std::move(button));
        setDefaultBtn_->setLabel(Language::getLanguage("2012,14008"));
    }
    if (auto ghost = dis<platform::Sprite>("CopyIconSeat")) {
        ghost->setMouseEnabled(false);
        ghost->setMouseChildren(false);
        _copySeat = std::make_unique<IconSeat>(std::move(ghost));
        // Stays hidden until the first move of a drag.
        _copySeat->skin()->setVisible(false);
    }
    listenToSeats(true);
    // No formation is chosen yet, so this empties the three texts and hides the default button
    // until a reply is drawn.
    refreshFormationData();

    listen(GameDefine::EVENT_GET_HERO_LIST, &FormationView::onGetHeroList);
    listen(GameDefine::EVENT_GET_ALL_FORMATION_INFO, &FormationView::onGetAllFormationInfo);
    listen(GameDefine::EVENT_GET_FORMATION_INFO, &FormationView::onGetFormationInfo);
    listen(GameDefine::EVENT_SET_DEFAULT_FORMATION, &FormationView::onSetDefaultFormation);
    listen(GameDefine::EVENT_CHANGE_HERO_POSITION, &FormationView::onChangeHeroPosition);
    listen(GameDefine::EVENT_UNDEPLOY_HERO, &FormationView::onUndeployHero);
}

// Defined here, where the classes that the header only declares are complete, as the unique_ptr
// members need for deletion.
FormationView::~FormationView() = default;

void FormationView::callData() {
    // showFormation looks up placed heroes in the proxy's hero list, so that list is asked for
    // before the formations.
    request(Hero::FAMILY, Hero::SHORT_HERO_LIST);
    request(Army::FAMILY, Army::FORMATION_LIST);
}

void FormationView::listenToSeats(bool on) {
    // The formation list is left out, since only heroes are dragged. Removal walks the same seats,
    // so it has to run while both lists still exist.
    for (const ListComponet* list : {heroSeats_.get(), heroList_.get()}) {
        if (!list) continue;
        for (const auto& seat : list->seats()) {
            if (!seat->skin()) continue;
            if (on) {
                seat->skin()->addEventListener(MouseEvent::MOUSE_DOWN, this, &FormationView::onMouseDownIconSeat, false, 0, true);
            } else {
                seat->skin()->removeEventListener(MouseEvent::MOUSE_DOWN, this, &FormationView::onMouseDownIconSeat);
            }
        }
    }
}

void FormationView::onGetHeroList() {
    auto* proxy = train();
    if (!proxy || !heroList_) return;
    heroList_->setData(itemsOf(proxy->heros));
    const IRender* chosen = heroList_->currSelectedItem();
    // A seat may be selected and yet hold no hero, so the record is tested rather than the seat.
    // The choice is kept by index, not by hero.
    if (!recordOf<HeroInfo>(chosen)) {
        heroList_->setSelectedIndex(0);
    } else {
        heroList_->setSelectedIndex(heroList_->selectedIndex());
    }
}

void FormationView::onGetAllFormationInfo() {
    auto* proxy = train();
    if (!proxy || !formationList_) return;
    formationList_->setData(std::vector<platform::ListItem>(proxy->Formations.begin(), proxy->Formations.end()));
    if (!formationList_->currSelectedItem()) {
        int index = 0;
        for (std::size_t i = 0; i < proxy->Formations.size(); ++i) {
            // The first default formation wins: flags no, no, yes choose index 2. With no default,
            // or an empty list, index 0 is set.
            if (proxy->Formations[i]->IsDefault) {
                index = static_cast<int>(i);
                break;
            }
        }
        formationList_->setSelectedIndex(index);
    } else {
        // The selected seat may now hold a new record, so _formation is read again and its blocks
        // are asked for, although the selection itself did not move.
        onFormationItemChange();
    }
}

void FormationView::onFormationItemChange() {
    _formation = recordOf<Formation>(formationList_ ? formationList_->currSelectedItem() : nullptr);
    if (_formation) {
        // Drawing waits for onGetFormationInfo, because until the reply CurFormation may still
        // hold the blocks of the formation chosen before.
        askBlocks();
        return;
    }
    // No request goes out without a formation, so no reply would clear the screen; it is emptied
    // here.
    refreshFormationData();
    refreshFormationImage();
    showFormation();
}

void FormationView::askBlocks() const {
    if (_formation) request(Army::FAMILY, Army::FORMATION_BLOCKS, Value::array({_formation->Id}));
}

void FormationView::onGetFormationInfo() {
    refreshFormationData();
    refreshFormationImage();
    showFormation();
}

void FormationView::refreshFormationData() {
    if (setDefaultBtn_) setDefaultBtn_->skin()->setVisible(_formation && !_formation->IsDefault);
    setChildText("TxtFName", _formation ? _formation->Name : "");
    setChildText("TxtFLv", _formation ? "Lv." + _formation->Lv : "");
    setChildText("TxtIntro", _formation ? _formation->Introduction : "");
}

void FormationView::refreshFormationImage() {
    auto* proxy = train();
    if (!grid_ || !proxy) return;
    // Without a chosen formation the grid shows nothing rather than the blocks fetched last.
    if (!_formation) {
        grid_->clear();
        return;
    }
    // The proxy keeps its one record for the whole run: a holder that owns nothing.
    grid_->setData(std::shared_ptr<Formation>(std::shared_ptr<void>(), &proxy->CurFormation));
    grid_->showData();
}

void FormationView::showFormation() {
    auto* proxy = train();
    if (!proxy) return;
    // Every flag is dropped first, so that a hero taken off the grid does not keep his mark from
    // the last drawing.
    for (const auto& hero : proxy->heros) hero->isFormation = false;
    // Nine empty records: a block without a hero keeps an empty one, which also wipes what its
    // seat showed before.
    std::vector<platform::ListItem> seats(FormationItemGroup::MAX_ITEM_NUM);
    const Formation& current = proxy->CurFormation;
    // The two arrays are read in parallel, so the shorter one sets the limit. With open blocks 2
    // and 5, the second hero goes to block 5, which is seats[4].
    const std::size_t placed = std::min(current.OpenBlocks.size(), current.BlockHeros.size());
    for (std::size_t i = 0; _formation && i < placed; ++i) {
        const auto hero = TrainDataProxy::findHero(proxy->heros, current.BlockHeros[i]);
        if (hero) hero->isFormation = true;
        const std::int32_t block = current.OpenBlocks[i];
        // A hero whose block is out of range is still flagged as placed but gets no seat.
        if (hero && block >= Formation::FIRST_BLOCK && block <= Formation::LAST_BLOCK) {
            seats[static_cast<std::size_t>(block - 1)] = hero;
        }
    }
    if (heroSeats_) heroSeats_->setData(std::move(seats));
    if (heroList_) heroList_->setData(itemsOf(proxy->heros));

    if (!currFor_) return;
    // The shape marks locked and open blocks alike as open, so it shows the whole pattern, whereas
    // the grid tells the two apart.
    for (const auto& item : currFor_->items()) item->setIsOpen(false);
    if (!_formation) return;
    const auto& locks = current.lockList;
    for (std::size_t i = FIRST_LOCK; locks.isArray() && i < locks.size(); ++i) {
        const auto n = Formation::blockOf(locks[i]);
        if (auto* item = n ? currFor_->block(*n) : nullptr) item->setIsOpen(true);
    }
    for (const auto n : _formation->OpenBlocks) {
        if (auto* item = currFor_->block(n)) item->setIsOpen(true);
    }
}

void FormationView::onHeroItemChange() {
    _hero = recordOf<HeroInfo>(heroList_ ? heroList_->currSelectedItem() : nullptr);
    if (!_hero) return;
    // A hero who is not on the grid gives a null seat here.
    if (heroSeats_) heroSeats_->setCurrSelectedItem(seatOf(*heroSeats_, _hero));
    HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::DETAILS, *_hero);
}

void FormationView::onFormHeroItemChange() {
    const auto hero = recordOf<HeroInfo>(heroSeats_ ? heroSeats_->currSelectedItem() : nullptr);
    // An empty block leaves the chosen hero as he was, unlike an empty seat in the hero list,
    // which clears _hero.
    if (!hero) return;
    _hero = hero;
    if (heroList_) heroList_->setCurrSelectedItem(seatOf(*heroList_, _hero));
}

void FormationView::onMouseDownIconSeat(MouseEvent& event) {
    const auto* seat = event.currentTargetAs<platform::DisplayObject>();
    auto* stage = this->stage();
    // A press during a drag is ignored, so the stage listeners are added once and _targetType
    // keeps the place where the drag began.
    if (!seat || !stage || dragging_) return;
    const std::string& name = seat->name();
    if (name.find(GRID_SEAT) != std::string::npos) {
        _targetType = GRID_SEAT;
    } else if (name.find(LIST_SEAT) != std::string::npos) {
        _targetType = LIST_SEAT;
    } else {
        return;
    }
    dragging_ = true;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &FormationView::onMouseMove, false, 0, true);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &FormationView::onMouseUpIconSeat, false, 0, true);
}

void FormationView::onMouseMove(MouseEvent& /*event*/) {
    // One move is enough: it tells a drag from a plain press, and from then on startDrag moves the
    // ghost.
    if (auto* stage = this->stage()) stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &FormationView::onMouseMove);
    // The ghost shows _hero, which the selection handlers set; the press itself chooses no hero.
    if (!_copySeat || !_hero || _copySeat->icon()) return;
    _copySeat->addDis(BitmapUtils::getHeroface(_hero->Face));
    if (const auto icon = _copySeat->icon()) {
        icon->setX(0);
        icon->setY(0);
    }
    const auto& ghost = _copySeat->skin();
    ghost->setAlpha(GHOST_ALPHA);
    ghost->setVisible(true);
    // The bounds run from x 50 to 640 and from y 80 to 420.
    ghost->startDrag(true, platform::Rectangle{DRAG_X, DRAG_Y, DRAG_WIDTH, DRAG_HEIGHT});
}

void FormationView::onMouseUpIconSeat(MouseEvent& event) {
    endDrag();
    const int block = checkCanFormatiomPosition(event.stageX(), event.stageY());
    // Block 0 means off the grid and is sent only for a hero dragged from there. Dropped outside
    // the open blocks, a grid hero sends 0 and a list hero sends nothing; over open block 4 both
    // send 4.
    if (_formation && _hero && (block > 0 || _targetType == GRID_SEAT)) {
        request(Army::FAMILY, Army::PLACE_HERO, Value::array({_formation->Id, block, _hero->Id}));
    }
    if (_copySeat) {
        // The ghost has to be emptied, since onMouseMove starts no new one while an icon is still
        // in it.
        _copySeat->addDis(nullptr);
        _copySeat->skin()->setVisible(false);
    }
}

// Shared by the drop and by destroy(). The move listener may already be gone if the pointer has
// moved.
void FormationView::endDrag() {
    if (auto* stage = this->stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &FormationView::onMouseMove);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &FormationView::onMouseUpIconSeat);
    }
    if (_copySeat && _copySeat->skin()) _copySeat->skin()->stopDrag();
    dragging_ = false;
}

int FormationView::checkCanFormatiomPosition(double stageX, double stageY) const {
    auto* stage = this->stage();
    if (!grid_ || !stage) return 0;
    for (int n = 1; n <= FormationItemGroup::MAX_ITEM_NUM; ++n) {
        const auto* item = grid_->block(n);
        // The frame decides, so closed blocks (1), locked ones (3) and a destroyed one (0) all
        // refuse the drop.
        if (!item || !item->skin() || item->frame() != FormationItem::OPEN) continue;
        // The bounds are taken in stage coordinates to match the stageX and stageY of the mouse
        // event.
        if (item->skin()->getBounds(*stage).contains(stageX, stageY)) return n;
    }
    return 0;
}

void FormationView::onChangeHeroPosition() {
    if (auto* app = GameApp::Instance(); app && app->leader()) app->leader()->nextStep();
    // The new placing is not worked out here; the reply to this request redraws grid and seats.
    askBlocks();
}

void FormationView::onUndeployHero() { askBlocks(); }

void FormationView::onSetDefaultFormation() {
    SimpleAlertTip::showMsg(Language::getLanguage("2012,10050"));
    // The new list brings fresh IsDefault flags; once the chosen formation's blocks have followed,
    // refreshFormationData hides the button.
    request(Army::FAMILY, Army::FORMATION_LIST);
}

void FormationView::onClick(MouseEvent& event) {
    if (!setDefaultBtn_ || !_formation || event.targetAs<platform::DisplayObject>() != setDefaultBtn_->skin().get()) return;
    request(Army::FAMILY, Army::SET_DEFAULT, Value::array({_formation->Id}));
}

void FormationView::destroy() {
    // The drag ends first, while the ghost and the stage can still be reached, and the seats lose
    // their listeners before their lists are destroyed.
    if (dragging_) endDrag();
    listenToSeats(false);
    for (auto* list : {formationList_.get(), heroSeats_.get(), heroList_.get()}) {
        if (list) list->destroy();
    }
    formationList_.reset();
    heroSeats_.reset();
    heroList_.reset();
    for (auto* group : {grid_.get(), currFor_.get()}) {
        if (group) group->destroy();
    }
    grid_.reset();
    currFor_.reset();
    if (setDefaultBtn_) setDefaultBtn_->destroy();
    setDefaultBtn_.reset();
    if (_copySeat) _copySeat->destroy();
    _copySeat.reset();
    _formation.reset();
    _hero.reset();
    BaseView::destroy();
}

}  // namespace kestoria
