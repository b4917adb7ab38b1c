/*
 * Runs the chat: builds the panel from its skin, keeps recent lines, sends messages and owns the
 * whisper, name, blacklist and confirm windows. Bus events announce records held by the proxy;
 * addLine drops blocked senders, makes the markup and stores it in _dataSys for system lines or
 * _datas for the others. _datas is the store, while shownLines_ mirrors the text in messagelist_
 * with the size of each line. _chatType is the channel a message is sent to, _strType the value
 * rebuild filters by, and _checkName the whisper's addressee.
 */
#include "views/chat/ChatView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/core/SingletonReset.h"
#include "platform/core/SingletonSlot.h"
#include "platform/core/Utf16.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "utils/StringUtils.h"
#include "utils/Stroker.h"
#include "views/chat/BlacklistView.h"
#include "views/chat/CharItemRender.h"
#include "views/chat/ChatLine.h"
#include "views/chat/ConfirmView.h"
#include "views/chat/InputItemScreen.h"
#include "views/chat/WhisperView.h"
#include "views/component/BaseButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/fight/SliverWarView.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailSendView.h"
#include "views/main/MainView.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;

namespace {

constexpr std::string_view SKIN = "chat.ChatScreen";
constexpr std::string_view NAME_DIALOG_SKIN = "chat.itemScreenMc";
// The same face, size and spacing as the FONT tag in ChatLine::markup. Change both together, or
// the field's default format and its lines will differ.
constexpr std::string_view LINE_FONT = "宋体";
constexpr double LINE_SIZE = 20;
constexpr double LINE_SPACING = 1;
// Letters, digits, "_", the space and the CJK and Hangul blocks: no markup or quoting character.
constexpr std::string_view INPUT_RESTRICT = "a-zA-Z0-9_ \u0800-\u9FA5\uAC00-\uD7A3";

constexpr std::string_view SEND_LABEL = "2012,03004";
constexpr std::string_view BLACKLIST_LABEL = "2012,18024";
constexpr std::string_view NAME_QUESTION = "2012,03013";
constexpr std::string_view NO_GUILD = "2012,25090";
constexpr std::string_view ON_BLACKLIST = "2012,24032";
constexpr std::string_view BLACKLIST_FULL = "2012,24027";

// Tells whether a panel has been made. The reset is registered once, on the first call, so that
// after a singleton reset the next ChatView builds a panel again.
bool& chatMade() {
    static bool made = false;
    [[maybe_unused]] static const bool resetRegistered =
        (platform::SingletonReset::add([] { chatMade() = false; }), true);
    return made;
}

std::string joined(const std::deque<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line;
    return out;
}

// Null when the name is missing or the child is of another type, so callers must test the result.
template <class T>
std::shared_ptr<T> child(const platform::DisplayObjectContainer& skin, std::string_view name) {
    return std::dynamic_pointer_cast<T>(skin.getChildByName(name));
}

std::unique_ptr<TextButton> button(const platform::DisplayObjectContainer& skin, std::string_view name,
                                   std::string_view labelId = {}) {
    return TextButton::labelled(child<platform::Sprite>(skin, name), labelId);
}

}  // namespace

// The child's name in the skin, its label id and its channel. tabs_ is filled in this order, and
// redrawTabs relies on the shared index.
const std::array<ChatView::Tab, 3> ChatView::TABS{{
    {"guideBtu", "2012,03002", GUILD},
    {"serverBtu", "2012,03001", ALL},
    {"whisperBtu", "2012,03003", WHISPER},
}};

// With EVENT_CLEAR_BLACKLIST, heard from the making on until EVENT_DEL_CLEAR_BLACKLIST.
const std::array<ChatView::BusListener, 5> ChatView::BUS_LISTENERS{{
    {D::EVENT_CHAT_MESSAGE_GET, &ChatView::onLiveLine},
    {D::EVENT_CHAT_MESSAGE_ITEM_UPDATE, &ChatView::onHistory},
    {D::EVENT_CHAT_SYSTER_MESSAGE_UPDATA, &ChatView::onSystemNotice},
    {D::EVENT_DEL_CLEAR_BLACKLIST, &ChatView::onStopClearing},
    {D::EVENT_ADD_CLEAR_BLACKLIST, &ChatView::onResumeClearing},
}};

