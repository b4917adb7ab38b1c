#pragma once

#include "platform/controls/ListItem.h"
#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class ItemClickEvent;
class MailBaseView;
class MailInfo;
class StoreListView;
class TextButton;

// The folder list of the mail window: the mails of the last readable 300/2 reply that belong to
// its folder (folder 0 all but the saved and the deleted), newest first, one row each in a grid
// of five rows, with New mail and Delete all. A refused reply leaves the list as it was; every
// successful delete, from here or from the reader, asks for the folder again. Opening an unread
// mail marks it read on the server; its row keeps the unread mark until the folder is drawn
// again.
class MailListView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mail.mailListMc";
    static constexpr double ROW_WIDTH = 549;
    static constexpr double ROW_HEIGHT = 68;
    static constexpr int ROWS = 5;
    static constexpr double GRID_X = 25;

    MailListView();
    ~MailListView() override;

    // The window whose views these are; asked to show the reader and the compose form.
    void setScreen(MailBaseView* screen) { _screen = screen; }
    // Makes the folder the list's own and asks the server for it (300/2).
    void sendCMD(int folder);
    [[nodiscard]] int folder() const { return _folder; }
    // The mails shown, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<MailInfo>>& mails() const { return _mails; }
    [[nodiscard]] const std::shared_ptr<MailInfo>& currentMail() const { return _currentMail; }
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return _grid; }
    [[nodiscard]] TextButton* deleteAlllBtn() const { return _deleteAlllBtn.get(); }

    // The mails of a 300/2 reply's table that belong to the folder, newest first.
    [[nodiscard]] static std::vector<std::shared_ptr<MailInfo>> folderMails(const platform::Value& table, int folder);

    void destroy() override;

private:
    struct BusListener {
        std::string_view event;
        void (MailListView::*handler)();
    };
    static const std::array<BusListener, 2> BUS_LISTENERS;

    void onMailList();
    void onDeleteBack();
    void onItemClick(ItemClickEvent& event);
    void askDeleteAll();
    void deleteAll();

    MailBaseView* _screen = nullptr;
    int _folder = 0;
    std::vector<std::shared_ptr<MailInfo>> _mails;
    std::shared_ptr<MailInfo> _currentMail;
    std::shared_ptr<StoreListView> _grid;
    std::unique_ptr<TextButton> _newMailBtn;
    std::unique_ptr<TextButton> _deleteAlllBtn;
};

}  // namespace kestoria
