/*
 * Shows the guild list and lets the player found, quit, search for, apply to or withdraw from a
 * guild. A list reply reaches onCropsDatas, which rebuilds _guilds and works out _hasGuild and
 * _applied over all rows. A tap then goes through onItemClick to drawGuild, which turns those
 * flags and the tapped row into the modes of the two buttons, and the button handlers act by the
 * stored mode. Replies to applying, quitting and withdrawing only ask for the list again. The
 * dialogs are made on first use; the words and search dialogs call back through weak pointers.
 */
#include "views/group/JoinGroupView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"
#include "views/group/CreateGroupView.h"
#include "views/group/CropsInfo.h"
#include "views/group/GroupBgItemRender.h"
#include "views/group/GuildBaseView.h"
#include "views/group/LeaveMessagePanel.h"
#include "views/group/SearchGroupView.h"
#include "views/store/StoreListView.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view FOUND_LABEL = "2012,11020";
constexpr std::string_view QUIT_LABEL = "2012,11031";
constexpr std::string_view APPLY_LABEL = "2012,11021";
constexpr std::string_view WITHDRAW_LABEL = "2012,05016";

// The order must match the values array in drawGuild, which is paired with these names by index.
constexpr std::array<std::string_view, 6> DETAIL_TEXTS{"cropsNameTxt",       "cropsLevelTxt",     "cropsCountryTxt",
                                                       "cropsPesonTxt",      "cropsHeadPersonTxt", "messageLabel"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CAPTIONS{{
    {"SguildLvTxt", "2012,11027"},
    {"SfunctionTxt", "2012,11033"},
    {"SmemberTxt", "2012,11034"},
    {"SmarshalTxt", "2012,11028"},
}};

// A country outside the nations table, negative ones included, gives an empty text instead of
// reading past the table.
std::string nationText(std::int32_t country) {
    if (country < 0 || country >= static_cast<std::int32_t>(SystermProxy::nations.size())) return {};
    return Language::getLanguage(SystermProxy::nations[static_cast<std::size_t>(country)]);
}

bool isPlayer(const std::string& name) { return GuildBaseView::isPlayer(name); }

}  // namespace

const std::array<JoinGroupView::BusListener, 5> JoinGroupView::BUS_LISTENERS{{
    {GameDefine::EVENT_CROPS_DATAS, &JoinGroupView::onCropsDatas},
    {GameDefine::EVENT_CROPS_APPLY_ADDIN, &JoinGroupView::onApplied},
    {GameDefine::EVENT_CROPS_EXIT_CROPS, &JoinGroupView::onExited},
    {GameDefine::EVENT_UI_SHOW_UPDATA, &JoinGroupView::onFeaturesChanged},
    {GameDefine::EVENT_CROPS_CANCEL_JOINCROPS, &JoinGroupView::onWithdrawn},
}};

JoinGroupView::JoinGroupView() {
    setView(SKIN);
    _grid = std::make_shared<StoreListView>();
    _grid->setStyle([] { return std::make_shared<GroupBgItemRender>(); });
    // A tap on the highlighted cell draws it too: the highlight after a list draws nothing.
    _grid->setPicksSelectedCell(true);
    _grid->setSize(CELL_SIZE, CELL_SIZE, ROWS, COLUMNS);
    addChild(_grid);
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &JoinGroupView::onItemClick, false, 0, true);
    _createBtn = TextButton::labelled(dis<platform::Sprite>("createBtn"), FOUND_LABEL);
    _applyBtn = TextButton::labelled(dis<platform::Sprite>("applyBtn"), APPLY_LABEL);
    if (_createBtn) {
        // The mode is read at the tap, not when the handler is set, so this one handler serves
        // both labels.
        _createBtn->onTap([this] {
            if (_createMode == CreateMode::Quit) {
                request(Guild::FAMILY, Guild::QUIT);
            } else {
                showCreateDialog();
            }
        });
    }
    if (_applyBtn) {
        _applyBtn->onTap([this] {
            if (_applyMode == ApplyMode::Apply) {
                showWordsDialog();
            } else if (_currentGuild) {
                request(Guild::FAMILY, Guild::WITHDRAW, platform::Value::array({_currentGuild->cropsNumber}));
            }
        });
    }
    _searchBtn = TextButton::labelled(dis<platform::Sprite>("searchBtn"), "2012,11040");
    _flagIcon = dis<platform::Sprite>("flagIcon");
    _bgIcon = dis<platform::Sprite>("bgIcon");
    for (const auto& [name, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(name).get(), id);
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

JoinGroupView::~JoinGroupView() = default;

void JoinGroupView::callData() { request(Guild::FAMILY, Guild::GUILD_LIST); }

// Both flags are cleared first and gathered again from the rows, so a guild left or an application
// withdrawn since the last reply does not linger. On failure reply[1] holds the message to show,
// and the details are blanked.
void JoinGroupView::onCropsDatas() {
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().cropsDatas;
    _hasGuild = false;
    _applied = false;
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::getInstance().showMSG(FieldReader::toText(reply[1]));
        _currentGuild.reset();
        drawBlank();
        return;
    }
    _guilds.clear();
    const platform::Value rows = FieldReader::table(reply[2]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto guild = CropsInfo::fromRow(rows[i]);
        // One matching row is enough to set the flag for the whole list. drawGuild needs this to
        // judge the rows that are not the player's own.
        _hasGuild = _hasGuild || guild->isMyCrops;
        _applied = _applied || guild->isAreadyApply;
        _guilds.push_back(std::move(guild));
    }
    std::vector<platform::ListItem> records(_guilds.begin(), _guilds.end());
    _grid->setDp(records);
    // Brings the highlight back to the position last tapped or found by a search.
    _grid->setSelectedIndex(SELECTEDINDEX);
}

