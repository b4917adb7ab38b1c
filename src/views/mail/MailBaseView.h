#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class ListComponet;
class MailListView;
class MailLookView;
class MailSendView;
class TextButton;

// The mail window, a level-three window on a see-through stage-wide backdrop: six folder tabs
// over one of three views, the folder list, the reader or the compose form, each made on first
// use and kept until the window is destroyed. It opens on folder 0 and so always asks for it,
// also when opened on the compose form (the reply fills the list behind the form). The close
// button only takes the window off the stage.
class MailBaseView : public BaseView {
public:
    static constexpr std::string_view SKIN = "mail.mailBaseMc";
    // The folders, in the order of the tabs.
    static constexpr int ALL_MAIL = 0;
    static constexpr int SYS_MAIL = 1;
    static constexpr int PLAYER_MAIL = 2;
    static constexpr int WAR_MAIL = 3;
    static constexpr int SAVED_MAIL = 4;
    static constexpr int DELATE_MAIL = 5;
    // The modes of showView.
    static constexpr int LIST_VIEW = 0;
    static constexpr int LOOK_VIEW = 1;
    static constexpr int SEND_VIEW = 2;
    // Where the three views stand in the window.
    static constexpr double VIEW_X = 20;
    static constexpr double VIEW_Y = 96;

    MailBaseView();
    ~MailBaseView() override;

    // 0 the folder list, which asks for the current folder; 1 the reader; 2 the compose form.
    // The view shown before leaves; any other mode changes nothing.
    void showView(int mode);
    [[nodiscard]] std::shared_ptr<MailListView> mailListView();
    [[nodiscard]] std::shared_ptr<MailLookView> mailLookView();
    [[nodiscard]] std::shared_ptr<MailSendView> mailSendView();

    [[nodiscard]] int currentMailType() const { return _currentMailType; }
    [[nodiscard]] const std::shared_ptr<BaseView>& currentView() const { return _currentView; }
    [[nodiscard]] ListComponet* tabList() const { return _tabList.get(); }

    // Destroys the tabs, the close button and the views made.
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void setUpTabs();
    void onTabChange();

    int _currentMailType = ALL_MAIL;
    std::shared_ptr<BaseView> _currentView;
    std::shared_ptr<MailListView> _mailListView;
    std::shared_ptr<MailLookView> _mailLookView;
    std::shared_ptr<MailSendView> _mailSendView;
    std::unique_ptr<ListComponet> _tabList;
    std::unique_ptr<TextButton> _closeBtn;
};

}  // namespace kestoria
