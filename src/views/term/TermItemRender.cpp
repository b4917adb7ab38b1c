/*
 * Turns one team record into a row of the browse list. showData() takes the record from _data and
 * hands the markup built by labelOf() to the inherited label, while a row without a record goes to
 * clear(). The Enter button is made once in init() and lives until destroy().
 */
#include "views/term/TermItemRender.h"

#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "models/term/NPCTermVO.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"

namespace kestoria {

namespace {

constexpr std::string_view ENTER_LABEL = "2012,01018";
constexpr std::string_view MIN_LEVEL = "2012,23054";
constexpr std::string_view MEMBERS = "2012,23050";

}  // namespace

// The qualified call names this class's init() outright, since virtual dispatch in a constructor
// would not reach a further derived class.
TermItemRender::TermItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    TermItemRender::init();
}

TermItemRender::~TermItemRender() = default;

void TermItemRender::init() { enterBtn_ = TextButton::labelled(childOf<platform::Sprite>("enterBtn"), ENTER_LABEL); }

std::string TermItemRender::labelOf(const NPCTermVO& team) {
    std::string limit;
    if (team.nation() >= 0) {
        // The test for a negative nation must come before this cast, which would turn -1 into a
        // huge index.
        const auto faction = static_cast<std::size_t>(team.nation());
        if (faction < SystermProxy::nations.size()) limit = Language::getLanguage(SystermProxy::nations[faction]);
        limit += ",";
    } else if (!team.group().empty()) {
        limit = MarkupText::escape(team.group());
    }
    // Names are escaped because the result is read as markup. With 3 of 10 members the last line
    // ends in "3/10".
    return ColorProtocol::getColorHtml(MarkupText::escape(team.name()), NAME_COLOR) + "<br>" +
           ColorProtocol::getColorHtml(limit + Language::getLanguage(MIN_LEVEL), CAPTION_COLOR) +
           ColorProtocol::getColorHtml(std::to_string(team.levelLimit()), VALUE_COLOR) + "<br>" +
           ColorProtocol::getColorHtml(Language::getLanguage(MEMBERS), CAPTION_COLOR) +
           ColorProtocol::getColorHtml(std::to_string(team.currNum()) + "/" + std::to_string(team.maxNum()), VALUE_COLOR);
}

void TermItemRender::showData() {
    const auto team = _data.record<NPCTermVO>();
    if (!team) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    setLabel(labelOf(*team));
}

void TermItemRender::destroy() {
    if (enterBtn_) enterBtn_->destroy();
    enterBtn_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