ChatView::ChatView() : isPanel_(!chatMade()) {
    // An instance made while a panel already exists stops here, with no skin, requests or
    // listeners.
    if (!isPanel_) return;
    chatMade() = true;
    setView(SKIN);
    makePanel();
    request(Chat::FAMILY, Chat::ENTER_CHAT);
    request(Chat::FAMILY, Chat::HISTORY);
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
    // The listener can be dropped and added again later. As listen ignores a repeat, a resume
    // without a stop before it adds nothing.
    onResumeClearing();
}

ChatView::~ChatView() = default;

// The second function is the slot's take-down. It calls destroy because letting the pointer go
// would not by itself take the chat off the screen or the bus.
const std::shared_ptr<ChatView>& ChatView::instance() {
    static platform::SingletonSlot<std::shared_ptr<ChatView>> slot;
    return slot.get([] { return std::make_unique<std::shared_ptr<ChatView>>(std::make_shared<ChatView>()); },
                    [](const std::shared_ptr<ChatView>& chat) { chat->destroy(); });
}

std::shared_ptr<ChatView> ChatView::self() { return platform::holdOf(this); }

// A missing child leaves its pointer null, and the handlers test for that. Without charPannelMc
// just the bar is set up.
void ChatView::makePanel() {
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    if (!skin) return;
    if (auto bar = child<platform::Sprite>(*skin, "charBtu")) charBtu_ = std::make_unique<BaseButton>(std::move(bar));
    if (charBtu_) barLabel_ = child<platform::TextField>(*charBtu_->skin(), "label_txt");
    charPannelMc_ = skin->getChildByName("charPannelMc");
    auto* panel = dynamic_cast<platform::DisplayObjectContainer*>(charPannelMc_.get());
    if (!panel) return;
    charPannelMc_->setVisible(false);

    closeBtu_ = button(*panel, "closeBtu");
    currBtn_ = button(*panel, "currBtn");
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        tabs_[i] = button(*panel, TABS[i].child, TABS[i].label);
        if (tabs_[i]) tabs_[i]->onTap([this, channel = TABS[i].channel] { showTab(channel); });
    }
    blacklistBtn_ = button(*panel, "blacklistBtn", BLACKLIST_LABEL);
    enterBtn_ = button(*panel, "enterBtn", SEND_LABEL);
    messagelist_ = child<platform::TextField>(*panel, "messagelist");
    sysMessageList_ = child<platform::TextField>(*panel, "sysMessageList");
    messageTxt_ = child<platform::TextField>(*panel, "messageTxt");
    setUpInput();
    if (messagelist_) {
        Stroker::stroke(messagelist_.get());
        platform::TextFormat format;
        format.letterSpacing = LINE_SPACING;
        format.font = std::string(LINE_FONT);
        format.size = LINE_SIZE;
        messagelist_->setDefaultTextFormat(format);
        messagelist_->addEventListener(platform::TextEvent::LINK, this, &ChatView::onLink);
    }
    makePicker(*panel);
}

void ChatView::makePicker(platform::DisplayObjectContainer& panel) {
    popo_ = panel.getChildByName("popo_mc");
    const auto* seats = dynamic_cast<const platform::DisplayObjectContainer*>(popo_.get());
    if (!seats) return;
    popo_->setVisible(false);
    picker_ = std::make_unique<ListComponet>();
    picker_->init(nullptr, nullptr, IRender::classOf<CharItemRender>(), {}, 3, 1);
    picker_->getItems(1, 3, "item", *seats);
    Value rows = Value::array();
    // Stops before the system row, so that channel is not offered for sending.
    for (std::size_t i = 0; i < SYSTEM; ++i) {
        const auto& row = chatType[i];
        rows.push(Value::array({row.id, row.label, row.color, row.tag}));
    }
    picker_->setData(rows);
    picker_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &ChatView::onPick);
    // Comes after the data and the listener are in place, so that the change can reach onPick,
    // which sets the button's label and the starting channel.
    picker_->setSelectedIndex(1);
}