void JoinGroupView::onItemClick(ItemClickEvent& event) {
    auto guild = event.geListInfo().record<CropsInfo>();
    // A cell without a guild clears the details but leaves SELECTEDINDEX where it was.
    if (!guild) {
        _currentGuild.reset();
        drawBlank();
        return;
    }
    _currentGuild = guild;
    for (std::size_t i = 0; i < _guilds.size(); ++i) {
        // Matches by pointer, so the object must come from the current _guilds.
        if (_guilds[i] == guild) SELECTEDINDEX = static_cast<int>(i);
    }
    drawGuild(*guild);
}

void JoinGroupView::drawBlank() {
    for (const auto name : DETAIL_TEXTS) setChildText(name, "");
    GroupBgItemRender::showAsset(_flagIcon, "");
    GroupBgItemRender::showAsset(_bgIcon, "");
    if (_applyBtn) _applyBtn->setEnabled(false);
    // Without a guild the player can still found one while nothing is chosen. With a guild the
    // button keeps the mode and state it had.
    if (!_hasGuild) {
        setCreateMode(CreateMode::Found);
        if (_createBtn) _createBtn->setEnabled(true);
    }
}

// Fills the details and sets both buttons. It relies on _hasGuild and _applied from the last list
// reply, since the tapped row alone cannot tell whether the player belongs or has applied
// elsewhere.
void JoinGroupView::drawGuild(const CropsInfo& guild) {
    GroupBgItemRender::showAsset(_bgIcon, guild.geturl());
    GroupBgItemRender::showAsset(_flagIcon, guild.cropsPlaceNum);
    // Names and words written by players are escaped so that markup characters in them show as
    // plain text. The member text joins current and total, as in "12/30".
    const std::array<std::string, 6> values{
        MarkupText::escape(guild.cropsName),
        std::to_string(guild.cropsLevel),
        nationText(guild.cropsCountry),
        std::to_string(guild.currentPesonCount) + "/" + std::to_string(guild.totalPesonCount),
        MarkupText::escape(guild.cropsHead),
        MarkupText::escape(guild.cropsLeaveWords),
    };
    for (std::size_t i = 0; i < DETAIL_TEXTS.size(); ++i) {
        setChildText(DETAIL_TEXTS[i], values[i]);
    }
    bool createEnabled = true;
    if (guild.isMyCrops) {
        setCreateMode(CreateMode::Quit);
        // The guild's head cannot quit it, so the button shows the quit label but is disabled.
        createEnabled = !isPlayer(guild.cropsHead);
    } else if (_hasGuild) {
        // Another guild's row while the player has one: the quit label stays, disabled, because
        // quitting is offered on the own guild's row only.
        setCreateMode(CreateMode::Quit);
        createEnabled = false;
    } else {
        setCreateMode(CreateMode::Found);
    }
    if (_createBtn) _createBtn->setEnabled(createEnabled);
    bool applyEnabled = true;
    // Three cases: the row applied to offers withdrawing, any other row during a pending
    // application shows that label disabled, and without an application the apply button works
    // only for a player with no guild.
    if (guild.isAreadyApply) {
        setApplyMode(ApplyMode::Withdraw);
    } else if (_applied) {
        setApplyMode(ApplyMode::Withdraw);
        applyEnabled = false;
    } else {
        setApplyMode(ApplyMode::Apply);
        applyEnabled = !_hasGuild;
    }
    if (_applyBtn) _applyBtn->setEnabled(applyEnabled);
}

// Stores the mode together with the label, because the tap handler goes by the stored mode.
// Enabling is left to the caller.
void JoinGroupView::setCreateMode(CreateMode mode) {
    _createMode = mode;
    if (_createBtn) _createBtn->setLabel(Language::getLanguage(mode == CreateMode::Found ? FOUND_LABEL : QUIT_LABEL));
}

