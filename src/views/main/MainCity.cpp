/*
 * Maps the named hot-spots of the city skin to buildings, the notice board and the mail window.
 * Building state is read from PlayerProxy by id each time it is needed; the view itself keeps the
 * pop-up and the id tapped last. A building push runs updataBuildings(), which redraws the spots
 * and then refills the pop-up. Taps go through onClick(), which compares the tapped object with
 * the skins of the spots.
 */
#include "views/main/MainCity.h"

#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/announcement/AnnouncementView.h"
#include "views/component/BaseButton.h"
#include "views/component/IconButton.h"
#include "views/mail/MailBaseView.h"
#include "views/main/BuildingItem.h"
#include "views/main/UpgradeView.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view NOTICE_SPOT = "B27";
constexpr std::string_view MAIL_SPOT = "B28";
constexpr int MAIL_OLD = 1;
constexpr int MAIL_NEW = 2;

// Ids count from one, so index 0 gives B1 and index 25 gives B26.
std::string buildingId(std::size_t index) { return "B" + std::to_string(index + 1); }

void showMailMarker(IconButton* button, bool newMail) {
    auto* clip = button ? dynamic_cast<platform::MovieClip*>(button->skin().get()) : nullptr;
    if (clip) clip->gotoAndStop(newMail ? MAIL_NEW : MAIL_OLD);
}

}  // namespace

MainCity::MainCity() {
    setView(SKIN_CLASS);
    for (std::size_t i = 0; i < buildings_.size(); ++i) {
        if (auto spot = dis<platform::Sprite>(buildingId(i))) buildings_[i] = std::make_unique<BuildingItem>(spot);
    }
    if (auto spot = dis<platform::Sprite>(NOTICE_SPOT)) {
        noticeButton_ = std::make_unique<BaseButton>(spot);
        if (auto timer = spot->getChildByName("timerIcon")) timer->setVisible(false);
    }
    if (auto spot = dis<platform::Sprite>(MAIL_SPOT)) {
        mailButton_ = std::make_unique<IconButton>(spot);
        // The model's flag covers mail that came before this scene was made; later mail arrives
        // through the event.
        showMailMarker(mailButton_.get(), ModelLocator::Instance().collectionProxy().hasNewMail);
    }
    updataBuildings();
    addChild(ObjectUtils::GetInstanceByClassName(RED_BUTTON_CLASS));
    listen(GameDefine::EVENT_BUILDINGS_UPDATE, &MainCity::updataBuildings);
    setX(START_X);
    setY(START_Y);
    request(Building::FAMILY, Building::ASK_BUILDINGS);
    listen(GameDefine::EVENT_RECEIVE_NEW_MAIL, &MainCity::onReceiveNewMail);
}

MainCity::~MainCity() = default;

const std::shared_ptr<UpgradeView>& MainCity::upgrade() {
    if (!upgrade_) upgrade_ = std::make_shared<UpgradeView>();
    ViewController::setCenter(*upgrade_);
    return upgrade_;
}

void MainCity::updataBuildings() {
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    for (std::size_t i = 0; i < buildings_.size(); ++i) {
        if (!buildings_[i]) continue;
        const platform::Value row = player.GetBuilding(buildingId(i));
        // A building missing from the list has its spot hidden; it is shown again when a later
        // push contains it.
        if (row.isNull()) {
            buildings_[i]->hidden();
            continue;
        }
        buildings_[i]->setLevel(FieldReader::toWhole(row[2]));
        buildings_[i]->show();
    }
    // upgrade() is public and can make the pop-up before any tap, so an existing pop-up may still
    // have no building to show.
    if (!upgrade_ || currBuilding_.empty()) return;
    const platform::Value row = player.GetBuilding(currBuilding_);
    if (!row.isNull()) upgrade_->updata(row);
}

void MainCity::onReceiveNewMail() { showMailMarker(mailButton_.get(), true); }

void MainCity::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (mailButton_ && target == mailButton_->skin().get()) {
        openMail();
        return;
    }
    if (noticeButton_ && target == noticeButton_->skin().get()) {
        ViewController::Instance().setLevelThirdView(std::make_shared<AnnouncementView>());
        return;
    }
    for (const auto& building : buildings_) {
        if (building && target == building->skin().get()) {
            openBuilding(target->name());
            return;
        }
    }
}

void MainCity::openBuilding(const std::string& id) {
    const platform::Value row = ModelLocator::Instance().playerProxy().GetBuilding(id);
    if (row.isNull()) return;
    // The pop-up is filled before it is shown, and the second upgrade() call centres it again
    // after filling. currBuilding_ changes only past the null check, so a tap that opens nothing
    // leaves the refill target as it was.
    upgrade()->updata(row);
    PopWiewController::PopView(upgrade());
    currBuilding_ = id;
}

void MainCity::openMail() {
    showMailMarker(mailButton_.get(), false);
    // The flag is cleared along with the marker, otherwise a city built later would show the
    // marker again for mail already opened.
    ModelLocator::Instance().collectionProxy().hasNewMail = false;
    ViewController::Instance().setLevelThirdView(std::make_shared<MailBaseView>());
}

void MainCity::destroy() {
    // Each pointer is reset after its object's destroy(), so a second call finds null and skips
    // it.
    for (auto& building : buildings_) {
        if (building) building->destroy();
        building.reset();
    }
    if (noticeButton_) noticeButton_->destroy();
    noticeButton_.reset();
    if (mailButton_) mailButton_->destroy();
    mailButton_.reset();
    if (upgrade_) upgrade_->destroy();
    upgrade_.reset();
    BaskMovieView::destroy();
}

}  // namespace kestoria
