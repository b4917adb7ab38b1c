/*
 * Lists the guild's members and lets two buttons act on the one picked. onMembers stores the rows,
 * the leader's name and two permission flags; a click on a row makes drawMember show the details
 * and choose what each button does, kept in _mailAction and _messageAction until the next pick.
 * Both the flags and the leader's name must therefore have arrived before a row is drawn. Replies
 * to the actions come back through one template, which asks for the members again on success, so
 * the list changes only when the server sends it.
 */
#include "views/group/GroupMemberView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/group/GroupItenRenderer.h"
#include "views/group/GuildBaseView.h"
#include "views/group/LeaveMessagePanel.h"
#include "views/group/MemberInfo.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailSendView.h"
#include "views/store/StoreListView.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

bool isPlayer(const std::string& name) { return GuildBaseView::isPlayer(name); }

}  // namespace

// One handler body serves four events: the template argument names the CollectionProxy member that
// holds the reply. A success fetches the member list again; a failure shows the text in field 1.
template <platform::Value CollectionProxy::*Reply>
void GroupMemberView::onActionReply() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().*Reply;
    if (FieldReader::succeeded(reply)) {
        request(Guild::FAMILY, Guild::MEMBERS);
    } else {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
    }
}

// Taking the address of each onActionReply here instantiates it, so the template has to be defined
// above this table. A new action with the same kind of reply needs only another row.
const std::array<GroupMemberView::BusListener, 5> GroupMemberView::BUS_LISTENERS{{
    {GameDefine::EVENT_CROPS_MEMBERS, &GroupMemberView::onMembers},
    {GameDefine::EVENT_CROPS_TRANS_CROPS, &GroupMemberView::onActionReply<&CollectionProxy::transCrops>},
    {GameDefine::EVENT_CROPS_KICK_CROPS, &GroupMemberView::onActionReply<&CollectionProxy::kickCrops>},
    {GameDefine::EVENT_CROPS_UPGRADE_JOB, &GroupMemberView::onActionReply<&CollectionProxy::upgradeJop>},
    {GameDefine::EVENT_CROPS_LEAVE_WORDS, &GroupMemberView::onActionReply<&CollectionProxy::leaveWords>},
}};

GroupMemberView::GroupMemberView() {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("SinternalMegTxt").get(), "2012,11032");
    // Both buttons start without a caption, because what they do depends on the member picked;
    // drawMember sets the labels.
    _mailBtn = TextButton::labelled(dis<platform::Sprite>("MailBtn"), "");
    if (_mailBtn) {
        _mailBtn->onTap([this] {
            // The action is looked up at the moment of the tap, so the handler is set once and
            // follows every later pick. Expulsion asks first, while promotion is sent straight
            // away.
            switch (_mailAction) {
                case MailAction::GuildMail: writeGuildMail(); break;
                case MailAction::Expel: askThenSend("2012,23008", Guild::EXPEL); break;
                case MailAction::Promotion: request(Guild::FAMILY, Guild::PROMOTION); break;
                case MailAction::None: break;
            }
        });
    }
    // This button gets no tap handler of its own; onClick recognises it by its skin.
    _messageBtn = TextButton::labelled(dis<platform::Sprite>("messageBtn"), "");
    _grid = std::make_shared<StoreListView>();
    _grid->setStyle([] { return std::make_shared<GroupItenRenderer>(); });
    // A tap on the highlighted cell draws it too: the highlight after a list draws nothing.
    _grid->setPicksSelectedCell(true);
    _grid->setSize(CELL_WIDTH, CELL_HEIGHT, ROWS, COLUMNS);
    _grid->setY(GRID_Y);
    _grid->setPagePostion(STRIP_Y, STRIP_X);
    addChild(_grid);
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &GroupMemberView::onItemClick, false, 0, true);
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

GroupMemberView::~GroupMemberView() = default;

void GroupMemberView::callData() { request(Guild::FAMILY, Guild::MEMBERS); }

void GroupMemberView::onMembers() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().members;
    // A failed reply leaves the old list, flags and leader's name in place.
    if (!FieldReader::succeeded(reply)) return;
    _mayPromote = FieldReader::isTrue(reply[2]);
    _mayExpel = FieldReader::isTrue(reply[5]);
    _leaderName = FieldReader::toText(reply[7]);
    _members.clear();
    const platform::Value rows = FieldReader::table(reply[6]);
    for (std::size_t i = 0; i < rows.size(); ++i) _members.push_back(MemberInfo::fromRow(rows[i]));
    // The list items share the records held in _members, which is what lets onItemClick find a
    // clicked row by comparing pointers.
    std::vector<platform::ListItem> records(_members.begin(), _members.end());
    _grid->setDp(records);
    // The highlight is kept by position, so it survives a refresh although every record is new.
    // The details below are not redrawn by this.
    _grid->setSelectedIndex(SELECTEDINDEX);
}

void GroupMemberView::onItemClick(ItemClickEvent& event) {
    auto member = event.geListInfo().record<MemberInfo>();
    if (!member) return;
    // Held by shared pointer, so the picked member stays usable after a refresh has cleared
    // _members.
    _currentMember = member;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        // Remembers the row for the next onMembers: a click on the third member stores 2, and the
        // refreshed list highlights index 2.
        if (_members[i] == member) SELECTEDINDEX = static_cast<int>(i);
    }
    drawMember(*member);
}

