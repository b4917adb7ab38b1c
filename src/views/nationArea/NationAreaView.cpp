/*
 * Turns taps on the faction screen into one stored choice and, on OK, a migrate request carrying
 * that choice's capital. choose() sets capital_, the description and the look of the buttons
 * together, so the three stay in step. Nothing closes when OK is tapped: the migration event runs
 * onMigrated(), which clears the windows, opens the player's area and destroys the view.
 */
#include "views/nationArea/NationAreaView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view OK_LABEL = "2012,03006";
constexpr std::string_view HINT = "2012,21004";

}  // namespace

NationAreaView::NationAreaView() {
    setView(SKIN);
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    okBtn_ = TextButton::labelled(dis<platform::Sprite>("okBtn"), OK_LABEL);
    // factions_ and CHOICES share one index, so button i stands for CHOICES[i]; the later loops
    // skip null entries.
    for (std::size_t i = 0; i < CHOICES.size(); ++i) {
        factions_[i] = TextButton::labelled(dis<platform::Sprite>(CHOICES[i].button), CHOICES[i].label);
    }
    Language::setTxtByLanID(dis<platform::TextField>("s_hint").get(), HINT);
    listen(GameDefine::EVENT_MIGRATE_SUCESS, &NationAreaView::onMigrated);
    choose(0);
}

NationAreaView::~NationAreaView() = default;

// A disabled faction button still takes the tap: each tap only changes the choice.
void NationAreaView::choose(std::size_t choice) {
    capital_ = CHOICES[choice].capital;
    Language::setTxtByLanID(dis<platform::TextField>("s_info").get(), CHOICES[choice].info);
    // The chosen button is the enabled one: choice 1 enables szBtn and disables ylBtn and gmBtn.
    for (std::size_t i = 0; i < factions_.size(); ++i) {
        if (factions_[i]) factions_[i]->setEnabled(i == choice);
    }
}

void NationAreaView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    for (std::size_t i = 0; i < factions_.size(); ++i) {
        if (factions_[i] && factions_[i]->skin().get() == target) {
            choose(i);
            return;
        }
    }
    if (okBtn_ && okBtn_->skin().get() == target) {
        request(World::FAMILY, World::MIGRATE, platform::Value::array({capital_}));
    } else if (closeBtn_ && closeBtn_->skin().get() == target) {
        hide();
    }
}

// Destroyed as well as closed: alive, it would act again on every later migration.
void NationAreaView::onMigrated() {
    PopWiewController::RemovAllWin();
    hide();
    // The area and block come from the player model as it stands when the event arrives, not from
    // capital_.
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    ViewController::Instance().showAreaCityView(player.AreaId, player.blockId);
    destroy();
}

void NationAreaView::destroy() {
    // Each pointer is reset after its destroy(), so a second call finds only nulls and goes on to
    // the base class.
    for (auto& faction : factions_) {
        if (faction) faction->destroy();
        faction.reset();
    }
    if (okBtn_) okBtn_->destroy();
    okBtn_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
