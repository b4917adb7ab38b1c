/*
 * Runs the browse side of the team lobby: it polls for teams, lists them, and sends join and
 * create requests. show() supplies npcId_, which goes into each of these requests, and setData()
 * receives the teams to list. showBtn() stores the group's limit and enables the matching create
 * buttons; onCreate() disables them all, and the failure event brings them back through showBtn()
 * with the stored limit.
 */
#include "views/term/CreateTeamPanel.h"

#include "classes/GameDefine.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "utils/Language.h"
#include "utils/TimerController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/term/TermItemRender.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

namespace {

constexpr std::string_view DIGITS = "0-9";
constexpr std::string_view NO_LEVEL = "0";

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{{
    {"s_lvlimit", "2012,16013"},
    {"s_orAbobe", "2012,16014"},
    {"s_newTeam", "2012,16015"},
}};

}  // namespace

CreateTeamPanel::CreateTeamPanel(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    input_ = childOf<platform::TextField>("txt_input");
    if (input_) {
        input_->setType(platform::TextFieldType::Input);
        // Together with the digit restriction this keeps typed levels within 0 to 999.
        input_->setMaxChars(LEVEL_CHARS);
        input_->setRestrict(std::string(DIGITS));
        input_->setText(NO_LEVEL);
    }
    for (std::size_t i = 0; i < datas.size(); ++i) {
        buttons_[i] = TextButton::labelled(childOf<platform::Sprite>(datas[i].button), datas[i].label);
        // A button that could not be made leaves its slot null, which is why later loops test each
        // one. The index i is shared by datas and buttons_.
        if (!buttons_[i]) continue;
        buttons_[i]->setEnabled(false);
        buttons_[i]->onTap([this, i] { onCreate(i); });
    }
    if (auto container = childOf<platform::Sprite>("list_con")) {
        list_ = std::make_unique<ScrollListComponet>(static_cast<int>(container->width()),
                                                     static_cast<int>(container->height()));
        list_->init(container, IRender::classOf<TermItemRender>(), ROW_SKIN, 1, 0, ROW_INDENT, 0);
        list_->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &CreateTeamPanel::onRowPicked);
    }
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(childOf<platform::TextField>(field).get(), id);
    listen(GameDefine::EVENT_DISABLE_BUTTON, &CreateTeamPanel::onCreateFailed);
    TimerController::getInstance().addTimerHandler(this, &CreateTeamPanel::onTick);
}

CreateTeamPanel::~CreateTeamPanel() {
    // destroy() returns early without a skin, so the handler is removed here as well; the ticker
    // must not call a panel that is gone.
    TimerController::getInstance().removeTimerHander(this, &CreateTeamPanel::onTick);
}

void CreateTeamPanel::show(std::string npcId) {
    npcId_ = std::move(npcId);
    if (skin()) skin()->setVisible(true);
}

void CreateTeamPanel::hide() {
    if (skin()) skin()->setVisible(false);
}

void CreateTeamPanel::setData(const TermDataProxy::Terms& terms) {
    if (!list_) return;
    std::vector<platform::ListItem> rows;
    // The rows share the team objects and do not copy them. The cast drops const only to match the
    // type onRowPicked() reads back.
    for (const auto& team : terms) rows.emplace_back(std::const_pointer_cast<NPCTermVO>(team));
    list_->setData(std::move(rows));
}

void CreateTeamPanel::showBtn(std::int32_t limit) {
    limit_ = limit;
    // A limit outside 0 to 2 is remembered but enables nothing. With limit 1 the loop starts at
    // index 1 and enables btn_2 and btn_3.
    if (limit < 0 || limit >= static_cast<std::int32_t>(datas.size())) return;
    for (auto i = static_cast<std::size_t>(limit); i < buttons_.size(); ++i) {
        if (buttons_[i]) buttons_[i]->setEnabled(true);
    }
}

void CreateTeamPanel::onRowPicked() {
    const IRender* row = list_ ? list_->currSelectedItem() : nullptr;
    const auto team = row ? row->data().record<NPCTermVO>() : nullptr;
    if (!team) return;
    termData_ = team;
    request(World::FAMILY, World::JOIN_TEAM, Value::array({npcId_, team->id()}));
}

void CreateTeamPanel::onCreate(std::size_t index) {
    // Disabled before the request is sent, so a second tap cannot create another team while the
    // answer is awaited.
    for (const auto& each : buttons_) {
        if (each) each->setEnabled(false);
    }
    // An emptied field is sent, and shown, as "0". The level travels as text, the limit type as a
    // number.
    if (input_ && input_->text().empty()) input_->setText(NO_LEVEL);
    request(World::FAMILY, World::CREATE_TEAM,
            Value::array({npcId_, datas[index].type, input_ ? input_->text() : std::string(NO_LEVEL)}));
}

// Uses the last limit given: with limit_ 2 only btn_3 comes back.
void CreateTeamPanel::onCreateFailed() { showBtn(limit_); }

void CreateTeamPanel::onTick() {
    // Tested before the increment. Ten ticks bring the counter to 10 and the 11th sends; the
    // counter then goes to 0 and at once to 1, so the next request falls on the 21st tick.
    if (counter_ == POLL_TICKS) {
        request(World::FAMILY, World::TEAM_LIST, Value::array({npcId_}));
        counter_ = 0;
    }
    ++counter_;
}

void CreateTeamPanel::destroy() {
    if (!skin()) return;
    // Stopped first, so no tick asks for teams while the parts are being taken down.
    TimerController::getInstance().removeTimerHander(this, &CreateTeamPanel::onTick);
    for (auto& button : buttons_) {
        if (button) button->destroy();
    }
    if (list_) {
        list_->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &CreateTeamPanel::onRowPicked);
        list_->destroy();
    }
    input_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