void ChatView::setUpInput() {
    if (!messageTxt_) return;
    messageTxt_->setType(platform::TextFieldType::Input);
    messageTxt_->setMaxChars(INPUT_CHARS);
    messageTxt_->setRestrict(std::string(INPUT_RESTRICT));
    messageTxt_->setText("");
}

// Enters the chat again and leaves the screen. The stored lines and the blacklist stay, and the
// history is not asked for again.
void ChatView::reStart() {
    request(Chat::FAMILY, Chat::ENTER_CHAT);
    ObjectUtils::removeSelf(this);
}

std::vector<std::string> ChatView::chatLines() const {
    std::vector<std::string> out;
    for (const auto& [markup, channel] : _datas) out.push_back(markup);
    return out;
}

// --- the panel ---

void ChatView::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    const auto is = [target](const auto& button) { return button && target == button->skin().get(); };
    if (is(charBtu_)) {
        openPanel();
    } else if (is(closeBtu_)) {
        closePanel();
    } else if (is(currBtn_)) {
        if (popo_) popo_->setVisible(!popo_->visible());
    } else if (is(enterBtn_)) {
        send();
    } else if (is(blacklistBtn_)) {
        openBlacklist();
    }
}

void ChatView::openPanel() {
    if (charPannelMc_) charPannelMc_->setVisible(true);
    // Holder and depth are noted before addChild below, which changes parent(). closePanel locks
    // the holder, so a screen that is gone by then reads as null.
    if (auto* holder = parent()) {
        changeShowData.holder = platform::holdOf(holder);
        changeShowData.depth = holder->getChildIndex(this);
    }
    ViewController::Instance().levelThirdLayer()->addChild(self());
    if (charBtu_) charBtu_->skin()->setVisible(false);
}

// Back into the recorded holder while it is alive and on the stage; a holder that took the chat
// meanwhile keeps it; else the level-one view takes it when it is a screen that holds the chat
// (the head-up display, the gold-mine war); else the chat waits off the screen for its next
// holder.
void ChatView::closePanel() {
    if (charPannelMc_) charPannelMc_->setVisible(false);
    if (charBtu_) charBtu_->skin()->setVisible(true);
    auto& views = ViewController::Instance();
    if (parent() != views.levelThirdLayer().get()) return;
    if (const auto holder = changeShowData.holder.lock(); holder && holder->stage()) {
        // Clamped because the holder may have lost children meanwhile: depth 7 in a holder that
        // now has 4 becomes 4, the top.
        holder->addChildAt(self(), std::clamp(changeShowData.depth, 0, holder->numChildren()));
        return;
    }
    const auto& first = views.levelFirstView();
    if (dynamic_cast<MainView*>(first.get()) || dynamic_cast<SliverWarView*>(first.get())) {
        first->addChild(self());
        return;
    }
    ObjectUtils::removeSelf(this);
}

void ChatView::onPick() {
    const IRender* seat = picker_ ? picker_->currSelectedItem() : nullptr;
    if (!seat || seat->data().isNull()) return;
    _checkName.clear();
    const Value& row = seat->data().value();
    const auto channel = FieldReader::index(row[0], WHISPER, GUILD);
    if (!channel) return;
    // A whisper needs a name first, so this choice just opens the dialog, and whisperTo makes the
    // switch once a name is given. The other channels switch at once, send channel and view
    // together.
    if (*channel == WHISPER) {
        openNameDialog();
        return;
    }
    _chatType = &chatType[static_cast<std::size_t>(*channel)];
    if (popo_) popo_->setVisible(false);
    if (currBtn_) {
        currBtn_->setLabel(Language::getLanguage(_chatType->label));
        platform::TextFormat colour;
        colour.color = _chatType->color;
        currBtn_->textField()->setTextFormat(colour);
    }
    _strType = _chatType->id;
    redrawTabs();
    rebuild();
}

// Changes what is shown and leaves _chatType alone, so a message still goes to the channel picked
// last, whichever tab is open.
void ChatView::showTab(std::int32_t channel) {
    shownLines_.clear();
    drawMessageList(false);
    _strType = channel;
    rebuild();
    redrawTabs();
}

