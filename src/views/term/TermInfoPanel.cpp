/*
 * Draws the roster of the player's team and sends that team's requests. Two paths feed it: each
 * member push refills the list and the count line through onMembers(), even while the panel is
 * hidden, and show() settles whether the player counts as the creator. That role is kept in
 * state_, which later decides what the first button sends. Parts missing from the skin stay null,
 * so the methods test each part before they use it.
 */
#include "views/term/TermInfoPanel.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "models/term/TermDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/term/MemberItemRender.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view DISBAND_LABEL = "2012,11025";
constexpr std::string_view EXIT_LABEL = "2012,09063";
constexpr std::string_view ATTACK_LABEL = "2012,01025";
constexpr std::string_view MEMBERS = "2012,23050";

// The fields of a request about the player's team.
platform::Value thisTeam() { return platform::Value::array({ModelLocator::Instance().termProxy().termId}); }

}  // namespace

TermInfoPanel::TermInfoPanel(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    disbondBtn_ = TextButton::labelled(childOf<platform::Sprite>("disbondBtn"), DISBAND_LABEL);
    if (disbondBtn_) disbondBtn_->onTap([this] { onFirstButton(); });
    attackBtn_ = TextButton::labelled(childOf<platform::Sprite>("attackBtn"), ATTACK_LABEL);
    if (attackBtn_) attackBtn_->onTap([this] { onAttack(); });
    // The size is read while the container still holds its own children, before removeAll empties
    // it, and is cut to whole numbers for the list.
    if (auto container = childOf<platform::Sprite>("list_con")) {
        const double width = container->width();
        const double height = container->height();
        ObjectUtils::removeAll(*container);
        list_ = std::make_unique<ScrollListComponet>(static_cast<int>(width), static_cast<int>(height));
        list_->init(container, IRender::classOf<MemberItemRender>(), ROW_SKIN);
    }
    info_ = childOf<platform::TextField>("txt_info");
    listen(GameDefine::EVENT_TERM_GET_TERM_INFO, &TermInfoPanel::onMembers);
}

TermInfoPanel::~TermInfoPanel() = default;

// Splits at the first "~": "5~10" gives "10", a plain "10" comes back unchanged, and "5~" gives an
// empty text.
std::string TermInfoPanel::teamSize(const std::string& recommendNum) {
    const auto tilde = recommendNum.find('~');
    return tilde == std::string::npos ? recommendNum : recommendNum.substr(tilde + 1);
}

void TermInfoPanel::show() {
    if (!skin()) return;
    skin()->setVisible(true);
    const auto& team = ModelLocator::Instance().termProxy();
    const auto& terms = team.terms();
    // Null entries are skipped. The match is on termId, so the caller has to set that before
    // show(), as TermView::onJoined does.
    const auto row = std::find_if(terms.begin(), terms.end(), [&team](const auto& t) { return t && t->id() == team.termId; });
    const bool creator = row == terms.end() ? team.isTermCreater()
                                            : (*row)->name() == ModelLocator::Instance().playerProxy().Nickname;
    // State and label change together, so the request sent by onFirstButton() matches the word on
    // the button.
    state_ = creator ? State::Disband : State::Exit;
    if (disbondBtn_) disbondBtn_->setLabel(Language::getLanguage(creator ? DISBAND_LABEL : EXIT_LABEL));
    if (attackBtn_) attackBtn_->skin()->setVisible(creator);
}

void TermInfoPanel::hide() {
    if (skin()) skin()->setVisible(false);
}

void TermInfoPanel::onMembers() {
    if (!skin()) return;
    const auto& team = ModelLocator::Instance().termProxy();
    if (list_) {
        std::vector<platform::ListItem> rows;
        // The rows share the proxy's member objects instead of copying them; the cast only drops
        // the const.
        for (const auto& member : team.termMembers()) rows.emplace_back(std::const_pointer_cast<TermMemberVO>(member));
        list_->setData(std::move(rows));
    }
    if (info_) {
        // Three members and a recommendNum of "5~10" read "3/10". Both numbers are taken at the
        // time of the push.
        info_->setHtmlText("<span color=\"" + std::string(COUNT_COLOR) + "\">" + Language::getLanguage(MEMBERS) +
                           "</span>" +
                           ColorProtocol::getColorHtml(std::to_string(team.termMembers().size()) + "/" +
                                                           teamSize(team.npcInfo().recommendNum()),
                                                       VALUE_COLOR));
    }
}

// Only sends the request. The switch back to browsing comes from TermView's handlers for the
// disband and exit events.
void TermInfoPanel::onFirstButton() {
    request(World::FAMILY, state_ == State::Disband ? World::DISBAND_TEAM : World::LEAVE_TEAM, thisTeam());
}

void TermInfoPanel::onAttack() { request(World::FAMILY, World::START_TEAM_ATTACK, thisTeam()); }

void TermInfoPanel::destroy() {
    if (!skin()) return;
    if (disbondBtn_) disbondBtn_->destroy();
    if (attackBtn_) attackBtn_->destroy();
    if (list_) list_->destroy();
    info_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