void JoinGroupView::setApplyMode(ApplyMode mode) {
    _applyMode = mode;
    if (_applyBtn) _applyBtn->setLabel(Language::getLanguage(mode == ApplyMode::Apply ? APPLY_LABEL : WITHDRAW_LABEL));
}

void JoinGroupView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (_searchBtn && target == _searchBtn->skin().get()) showSearchDialog();
}

void JoinGroupView::showWordsDialog() {
    if (!_wordsDialog) {
        // The dialog belongs to this view, so its callback holds a weak pointer to avoid a cycle
        // and does nothing once the view is gone.
        std::weak_ptr<platform::SharedObject> weak = weak_from_this();
        _wordsDialog = std::make_shared<LeaveMessagePanel>(
            [weak] {
                if (auto self = std::dynamic_pointer_cast<JoinGroupView>(weak.lock())) self->sendApplication();
            },
            Language::getLanguage("2012,11023"), Language::getLanguage("2012,03007"),
            Language::getLanguage("2012,11004"));
    }
    // Already on screen, so a second tap neither adds nor moves it.
    if (_wordsDialog->parent()) return;
    addChild(_wordsDialog);
    sethhCenter(*_wordsDialog);
}

void JoinGroupView::showCreateDialog() {
    if (!_createDialog) _createDialog = std::make_shared<CreateGroupView>();
    if (_createDialog->parent()) return;
    addChild(_createDialog);
    sethhCenter(*_createDialog);
}

void JoinGroupView::showSearchDialog() {
    if (!_searchDialog) {
        std::weak_ptr<platform::SharedObject> weak = weak_from_this();
        _searchDialog = std::make_shared<SearchGroupView>([weak] {
            if (auto self = std::dynamic_pointer_cast<JoinGroupView>(weak.lock())) self->onSearched();
        });
    }
    // Runs before the check below, so a dialog that is already open also gets the current list.
    _searchDialog->showData(_guilds);
    if (_searchDialog->parent()) return;
    addChild(_searchDialog);
    sethhCenter(*_searchDialog);
}

// The columns are the count divided by ROWS, rounded up, and the remainder of the index gives the
// guild's column. With 20 guilds there are 5 columns: index 4 lies in column 4 and so on page 2,
// while index 7 lies in column 2 on page 1.
int JoinGroupView::searchPage(int index, int count) {
    if (count <= 0) return 1;
    const int columns = (count + ROWS - 1) / ROWS;
    return index % columns / COLUMNS + 1;
}

void JoinGroupView::onSearched() {
    // A negative index stands for no match and leads to the message, leaving page and selection
    // alone.
    const int index = _searchDialog ? _searchDialog->getIndex() : -1;
    if (index < 0) {
        SimpleAlertTip::getInstance().showMSG(Language::getLanguage("2012,11041"));
        return;
    }
    _grid->toPage(searchPage(index, static_cast<int>(_guilds.size())));
    // Stored as well, so that the next list reply highlights the found guild again.
    SELECTEDINDEX = index;
    _grid->setSelectedIndex(index);
}

// Called by the words dialog. The guild is the one current at that moment, and its number goes out
// before the words.
void JoinGroupView::sendApplication() {
    if (!_currentGuild || !_wordsDialog) return;
    request(Guild::FAMILY, Guild::APPLY, platform::Value::array({_currentGuild->cropsNumber, _wordsDialog->contentMessage()}));
}

// The list is asked for again because the flags that steer the buttons are worked out only in
// onCropsDatas.
void JoinGroupView::onApplied() { request(Guild::FAMILY, Guild::GUILD_LIST); }

void JoinGroupView::onExited() { request(Guild::FAMILY, Guild::GUILD_LIST); }

void JoinGroupView::onWithdrawn() { request(Guild::FAMILY, Guild::GUILD_LIST); }

void JoinGroupView::onFeaturesChanged() {
    // Only the window that holds this very tab is renewed.
    auto window = std::dynamic_pointer_cast<GuildBaseView>(ViewController::Instance().levelThirdView());
    if (window && window->ownsPage(this)) window->freshTab(0);
}

// Takes down the grid, the buttons and the dialogs made so far before the base view. Dialogs that
// were never opened are still null and are skipped.
void JoinGroupView::destroy() {
    if (_grid) {
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &JoinGroupView::onItemClick);
        _grid->destroy();
    }
    _grid.reset();
    for (auto* button : {&_createBtn, &_applyBtn, &_searchBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (_wordsDialog) _wordsDialog->destroy();
    _wordsDialog.reset();
    if (_searchDialog) _searchDialog->destroy();
    _searchDialog.reset();
    if (_createDialog) _createDialog->destroy();
    _createDialog.reset();
    _guilds.clear();
    _currentGuild.reset();
    _flagIcon.reset();
    _bgIcon.reset();
    BaseView::destroy();
}

}  // namespace kestoria