void ChatView::redrawTabs() {
    // A value outside this range, such as the system channel, leaves the tabs as they were.
    // Otherwise the shown channel's tab is disabled on frame 2 and the others are enabled on frame
    // 1.
    if (_strType < WHISPER || _strType > GUILD) return;
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        if (!tabs_[i]) continue;
        const bool shown = TABS[i].channel == _strType;
        tabs_[i]->setEnabled(!shown);
        if (auto* clip = dynamic_cast<platform::MovieClip*>(tabs_[i]->skin().get())) clip->gotoAndStop(shown ? 2 : 1);
    }
}

// Filters the store anew: ALL takes every stored line, another channel its own lines. The sizes
// are left for drawMessageList to measure.
void ChatView::rebuild() {
    shownLines_.clear();
    for (const auto& [markup, channel] : _datas) {
        if (_strType == ALL || channel == _strType) shownLines_.push_back({markup});
    }
    drawMessageList(true);
}

void ChatView::drawMessageList(bool toEnd) {
    if (!messagelist_) return;
    // Taken out first because appendShownLine puts each line back with a fresh size; looping over
    // shownLines_ itself would grow the list being walked.
    auto lines = std::move(shownLines_);
    shownLines_.clear();
    messagelist_->setHtmlText("");
    for (auto& line : lines) appendShownLine(std::move(line.markup));
    if (toEnd) messagelist_->setScrollV(messagelist_->maxScrollV());
}

// A line's size is the growth of the field's layout, so it includes the break before it unless the
// line is the first. In an empty field a 10-unit line records 10; an 8-unit line after it records
// 9.
void ChatView::appendShownLine(std::string markup) {
    const int before = messagelist_ ? static_cast<int>(messagelist_->layout().units()) : 0;
    if (messagelist_) messagelist_->appendHtmlText(markup);
    const int units = messagelist_ ? static_cast<int>(messagelist_->layout().units()) - before : 0;
    shownLines_.push_back({std::move(markup), units});
}

// Cuts the first line from the field without redrawing the rest. With sizes 10 and 9 it removes 10
// + 1 = 11 units, and the new first line goes from 9 to 8 because no break precedes it any more.
void ChatView::dropFirstShownLine() {
    if (shownLines_.empty()) return;
    // The next line's break goes with it, as the next line now opens the list.
    const bool more = shownLines_.size() > 1;
    if (messagelist_) messagelist_->removeLeadingText(shownLines_.front().units + (more ? 1 : 0));
    shownLines_.pop_front();
    if (more) --shownLines_.front().units;
}

// Sends the channel id, the addressee and the text. onPick clears the addressee, so a message on
// another channel does not carry the last whisper's name. Nothing is added to the list here; lines
// enter it through addLine.
void ChatView::send() {
    if (!messageTxt_) return;
    std::string text = messageTxt_->text();
    if (text.empty()) return;
    text = platform::utf16::slice(text, 0, MESSAGE_UNITS);
    messageTxt_->setText("");
    // Without a guild, a guild message ends in an alert and is not sent; the field has already
    // been emptied by then.
    if (_chatType->id == GUILD && ModelLocator::Instance().playerProxy().guildName.empty()) {
        ViewController::showAlert1(Language::getLanguage(NO_GUILD));
        return;
    }
    request(Chat::FAMILY, Chat::SEND, Value::array({_chatType->id, _checkName, text}));
}

// --- lines ---

void ChatView::onLiveLine() {
    const Value record = ModelLocator::Instance().systerProxy().chatClineData;
    const auto line = ChatLine::read(record);
    if (!line) return;
    _strType = line->channel;
    addLine(record);
}

void ChatView::onHistory() {
    const Value rows = FieldReader::table(ModelLocator::Instance().systerProxy().charItemData);
    // The same path as for live lines, so blocking and the size caps apply here too, and an
    // unreadable row is skipped alone.
    for (std::size_t i = 0; i < rows.size(); ++i) addLine(rows[i]);
}

