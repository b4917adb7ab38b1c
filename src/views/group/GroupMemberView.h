#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class CollectionProxy;
class ItemClickEvent;
class LeaveMessagePanel;
class MemberInfo;
class StoreListView;
class TextButton;

// The members tab: the members of the player's guild in a 5 x 2 grid, the tapped member's
// details and two buttons whose actions follow whether the player leads the guild: guild mail
// and words on the leader's own row, expel and hand over on another's, ask promotion and words
// for everyone else. Both buttons do nothing before the first tap.
class GroupMemberView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupMemberMc";
    static constexpr double CELL_WIDTH = 210;
    static constexpr double CELL_HEIGHT = 75;
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 2;
    static constexpr double GRID_Y = 15;
    static constexpr double STRIP_Y = 470;
    static constexpr double STRIP_X = 97;

    enum class MailAction { None, GuildMail, Expel, Promotion };
    enum class MessageAction { None, Words, HandOver };

    GroupMemberView();
    ~GroupMemberView() override;

    // Asks for the members (301/5).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::vector<std::shared_ptr<MemberInfo>>& members() const { return _members; }
    [[nodiscard]] const std::shared_ptr<MemberInfo>& currentMember() const { return _currentMember; }
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return _grid; }
    [[nodiscard]] TextButton* mailBtn() const { return _mailBtn.get(); }
    [[nodiscard]] TextButton* messageBtn() const { return _messageBtn.get(); }
    [[nodiscard]] MailAction mailAction() const { return _mailAction; }
    [[nodiscard]] MessageAction messageAction() const { return _messageAction; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (GroupMemberView::*handler)();
    };
    static const std::array<BusListener, 5> BUS_LISTENERS;

    void onMembers();
    template <platform::Value CollectionProxy::*Reply>
    void onActionReply();
    void onItemClick(ItemClickEvent& event);
    void drawMember(const MemberInfo& member);
    void askThenSend(std::string_view question, std::uint32_t command);
    void writeGuildMail();
    void showWordsDialog();

    int SELECTEDINDEX = 0;
    bool _mayPromote = false;
    bool _mayExpel = false;
    std::string _leaderName;
    MailAction _mailAction = MailAction::None;
    MessageAction _messageAction = MessageAction::None;
    std::vector<std::shared_ptr<MemberInfo>> _members;
    std::shared_ptr<MemberInfo> _currentMember;
    std::shared_ptr<StoreListView> _grid;
    std::unique_ptr<TextButton> _mailBtn;
    std::unique_ptr<TextButton> _messageBtn;
    std::shared_ptr<LeaveMessagePanel> _wordsDialog;
};

}  // namespace kestoria