// Fills the detail lines, then picks the pair of button actions from two questions: is the player
// the leader, and is the picked member the player?
void GroupMemberView::drawMember(const MemberInfo& member) {
    setChildText("memberNameTxt", MarkupText::escape(member.memberName));
    setChildText("memberLeverTxt", "Lv:" + std::to_string(member.meberLevel));
    const std::array<std::pair<std::string_view, std::pair<std::string_view, platform::Value>>, 4> lines{{
        {"memberSocialTxt", {"2012,11009", MarkupText::escape(member.memberJob)}},
        {"cropsContributeTxt", {"2012,11010", member.cropsContribute}},
        {"cropsJobTxt", {"2012,11011", MarkupText::escape(member.cropsJop)}},
        {"cropsContributeRankingTxt", {"2012,11012", member.cropsContributeRanking}},
    }};
    // Each line is a language text with one value put into it. Job and position are escaped as
    // names are, while the contribution and its ranking go in as they came.
    for (const auto& [name, text] : lines) {
        setChildText(name, Language::getLanguage(text.first, {text.second}));
    }
    setChildText("infoTxt", MarkupText::escape(member.leaveWords));

    std::string_view mailLabel;
    bool mailEnabled = true;
    std::string_view messageLabel = "2012,01019";
    // A player who is not the leader gets promotion and words whichever member is picked; the
    // promotion button is live only if field 2 of the members reply allowed it.
    if (!isPlayer(_leaderName)) {
        _mailAction = MailAction::Promotion;
        mailLabel = "2012,11017";
        mailEnabled = _mayPromote;
        _messageAction = MessageAction::Words;
    } else if (isPlayer(member.memberName)) {
        _mailAction = MailAction::GuildMail;
        mailLabel = "2012,11013";
        _messageAction = MessageAction::Words;
    } else {
        // The leader on another member's row gets expulsion, if field 5 of the reply allowed it,
        // and the hand-over of the guild in place of words.
        _mailAction = MailAction::Expel;
        mailLabel = "2012,11015";
        mailEnabled = _mayExpel;
        _messageAction = MessageAction::HandOver;
        messageLabel = "2012,11016";
    }
    if (_mailBtn) {
        _mailBtn->setLabel(Language::getLanguage(mailLabel));
        _mailBtn->setEnabled(true);
        _mailBtn->setEnabled(mailEnabled);
    }
    if (_messageBtn) {
        _messageBtn->setLabel(Language::getLanguage(messageLabel));
        _messageBtn->setEnabled(true);
    }
}

void GroupMemberView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Only a click whose target is the button's skin itself counts; clicks on other parts of the
    // tab fall through without effect.
    if (_messageBtn && target == _messageBtn->skin().get()) {
        switch (_messageAction) {
            case MessageAction::Words: showWordsDialog(); break;
            case MessageAction::HandOver: askThenSend("2012,23009", Guild::HAND_OVER); break;
            case MessageAction::None: break;
        }
    }
}

// Puts a yes-or-no question and ties the command to the picked member. Before any row is picked it
// does nothing.
void GroupMemberView::askThenSend(std::string_view question, std::uint32_t command) {
    if (!_currentMember) return;
    // The number is the one asked about, whatever is tapped before the answer.
    const std::string number = _currentMember->memberNumber;
    // The callback holds copies of the command and the number and no pointer to the view, so an
    // answer given after the tab has closed still sends the right request.
    AlertController::show(Language::getLanguage(question), "", AlertController::YES | AlertController::NO,
                          [command, number] { request(Guild::FAMILY, command, platform::Value::array({number})); });
}

void GroupMemberView::writeGuildMail() {
    // The mail window replaces the guild window, and this tab with it.
    auto mail = std::make_shared<MailBaseView>();
    ViewController::Instance().setLevelThirdView(mail);
    // From here on only the local pointer is used, since setting the new window may already have
    // torn this view down. The send page is opened before it is asked for.
    mail->showView(MailBaseView::SEND_VIEW);
    mail->mailSendView()->setPlayer("");
}

// Creates the words dialog once and reuses it; while it is on display a further tap changes
// nothing.
void GroupMemberView::showWordsDialog() {
    if (!_wordsDialog) {
        std::weak_ptr<platform::SharedObject> weak = weak_from_this();
        _wordsDialog = std::make_shared<LeaveMessagePanel>(
            [weak] {
                auto self = std::dynamic_pointer_cast<GroupMemberView>(weak.lock());
                // The view can outlive its dialog: destroy resets _wordsDialog while someone may
                // still hold the view, so locking the weak pointer is not enough and both are
                // tested.
                if (self && self->_wordsDialog)
                    request(Guild::FAMILY, Guild::WORDS, platform::Value::array({self->_wordsDialog->contentMessage()}));
            },
            Language::getLanguage("2012,11023"), Language::getLanguage("2012,03007"),
            Language::getLanguage("2012,03006"));
    }
    if (_wordsDialog->parent()) return;
    addChild(_wordsDialog);
    sethhCenter(*_wordsDialog);
}

void GroupMemberView::destroy() {
    if (_grid) {
        // The listener is taken off while the grid still exists; after the reset below there would
        // be nothing to remove it from.
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &GroupMemberView::onItemClick);
        _grid->destroy();
    }
    _grid.reset();
    for (auto* button : {&_mailBtn, &_messageBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (_wordsDialog) _wordsDialog->destroy();
    _wordsDialog.reset();
    _members.clear();
    _currentMember.reset();
    BaseView::destroy();
}

}  // namespace kestoria
