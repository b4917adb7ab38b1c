/*
 * Shows one team member in a row, with controls to move or remove that member. showData() draws
 * the record and decides from the team proxy which controls this player sees; onTap() finds the
 * control that was hit and sends its request. The row never reorders anything itself. The tapped_
 * flag links the two: showData() arms the row for one tap, and a tap or clear() disarms it.
 */
#include "views/term/MemberItemRender.h"

#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "models/term/TermDataProxy.h"
#include "models/term/TermMemberVO.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "utils/MarkupText.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

namespace {

constexpr std::string_view KICK_LABEL = "2012,11015";

// A missing skin gives a null button, so the rest of the class tests each button before use.
std::unique_ptr<IconButton> iconButton(std::shared_ptr<platform::Sprite> skin) {
    return skin ? std::make_unique<IconButton>(std::move(skin)) : nullptr;
}

// Compares addresses: the event's target must be the button's own skin. A button that is null or
// has no skin never matches.
template <class Button>
bool hit(const std::unique_ptr<Button>& button, const platform::EventDispatcher* target) {
    return button && button->skin() && button->skin().get() == target;
}

}  // namespace

MemberItemRender::MemberItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    MemberItemRender::init();
}

MemberItemRender::~MemberItemRender() = default;

void MemberItemRender::init() {
    // The row is no button: its controls take the taps.
    skin()->setMouseChildren(true);
    skin()->setButtonMode(false);
    upBtn_ = iconButton(childOf<platform::Sprite>("upBtn"));
    downBtn_ = iconButton(childOf<platform::Sprite>("downBtn"));
    fullBtn_ = iconButton(childOf<platform::Sprite>("fullBtn"));
    kickBtn_ = TextButton::labelled(childOf<platform::Sprite>("kickBtn"), KICK_LABEL);
    // One listener serves the whole row; onTap() tells the controls apart by the event's target.
    addEventListener(platform::MouseEvent::CLICK, this, &MemberItemRender::onTap);
    showControls(false, false, false);
}

// Looks the row's own record up in the proxy's present member list by identity, not by name or id.
// Gives -1 when the row has no record or the list no longer holds it.
int MemberItemRender::position() const {
    const auto member = _data.record<TermMemberVO>();
    const auto& members = ModelLocator::Instance().termProxy().termMembers();
    const auto found = std::find_if(members.begin(), members.end(), [&member](const auto& m) { return m == member; });
    return member && found != members.end() ? static_cast<int>(found - members.begin()) : -1;
}

void MemberItemRender::showControls(bool leader, bool kick, bool full) {
    for (auto* button : {upBtn_.get(), downBtn_.get()}) {
        if (button) button->skin()->setVisible(leader);
    }
    if (kickBtn_) kickBtn_->skin()->setVisible(kick);
    if (fullBtn_) fullBtn_->skin()->setVisible(full);
}

void MemberItemRender::showData() {
    const auto member = _data.record<TermMemberVO>();
    if (!member) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    // The label is markup, so the name is escaped: a "<" in it shows as a character and cannot
    // start a tag. The level part is added afterwards with its colour markup intact.
    setLabel(MarkupText::escape(member->name()) +
             ColorProtocol::getColorHtml("    Lv." + std::to_string(member->level()), LEVEL_COLOR));
    const auto& team = ModelLocator::Instance().termProxy();
    const bool leader = team.isTermCreater();
    // The move buttons are for the leader alone. The kick button also needs a name other than the
    // player's own, so leaders cannot remove themselves; the full mark follows the member, whoever
    // is looking.
    showControls(leader, leader && member->name() != ModelLocator::Instance().playerProxy().Nickname, member->isFull());
    const int at = position();
    const int last = static_cast<int>(team.termMembers().size()) - 1;
    // The ends of the list cannot move outwards. With three members, last is 2: the row at 0 has
    // up disabled, the row at 2 has down disabled, and the row at 1 has both enabled.
    if (upBtn_) upBtn_->setEnabled(at != 0);
    if (downBtn_) downBtn_->setEnabled(at != last);
    tapped_ = false;
}

void MemberItemRender::clear() {
    ItemRender::clear();
    if (skin()) showControls(false, false, false);
    // An empty row counts as already tapped, so it ignores taps until showData() gives it a
    // member.
    tapped_ = true;
}

void MemberItemRender::onTap(platform::MouseEvent& event) {
    if (tapped_) return;
    // Set before any request, so quick repeated taps send one move or kick at most; the next
    // showData() allows another.
    tapped_ = true;
    const auto member = _data.record<TermMemberVO>();
    if (!member) return;
    const auto* target = event.target();
    const std::string& termId = ModelLocator::Instance().termProxy().termId;
    // Worked out afresh at the tap, because the list may have changed since showData() set the
    // buttons. That is why an enabled button can still meet the end of the list and show an alert
    // instead of sending.
    const int at = position();
    if (hit(upBtn_, target) && upBtn_->enabled()) {
        if (at == 0) ViewController::showAlert2(CANNOT_UP);
        else request(World::FAMILY, World::MOVE_MEMBER, Value::array({termId, member->id(), true}));
    } else if (hit(downBtn_, target) && downBtn_->enabled()) {
        const int last = static_cast<int>(ModelLocator::Instance().termProxy().termMembers().size()) - 1;
        if (at == last) ViewController::showAlert2(CANNOT_DOWN);
        else request(World::FAMILY, World::MOVE_MEMBER, Value::array({termId, member->id(), false}));
    } else if (hit(kickBtn_, target)) {
        request(World::FAMILY, World::KICK_MEMBER, Value::array({termId, member->id()}));
    }
}

void MemberItemRender::destroy() {
    removeEventListener(platform::MouseEvent::CLICK, this, &MemberItemRender::onTap);
    // These three share the type IconButton; kickBtn_ is a TextButton and is destroyed separately.
    for (auto* button : {upBtn_.get(), downBtn_.get(), fullBtn_.get()}) {
        if (button) button->destroy();
    }
    if (kickBtn_) kickBtn_->destroy();
    ItemRender::destroy();
}

}  // namespace kestoria
