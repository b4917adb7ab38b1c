/*
 * Asks the server for one folder and shows the reply's mails in a grid. sendCMD remembers the
 * folder and sends the request; when the reply event comes, onMailList reads the reply from the
 * shared proxy, filters it by the remembered folder and fills the grid. A row click hands its mail
 * to the window's reader, and a delete event leads back to sendCMD. _mails holds what the grid
 * shows and is also what Delete all sends.
 */
#include "views/mail/MailListView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailInfo.h"
#include "views/mail/MailItemRender.h"
#include "views/mail/MailLookView.h"
#include "views/store/StoreListView.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Folder numbers double as mail types. A mail of type 2 is in folder 2 and also in folder 0, while
// one of type 4 is only in folder 4.
bool inFolder(const MailInfo& mail, int folder) {
    if (folder != MailBaseView::ALL_MAIL) return mail.mailType == folder;
    return mail.mailType != MailBaseView::SAVED_MAIL && mail.mailType != MailBaseView::DELATE_MAIL;
}

}  // namespace

const std::array<MailListView::BusListener, 2> MailListView::BUS_LISTENERS{{
    {GameDefine::EVENT_MAIL_GETMAILLIST, &MailListView::onMailList},
    {GameDefine::EVENT_DELETEMAILBACK, &MailListView::onDeleteBack},
}};

MailListView::MailListView() {
    setView(SKIN);
    _newMailBtn = TextButton::labelled(dis<platform::Sprite>("newMailBtn"), "2012,14003");
    _deleteAlllBtn = TextButton::labelled(dis<platform::Sprite>("deleteAlllBtn"), "2012,14002");
    if (_newMailBtn) {
        _newMailBtn->onTap([this] {
            // Looked up at the tap, since the window calls setScreen only after this constructor
            // has finished and sets it back to null when it goes away.
            if (_screen) _screen->showView(MailBaseView::SEND_VIEW);
        });
    }
    if (_deleteAlllBtn) _deleteAlllBtn->onTap([this] { askDeleteAll(); });
    _grid = std::make_shared<StoreListView>();
    _grid->setStyle([] { return std::make_shared<MailItemRender>(); });
    _grid->setSize(ROW_WIDTH, ROW_HEIGHT, ROWS, 1);
    _grid->setX(GRID_X);
    addChild(_grid);
    // The grid is this view's own child: a strong listener would keep the view alive.
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &MailListView::onItemClick, false, 0, true);
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

MailListView::~MailListView() = default;

void MailListView::sendCMD(int folder) {
    // onMailList filters by this value and not by anything in the reply, so it has to change
    // together with the request.
    _folder = folder;
    request(Mail::FAMILY, Mail::GET_MAIL_LIST, platform::Value::array({folder}));
}

std::vector<std::shared_ptr<MailInfo>> MailListView::folderMails(const platform::Value& table, int folder) {
    std::vector<std::shared_ptr<MailInfo>> mails;
    const platform::Value rows = FieldReader::table(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto mail = MailInfo::fromRow(rows[i]);
        if (inFolder(*mail, folder)) mails.push_back(std::move(mail));
    }
    // Mails with equal times keep the order of the reply: times 5, 9, 0, 9 come out as 9, 9, 5, 0
    // with the two nines as they arrived. The comparison relies on sendTime not being NaN, which
    // MailInfo sees to when it reads the row.
    std::stable_sort(mails.begin(), mails.end(),
                     [](const auto& a, const auto& b) { return a->sendTime > b->sendTime; });
    return mails;
}

void MailListView::onMailList() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().getMailList;
    if (!FieldReader::succeeded(reply)) {
        // In this reply column 1 holds the text for a refusal and column 2 the table of mails.
        ViewController::showAlert1(FieldReader::toText(reply[1]));
        return;
    }
    _mails = folderMails(reply[2], _folder);
    // Tested after _mails has been replaced, so the button follows the new reply. It is off in the
    // deleted folder and wherever there is nothing to delete.
    if (_deleteAlllBtn) _deleteAlllBtn->setEnabled(_folder != MailBaseView::DELATE_MAIL && !_mails.empty());
    std::vector<platform::ListItem> records(_mails.begin(), _mails.end());
    _grid->setDp(records);
}

// Asks for the same folder, so the user stays on the tab where the delete was made.
void MailListView::onDeleteBack() { sendCMD(_folder); }

void MailListView::onItemClick(ItemClickEvent& event) {
    auto mail = event.geListInfo().record<MailInfo>();
    if (!mail) return;
    _currentMail = mail;
    if (_screen) {
        _screen->showView(MailBaseView::LOOK_VIEW);
        _screen->mailLookView()->parseData(mail);
    }
    // Only the request is sent and the record's own flag stays false, so opening the same mail
    // again before the next reply sends it once more.
    if (!mail->isRead) request(Mail::FAMILY, Mail::OPEN_MAIL, platform::Value::array({mail->mailNumber}));
}

void MailListView::askDeleteAll() {
    // The question may outlive the list; the answer reads the mails shown when it is given.
    std::weak_ptr<platform::SharedObject> weak = weak_from_this();
    AlertController::show(Language::getLanguage("2012,14001"), "", AlertController::YES | AlertController::NO, [weak] {
        // Once the list has been freed, lock gives null, the cast gives null too, and the answer
        // does nothing.
        if (auto self = std::dynamic_pointer_cast<MailListView>(weak.lock())) self->deleteAll();
    });
}

// Sends the numbers of the filtered mails in one request: with mails "12" and "15" in the grid the
// array is ["12", "15"]. Mails of the reply that the folder left out are not touched.
void MailListView::deleteAll() {
    platform::Value numbers = platform::Value::array();
    for (const auto& mail : _mails) numbers.push(mail->mailNumber);
    request(Mail::FAMILY, Mail::DELETE_MAIL, numbers);
}

void MailListView::destroy() {
    if (_grid) {
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &MailListView::onItemClick);
        _grid->destroy();
    }
    _grid.reset();
    if (_newMailBtn) _newMailBtn->destroy();
    if (_deleteAlllBtn) _deleteAlllBtn->destroy();
    _newMailBtn.reset();
    _deleteAlllBtn.reset();
    _mails.clear();
    _currentMail.reset();
    // The New mail tap and onItemClick test this pointer, so with null they leave the window
    // alone.
    _screen = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
