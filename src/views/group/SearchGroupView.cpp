/*
 * Checks a typed name, looks it up in the list of guilds held here and leaves its position in
 * _index for the callback to fetch through getIndex. showData therefore has to supply a list
 * before a search can find anything. A refused name ends the search before _index is touched.
 */
#include "views/group/SearchGroupView.h"

#include "platform/core/Utf16.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/StringUtils.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/group/CropsInfo.h"

namespace kestoria {

namespace {

constexpr std::string_view EMPTY_NAME = "2012,23006";
constexpr std::string_view BAD_NAME = "2012,23007";

// Judges one UTF-16 unit at a time, so a character outside the basic plane fails on its surrogate
// halves.
bool isNameUnit(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'_' || (unit >= 0x4E00 && unit <= 0x9FA5);
}

void alert(std::string_view id) { AlertController::show(Language::getLanguage(id)); }

}  // namespace

SearchGroupView::SearchGroupView(std::function<void()> onSearch) : _onSearch(std::move(onSearch)) {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("StitleTxt").get(), "2012,11038");
    Language::setTxtByLanID(dis<platform::TextField>("SintroTxt").get(), "2012,11042");
    _inputTxt = dis<platform::TextField>("inputTxt");
    if (_inputTxt) {
        _inputTxt->setType(platform::TextFieldType::Input);
        _inputTxt->setMaxChars(INPUT_LIMIT);
    }
    _searchBtn = TextButton::labelled(dis<platform::Sprite>("searchBtn"), "2012,11040");
}

SearchGroupView::~SearchGroupView() = default;

void SearchGroupView::showData(const std::vector<std::shared_ptr<CropsInfo>>& guilds) {
    if (!guilds.empty()) _guilds = guilds;
}

bool SearchGroupView::isGuildName(std::string_view name) {
    const std::u16string units = platform::utf16::fromUtf8(name);
    if (units.empty() || units.size() > static_cast<std::size_t>(NAME_WIDTH)) return false;
    for (const char16_t unit : units) {
        if (!isNameUnit(unit)) return false;
    }
    return true;
}

void SearchGroupView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const auto closeBtn = dis<platform::DisplayObject>("closeBtn");
    if (closeBtn && target == closeBtn.get()) {
        hide();
    } else if (_searchBtn && target == _searchBtn->skin().get()) {
        search();
    }
}

void SearchGroupView::search() {
    const std::string name = _inputTxt ? _inputTxt->text() : std::string();
    // An empty name would also fail isGuildName, so it is tested first to get its own alert.
    if (name.empty()) return alert(EMPTY_NAME);
    // The name must keep within NAME_WIDTH twice: in UTF-16 units inside isGuildName, and by the
    // measure of getStringLength.
    if (!isGuildName(name) || StringUtils::getStringLength(name) > NAME_WIDTH) return alert(BAD_NAME);
    // Reset first, so that a miss does not leave the position of an earlier hit.
    _index = -1;
    for (std::size_t i = 0; i < _guilds.size(); ++i) {
        if (_guilds[i]->cropsName == name) {
            _index = static_cast<int>(i);
            break;
        }
    }
    // Runs after a miss too, so the callback must expect -1. The dialog is still on the screen at
    // this point and closes afterwards.
    if (_onSearch) _onSearch();
    hide();
}

void SearchGroupView::destroy() {
    if (_searchBtn) _searchBtn->destroy();
    _searchBtn.reset();
    _inputTxt.reset();
    _guilds.clear();
    _onSearch = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