void ChatView::addLine(const Value& record) {
    const auto line = ChatLine::read(record);
    if (!line) return;
    const ChannelRow& row = chatType[static_cast<std::size_t>(line->channel)];
    // Dropped before it is stored, so unblocking later does not bring back what was said
    // meanwhile. Lines stored before the block stay.
    if (std::find(_pingbiArr.begin(), _pingbiArr.end(), line->sender) != _pingbiArr.end()) return;
    const std::string markup =
        line->markup(Language::getLanguage(row.tag), ColorProtocol::getChannelColorByLabel(row.label));
    // The bar shows the newest accepted line of any channel, whatever the panel is showing.
    if (barLabel_) barLabel_->setHtmlText(markup);
    if (line->channel == SYSTEM) {
        addSystemLine(markup);
    } else {
        addChatLine(markup, line->channel);
    }
}

void ChatView::addSystemLine(const std::string& markup) {
    _dataSys.push_back(markup);
    // At the cap the oldest line goes as the new one comes in, and the whole field is then set
    // again from what remains.
    if (_dataSys.size() > SYSTEM_LINES) _dataSys.pop_front();
    if (sysMessageList_) sysMessageList_->setHtmlText(joined(_dataSys));
}

void ChatView::addChatLine(const std::string& markup, std::int32_t channel) {
    _datas.emplace_back(markup, channel);
    if (_datas.size() > CHAT_LINES) {
        const std::string oldest = std::move(_datas.front().first);
        _datas.pop_front();
        // Found by its markup: of two identical lines the first is the older, and removing either
        // would look the same.
        const auto it = std::find_if(shownLines_.begin(), shownLines_.end(),
                                     [&oldest](const ShownLine& line) { return line.markup == oldest; });
        // With nothing shown, begin equals end and this branch runs; dropFirstShownLine copes with
        // an empty list. A match further in needs a full redraw, as that helper can cut just the
        // first line in place.
        if (it == shownLines_.begin()) {
            dropFirstShownLine();
        } else if (it != shownLines_.end()) {
            shownLines_.erase(it);
            drawMessageList(false);
        }
    }
    if (_strType != _chatType->id) return;
    appendShownLine(markup);
    if (messagelist_) messagelist_->setScrollV(messagelist_->maxScrollV());
}

// --- whispers and the blacklist ---

void ChatView::onLink(platform::TextEvent& event) {
    const std::string& name = event.text();
    if (name == ModelLocator::Instance().playerProxy().Nickname) return;
    // Made and centred on first use; later taps change the friend and put the same window on top
    // again.
    if (!whisperView_) {
        whisperView_ = std::make_shared<WhisperView>(*this);
        ViewController::setCenter(*whisperView_);
    }
    whisperView_->setFriend(name);
    addChild(whisperView_);
}

// More than a query: a hit also shows the player a notice, so call it where an action is about to
// be refused.
bool ChatView::isBlocked(const std::string& name) const {
    if (std::find(_pingbiArr.begin(), _pingbiArr.end(), name) == _pingbiArr.end()) return false;
    SimpleAlertTip::getInstance().showMSG(Language::getLanguage(ON_BLACKLIST));
    return true;
}

void ChatView::whisperTo(const std::string& name, bool cut) {
    // The full name is kept for sending; just the label on the button is cut.
    _checkName = name;
    std::string shown = name;
    // The helper counts widths (a wide character 2): a cut to 8 wide characters is one to 16.
    if (cut && StringUtils::getStringLength(name) > SHOWN_NAME_WIDTH) {
        shown = StringUtils::cutStringToLength(name, 2 * SHOWN_NAME_WIDTH);
    }
    if (currBtn_) currBtn_->setLabel(MarkupText::escape(shown));
    _chatType = &chatType[WHISPER];
    _strType = WHISPER;
    if (popo_) popo_->setVisible(false);
    redrawTabs();
    rebuild();
}

void ChatView::writeMailTo(const std::string& name) const {
    auto mail = std::make_shared<MailBaseView>();
    ViewController::Instance().setLevelThirdView(mail);
    // The send page is used on the next line without a null test, so it has to be opened first.
    mail->showView(MailBaseView::SEND_VIEW);
    mail->mailSendView()->setPlayer(name);
}

// Returns false, with a notice, once the list holds BLACKLIST_SIZE names. Refreshing the rows
// makes the window if there is none yet, but does not put it on the screen.
bool ChatView::block(const std::string& name) {
    if (_pingbiArr.size() >= BLACKLIST_SIZE) {
        SimpleAlertTip::getInstance().showMSG(Language::getLanguage(BLACKLIST_FULL));
        return false;
    }
    _pingbiArr.push_back(name);
    blacklistWindow().showData(_pingbiArr);
    return true;
}

