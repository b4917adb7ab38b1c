#pragma once

#include "models/protocol/ColorProtocol.h"
#include "views/base/BaseView.h"
#include "views/chat/ChatLine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class TextEvent;
class TextField;
}  // namespace platform

namespace kestoria {

class BaseButton;
class BlacklistView;
class ConfirmView;
class InputItemScreen;
class ListComponet;
class TextButton;
class WhisperView;

// The chat, one for the whole run: a bar that shows the latest line and, tapped, opens the panel
// (message list, system box, three filter tabs, channel picker, input line, Send and Blacklist).
// The holder screens add it as a child; while the panel is open it stands on top of the third
// layer, and closing puts it back where it was taken from:
//   closed (in its holder) --bar--> open (third layer) --closeBtu--> closed
// Lines come from the server only (201/7 live, 201/5 history); the chat formats them, keeps the
// last 50 chat lines and 5 system lines, and keeps a blacklist of its own (20 names) whose
// members' lines are dropped. The first one made is the chat; any later one is an empty view
// without a skin.
class ChatView : public BaseView {
public:
    struct ChannelRow {
        std::int32_t id;
        std::string_view label;
        std::uint32_t color;
        std::string_view tag;
    };
    // Whisper, server, guild, system; the picker offers the first three.
    static constexpr std::array<ChannelRow, 4> chatType{{
        {0, ColorProtocol::CHANNEL_1, ColorProtocol::UINT_COLOR_1, ColorProtocol::SHORT_CHANNEL_1},
        {1, ColorProtocol::CHANNEL_2, ColorProtocol::UINT_COLOR_2, ColorProtocol::SHORT_CHANNEL_2},
        {2, ColorProtocol::CHANNEL_3, ColorProtocol::UINT_COLOR_3, ColorProtocol::SHORT_CHANNEL_3},
        {3, ColorProtocol::CHANNEL_4, ColorProtocol::UINT_COLOR_4, ColorProtocol::SHORT_CHANNEL_4},
    }};
    static constexpr std::int32_t WHISPER = 0;
    static constexpr std::int32_t ALL = 1;
    static constexpr std::int32_t GUILD = 2;
    static constexpr std::int32_t SYSTEM = 3;
    static constexpr std::size_t CHAT_LINES = 50;
    static constexpr std::size_t SYSTEM_LINES = 5;
    static constexpr std::size_t BLACKLIST_SIZE = 20;
    static constexpr int INPUT_CHARS = 80;
    static constexpr std::size_t MESSAGE_UNITS = ChatLine::MESSAGE_UNITS;
    // A name typed into the name dialog shows on currBtn cut to this many wide characters.
    static constexpr std::int32_t SHOWN_NAME_WIDTH = 8;

    ChatView();
    ~ChatView() override;

    // The one chat view, made on first use.
    static const std::shared_ptr<ChatView>& instance();
    // Asks to join the chat again (201/4) and takes the view off the screen; what it holds stays.
    void reStart();

    [[nodiscard]] bool isPanel() const { return isPanel_; }
    [[nodiscard]] const ChannelRow& sendingChannel() const { return *_chatType; }
    [[nodiscard]] std::int32_t shownChannel() const { return _strType; }
    [[nodiscard]] const std::string& whisperTarget() const { return _checkName; }
    [[nodiscard]] const std::vector<std::string>& blacklist() const { return _pingbiArr; }
    // The line markups of the chat ring and of the system ring, oldest first.
    [[nodiscard]] std::vector<std::string> chatLines() const;
    [[nodiscard]] const std::deque<std::string>& systemLines() const { return _dataSys; }

    // What the dialogs choose. isBlocked shows that the name is on the blacklist when it is.
    [[nodiscard]] bool isBlocked(const std::string& name) const;
    // The name becomes the whisper target and the sending channel the whisper row; currBtn
    // shows the name whole, or cut when `cut` is set.
    void whisperTo(const std::string& name, bool cut);
    // The mail screen's compose form addressed to the name.
    void writeMailTo(const std::string& name) const;
    // False, with the message of a full blacklist, when it holds 20 names; else the name is
    // appended and the blacklist window refreshed (made if needed, not shown).
    bool block(const std::string& name);

