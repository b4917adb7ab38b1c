/*
 * Runs the team lobby by switching between the create panel and the roster panel as team events
 * arrive. show() stores the NPC's id and asks for its group and team list; the handlers then read
 * the answers from the shared termProxy, as the events carry no arguments here. Creating a team
 * takes two steps, with creating_ holding the switch back until the next list. Once destroyed_ is
 * set, the bus handlers do nothing.
 */
#include "views/term/TermView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/protocol/ColorProtocol.h"
#include "models/term/TermDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/term/CreateTeamPanel.h"
#include "views/term/TermInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

// The constructor binds each row of this table. Exit and out share onLeft, since both only lead
// back to browsing. A new event needs a row here and the array size raised in the header too.
const std::array<TermView::BusListener, 8> TermView::BUS_LISTENERS{{
    {GameDefine::EVENT_TERM_GET_NPC_GROUP_INFO, &TermView::onNpcInfo},
    {GameDefine::EVENT_TERM_GET_NPC_GROUP_LIST, &TermView::onTeams},
    {GameDefine::EVENT_TERM_JOIN_TERM, &TermView::onJoined},
    {GameDefine::EVENT_TERM_CRATE, &TermView::onCreated},
    {GameDefine::EVENT_TERM_DISBAND, &TermView::onDisbanded},
    {GameDefine::EVENT_TERM_EXIT, &TermView::onLeft},
    {GameDefine::EVENT_TERM_OUT, &TermView::onLeft},
    {GameDefine::EVENT_TERM_FIGHT_DATA, &TermView::onFight},
}};

TermView::TermView() {
    setView(SKIN);
    drawBackground(0);
    if (auto panel = dis<platform::Sprite>("createMC")) createPanel_ = std::make_unique<CreateTeamPanel>(std::move(panel));
    if (auto panel = dis<platform::Sprite>("termInfoMC")) infoPanel_ = std::make_unique<TermInfoPanel>(std::move(panel));
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

TermView::~TermView() = default;

// "2" gives 2, while "1.5" gives 0 because its truncated value differs. Infinity equals its own
// truncation, so it needs the separate finiteness test.
std::int32_t TermView::limitOf(const std::string& goupLimit) {
    const double limit = FieldReader::number(Value(goupLimit));
    if (!std::isfinite(limit) || std::trunc(limit) != limit) return 0;
    return FieldReader::toWhole(Value(limit));
}

// The id is stored first because browse() passes it on to the create panel and both requests carry
// it.
void TermView::show(std::string npcId) {
    npcId_ = std::move(npcId);
    browse();
    request(World::FAMILY, World::NPC_GROUP, Value::array({npcId_}));
    request(World::FAMILY, World::TEAM_LIST, Value::array({npcId_}));
}

void TermView::browse() {
    if (createPanel_) createPanel_->show(npcId_);
    if (closeBtn_) closeBtn_->skin()->setVisible(true);
    if (infoPanel_) infoPanel_->hide();
}

// The reverse of browse(): the close button is hidden along with the create panel. The roster's
// show() reads termId and the team list, so both should be up to date before this call.
void TermView::showRoster() {
    if (createPanel_) createPanel_->hide();
    if (closeBtn_) closeBtn_->skin()->setVisible(false);
    if (infoPanel_) infoPanel_->show();
}

void TermView::onNpcInfo() {
    if (destroyed_) return;
    const auto& group = ModelLocator::Instance().termProxy().npcInfo();
    const auto caption = [this](std::string_view field, std::string_view id, Value value) {
        Language::setTxtByLanID(dis<platform::TextField>(field).get(), id, {std::move(value)});
    };
    caption("s_enemy", "2012,16005", group.name());
    caption("s_players", "2012,16006", group.recommendNum());
    caption("s_squads", "2012,16007", group.armyNum());
    caption("s_winningStreak", "2012,16008", group.maxWinNum());
    caption("s_enemyLv", "2012,16009", group.enemyLevel());
    caption("s_basicMerit", "2012,16010", group.baseRank());
    caption("s_drops", "2012,16012",
            ColorProtocol::getColorHtml(group.dropItem(), ColorProtocol::getEquipRate(group.itemType())));
    // The text and the buttons read goupLimit separately: "1" shows label "2012,23072" and gives
    // showBtn 1, while "7" has no row, so its text is empty, yet showBtn still gets 7.
    const auto limit = std::find_if(GROUP_LIMITS.begin(), GROUP_LIMITS.end(),
                                    [&group](const GroupLimit& row) { return row.goupLimit == group.goupLimit(); });
    caption("s_requires", "2012,16011",
            limit == GROUP_LIMITS.end() ? std::string() : Language::getLanguage(limit->label));
    if (createPanel_) createPanel_->showBtn(limitOf(group.goupLimit()));
}

void TermView::onTeams() {
    if (destroyed_) return;
    if (createPanel_) createPanel_->setData(ModelLocator::Instance().termProxy().terms());
    // Every list refreshes the create panel, but only the first one after a creation opens the
    // roster. The flag is cleared so that later lists leave the player where they are.
    if (!creating_) return;
    creating_ = false;
    showRoster();
}

void TermView::onJoined() {
    if (destroyed_) return;
    const auto team = createPanel_ ? createPanel_->termData() : nullptr;
    // Set before showRoster(), whose panel finds the team by this id. With no team from the create
    // panel, the earlier id stays.
    if (team) ModelLocator::Instance().termProxy().termId = team->id();
    showRoster();
}

void TermView::onCreated() {
    if (destroyed_) return;
    // The roster waits for a fresh list, because TermInfoPanel::show() looks for the team and its
    // creator there. The flag is raised before the request so that the answer finds it set.
    creating_ = true;
    request(World::FAMILY, World::TEAM_LIST, Value::array({npcId_}));
}

// Unlike onLeft(), this also sets the create buttons again from the group's limit and asks for a
// new list.
void TermView::onDisbanded() {
    if (destroyed_) return;
    browse();
    if (createPanel_) createPanel_->showBtn(limitOf(ModelLocator::Instance().termProxy().npcInfo().goupLimit()));
    request(World::FAMILY, World::TEAM_LIST, Value::array({npcId_}));
}

void TermView::onLeft() {
    if (destroyed_) return;
    browse();
}

// The lobby goes before the battle screen replaces the view levels.
void TermView::onFight() {
    if (destroyed_) return;
    // From here on only the ViewController singleton is used, no member of this view.
    destroy();
    ViewController::Instance().showFightTerm();
}

void TermView::onClick(platform::MouseEvent& event) {
    // Only a tap whose target is the button's skin itself closes the windows; other taps are
    // ignored here.
    if (closeBtn_ && closeBtn_->skin() && event.targetAs<platform::DisplayObject>() == closeBtn_->skin().get()) {
        PopWiewController::RemovAllWin();
    }
}

void TermView::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a bus event raised during it finds the handlers already shut,
    // and a second destroy() returns at once.
    destroyed_ = true;
    if (createPanel_) createPanel_->destroy();
    if (infoPanel_) infoPanel_->destroy();
    if (closeBtn_) closeBtn_->destroy();
    BaseView::destroy();
}

}  // namespace kestoria