void ChatView::openNameDialog() {
    if (!inputScreen_) {
        inputScreen_ = std::make_shared<InputItemScreen>(ObjectUtils::GetInstanceByClassName(NAME_DIALOG_SKIN));
        inputScreen_->des(Language::getLanguage(NAME_QUESTION));
        // The handlers hold a bare this: the chat owns the dialog and takes it down in its own
        // destroy.
        inputScreen_->okCallBack = [this](const std::string& name) { onNameChosen(name); };
        inputScreen_->noCallBack = [this] { onNameCancelled(); };
        ViewController::setCenter(*inputScreen_);
    }
    addChild(inputScreen_);
}

void ChatView::onNameChosen(const std::string& name) {
    if (isBlocked(name)) return;
    whisperTo(name, true);
}

void ChatView::onNameCancelled() {
    if (popo_) popo_->setVisible(false);
}

BlacklistView& ChatView::blacklistWindow() {
    if (!blacklistView_) {
        blacklistView_ = std::make_shared<BlacklistView>(_pingbiArr);
        blacklistView_->callBack = [this](const std::string& name) { onUnblockAsked(name); };
        ViewController::setCenter(*blacklistView_);
    }
    return *blacklistView_;
}

void ChatView::openBlacklist() {
    auto& window = blacklistWindow();
    // Needed on each opening, because the window empties its own rows when it hands over a name to
    // unblock.
    window.showData(_pingbiArr);
    if (window.parent() != this) addChild(blacklistView_);
}

// Removes nothing yet. The question takes the place of the blacklist window, and onUnblockAnswered
// brings that window back whatever the answer.
void ChatView::onUnblockAsked(const std::string& name) {
    if (!confirmView_) {
        confirmView_ = std::make_shared<ConfirmView>(name);
        confirmView_->callBack = [this](const std::string& answer) { onUnblockAnswered(answer); };
        ViewController::setCenter(*confirmView_);
    }
    confirmView_->showData(name);
    addChild(confirmView_);
    blacklistWindow().hide();
}

void ChatView::onUnblockAnswered(const std::string& name) {
    // An empty answer removes nobody, and a name that has left the list meanwhile, for example
    // through onClearBlacklist, is passed over.
    if (!name.empty()) {
        if (const auto it = std::find(_pingbiArr.begin(), _pingbiArr.end(), name); it != _pingbiArr.end()) {
            _pingbiArr.erase(it);
        }
    }
    openBlacklist();
}

// The window keeps the rows it has until its next showData.
void ChatView::onClearBlacklist() { _pingbiArr.clear(); }

void ChatView::onStopClearing() { unlisten(D::EVENT_CLEAR_BLACKLIST, &ChatView::onClearBlacklist); }

void ChatView::onResumeClearing() { listen(D::EVENT_CLEAR_BLACKLIST, &ChatView::onClearBlacklist); }

// The flag turns a repeated call into nothing. Listeners come off before the objects they were
// added to are destroyed, and the base goes last because it releases the bus listeners and drops
// the skin the parts came from.
void ChatView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (messagelist_) messagelist_->removeEventListener(platform::TextEvent::LINK, this, &ChatView::onLink);
    if (picker_) {
        picker_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &ChatView::onPick);
        picker_->destroy();
    }
    for (auto& tab : tabs_) {
        if (tab) tab->destroy();
    }
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (auto* button : {charBtu_.get(), static_cast<BaseButton*>(closeBtu_.get()), static_cast<BaseButton*>(currBtn_.get()),
                         static_cast<BaseButton*>(blacklistBtn_.get()), static_cast<BaseButton*>(enterBtn_.get())}) {
        if (button) button->destroy();
    }
    for (BaseView* dialog : {static_cast<BaseView*>(whisperView_.get()), static_cast<BaseView*>(inputScreen_.get()),
                             static_cast<BaseView*>(blacklistView_.get()), static_cast<BaseView*>(confirmView_.get())}) {
        if (dialog) dialog->destroy();
    }
    BaseView::destroy();
}

}  // namespace kestoria