    [[nodiscard]] const std::shared_ptr<WhisperView>& whisperView() const { return whisperView_; }
    [[nodiscard]] const std::shared_ptr<InputItemScreen>& inputItemScreen() const { return inputScreen_; }
    [[nodiscard]] const std::shared_ptr<BlacklistView>& blacklistView() const { return blacklistView_; }
    [[nodiscard]] const std::shared_ptr<ConfirmView>& confirmView() const { return confirmView_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct Tab {
        std::string_view child;
        std::string_view label;
        std::int32_t channel;
    };
    static const std::array<Tab, 3> TABS;
    struct BusListener {
        std::string_view event;
        void (ChatView::*handler)();
    };
    static const std::array<BusListener, 5> BUS_LISTENERS;
    // Where the panel took the chat from.
    struct LiftRecord {
        std::weak_ptr<platform::DisplayObjectContainer> holder;
        int depth = 0;
    };

    void makePanel();
    void makePicker(platform::DisplayObjectContainer& panel);
    void setUpInput();

    void openPanel();
    void closePanel();
    void onPick();
    void showTab(std::int32_t channel);
    void redrawTabs();
    void rebuild();
    void send();
    void openNameDialog();
    void openBlacklist();
    void onLink(platform::TextEvent& event);
    void onNameChosen(const std::string& name);
    void onNameCancelled();
    void onUnblockAsked(const std::string& name);
    void onUnblockAnswered(const std::string& name);

    void onLiveLine();
    void onHistory();
    void onSystemNotice() {}
    void onClearBlacklist();
    void onStopClearing();
    void onResumeClearing();

    // Builds and keeps one line; a record of no known channel, or from a blocked sender, is dropped.
    void addLine(const platform::Value& record);
    void addSystemLine(const std::string& markup);
    void addChatLine(const std::string& markup, std::int32_t channel);
    void drawMessageList(bool toEnd);
    // Lays out one more line at the end of the message list, and only that line.
    void appendShownLine(std::string markup);
    // Takes the first line off the message list; the lines after it are not laid out again.
    void dropFirstShownLine();
    [[nodiscard]] BlacklistView& blacklistWindow();
    [[nodiscard]] std::shared_ptr<ChatView> self();

    bool isPanel_;
    const ChannelRow* _chatType = &chatType[1];
    std::int32_t _strType = ALL;
    std::string _checkName;
    std::deque<std::pair<std::string, std::int32_t>> _datas;
    std::deque<std::string> _dataSys;
    std::vector<std::string> _pingbiArr;
    LiftRecord changeShowData;
    // A line the message list shows and the units it added there, the break before it included.
    struct ShownLine {
        std::string markup;
        int units = 0;
    };
    std::deque<ShownLine> shownLines_;  // oldest first

    std::unique_ptr<BaseButton> charBtu_;
    std::shared_ptr<platform::TextField> barLabel_;
    std::shared_ptr<platform::DisplayObject> charPannelMc_;
    std::unique_ptr<TextButton> closeBtu_;
    std::unique_ptr<TextButton> currBtn_;
    std::shared_ptr<platform::DisplayObject> popo_;
    std::unique_ptr<ListComponet> picker_;
    std::array<std::unique_ptr<TextButton>, 3> tabs_;
    std::unique_ptr<TextButton> blacklistBtn_;
    std::unique_ptr<TextButton> enterBtn_;
    std::shared_ptr<platform::TextField> messagelist_;
    std::shared_ptr<platform::TextField> sysMessageList_;
    std::shared_ptr<platform::TextField> messageTxt_;

    std::shared_ptr<WhisperView> whisperView_;
    std::shared_ptr<InputItemScreen> inputScreen_;
    std::shared_ptr<BlacklistView> blacklistView_;
    std::shared_ptr<ConfirmView> confirmView_;
    bool destroyed_ = false;
};

}  // namespace kestoria
