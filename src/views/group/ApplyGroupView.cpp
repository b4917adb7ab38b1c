/*
 * Lists guild applicants and sends the player's answer to the chosen one. callData requests the
 * list, and onApplicants turns the reply into records shared by the grid and this view. A tap on a
 * cell makes its record the current one, which the details and both buttons then refer to. After a
 * successful answer the list is requested again and not edited in place, so what is shown comes
 * from the server's reply. The right to accept arrives with the list and is kept for later picks.
 */
#include "views/group/ApplyGroupView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"
#include "views/group/ApplyPlayerInfo.h"
#include "views/group/GroupItenRenderer.h"
#include "views/group/GuildBaseView.h"
#include "views/store/StoreListView.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view SOCIAL = "2012,11009";

}  // namespace

// One body serves the accept and refuse replies: the template argument names the proxy field that
// holds the reply. A failure shows the text in field 1 and leaves the list as it is.
template <platform::Value CollectionProxy::*Reply>
void ApplyGroupView::onAnswered() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().*Reply;
    if (FieldReader::succeeded(reply)) {
        request(Guild::FAMILY, Guild::APPLICANTS);
    } else {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
    }
}

// Pairs each reply event with its handler; the constructor registers the whole table in a loop.
const std::array<ApplyGroupView::BusListener, 3> ApplyGroupView::BUS_LISTENERS{{
    {GameDefine::EVENT_CROPS_GET_APPLY_LIST, &ApplyGroupView::onApplicants},
    {GameDefine::EVENT_CROPS_APPLY_BACK, &ApplyGroupView::onAnswered<&CollectionProxy::applyPrimit>},
    {GameDefine::EVENT_CROPS_APPLY_REJUST, &ApplyGroupView::onAnswered<&CollectionProxy::applyRejust>},
}};

ApplyGroupView::ApplyGroupView() {
    setView(SKIN);
    // On this skin MailBtn takes the part of refuse and messageBtn that of accept.
    _refuseBtn = TextButton::labelled(dis<platform::Sprite>("MailBtn"), "2012,11018");
    _acceptBtn = TextButton::labelled(dis<platform::Sprite>("messageBtn"), "2012,11019");
    if (_refuseBtn) _refuseBtn->onTap([this] { answer(Guild::REFUSE); });
    if (_acceptBtn) _acceptBtn->onTap([this] { answer(Guild::ACCEPT); });
    _grid = std::make_shared<StoreListView>();
    _grid->setStyle([] { return std::make_shared<GroupItenRenderer>(); });
    // A tap on the highlighted cell draws it too: the highlight after a list draws nothing.
    _grid->setPicksSelectedCell(true);
    _grid->setSize(CELL_WIDTH, CELL_HEIGHT, ROWS, COLUMNS);
    _grid->setY(GRID_Y);
    _grid->setPagePostion(STRIP_Y, STRIP_X);
    addChild(_grid);
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &ApplyGroupView::onItemClick, false, 0, true);
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

ApplyGroupView::~ApplyGroupView() = default;

void ApplyGroupView::callData() { request(Guild::FAMILY, Guild::APPLICANTS); }

void ApplyGroupView::onApplicants() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().applyListData;
    if (!FieldReader::succeeded(reply)) {
        ViewController::showAlert2(FieldReader::toText(reply[1]));
        // With no current applicant, answer sends nothing.
        _current.reset();
        drawBlank();
        return;
    }
    // Kept beyond this reply, because drawApplicant needs it each time another applicant is
    // picked.
    _mayAccept = FieldReader::isTrue(reply[2]);
    _applicants.clear();
    const platform::Value rows = FieldReader::table(reply[3]);
    for (std::size_t i = 0; i < rows.size(); ++i) _applicants.push_back(ApplyPlayerInfo::fromRow(rows[i]));
    // Copies the shared pointers, not the applicants, so the grid hands back the very objects held
    // in _applicants. onItemClick relies on this when it compares pointers.
    std::vector<platform::ListItem> records(_applicants.begin(), _applicants.end());
    _grid->setDp(records);
    // Puts the highlight back at the position last tapped, 0 at first, so a refreshed list doesn't
    // jump to the top.
    _grid->setSelectedIndex(SELECTEDINDEX);
    if (_acceptBtn) _acceptBtn->setEnabled(_mayAccept);
}

void ApplyGroupView::onItemClick(ItemClickEvent& event) {
    auto applicant = event.geListInfo().record<ApplyPlayerInfo>();
    // A cell without an applicant record clears the choice along with the details.
    if (!applicant) {
        _current.reset();
        drawBlank();
        return;
    }
    _current = applicant;
    for (std::size_t i = 0; i < _applicants.size(); ++i) {
        // Compares identity, not content, so two applicants with equal data are still told apart.
        // A tap on the third record stores 2.
        if (_applicants[i] == applicant) SELECTEDINDEX = static_cast<int>(i);
    }
    drawApplicant(*applicant);
}

// Clears the details but keeps the "Lv:" and social captions, the latter by filling its
// placeholder with nothing. Both buttons go off because there is no one to answer.
void ApplyGroupView::drawBlank() {
    setChildText("memberNameTxt", "");
    setChildText("infoTxt", "");
    setChildText("memberLeverTxt", "Lv:");
    setChildText("memberSocialTxt", Language::getLanguage(SOCIAL, {""}));
    if (_refuseBtn) _refuseBtn->setEnabled(false);
    if (_acceptBtn) _acceptBtn->setEnabled(false);
}

void ApplyGroupView::drawApplicant(const ApplyPlayerInfo& applicant) {
    // The name, place and message are text from another player, so each is escaped before it goes
    // into a field.
    setChildText("memberNameTxt", MarkupText::escape(applicant.applyName));
    setChildText("memberLeverTxt", "Lv:" + std::to_string(applicant.meberLevel));
    setChildText("memberSocialTxt", Language::getLanguage(SOCIAL, {MarkupText::escape(applicant.place)}));
    setChildText("infoTxt", MarkupText::escape(applicant.leaveWords));
    if (_refuseBtn) _refuseBtn->setEnabled(true);
    // Refusing is open for any chosen applicant, while accepting also needs the right sent with
    // the list.
    if (_acceptBtn) _acceptBtn->setEnabled(_mayAccept);
}

// Sends the applicant's number as the only argument; the operation decides between refusing and
// accepting. Without a chosen applicant it does nothing.
void ApplyGroupView::answer(std::uint32_t operation) const {
    if (_current) request(Guild::FAMILY, operation, platform::Value::array({_current->applyPlayerNumber}));
}

void ApplyGroupView::destroy() {
    if (_grid) {
        // The listener is removed while the grid still exists, before destroy and reset.
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &ApplyGroupView::onItemClick);
        _grid->destroy();
    }
    _grid.reset();
    for (auto* button : {&_refuseBtn, &_acceptBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    _applicants.clear();
    _current.reset();
    BaseView::destroy();
}

}  // namespace kestoria
