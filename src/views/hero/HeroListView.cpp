/*
 * Keeps a carousel of hero cards in step with the model's hero list and tells listeners which hero
 * is selected. A list event makes onHeroList copy the records and select the saved index again;
 * the carousel's CHANGE then runs onSelect, which stores hero and index, raises ITEM_CLICK and
 * redraws the names. heroData_ and the cards are filled in the same order, so one index fits both.
 */
#include "views/hero/HeroListView.h"

#include "Global.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/ItemClickEvent.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/controls/Carousel.h"
#include "platform/controls/DataProvider.h"
#include "platform/core/SingletonSlot.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/hero/HeroInfoItemRender.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr double NAME_WIDTH = 120;
constexpr double NAME_HEIGHT = 29;
constexpr double NAME_Y = 32;
// The columns stand NAME_WIDTH apart, 12 + 120 = 132 and 132 + 120 = 252, so the three fields
// touch without overlapping.
constexpr std::array<double, 3> NAME_X{12, 132, 252};
constexpr double NAME_SIZE = 16;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr double CARD_GAP = 10;
constexpr int SLIDE_MS = 500;

}  // namespace

int HeroListView::selectedIndex = 0;
int HeroListView::oldSelectedIndex = 0;

const std::shared_ptr<HeroListView>& HeroListView::instance() {
    static platform::SingletonSlot<std::shared_ptr<HeroListView>> slot;
    const auto& s = slot.get(
        [] {
            // The slot holds a shared pointer and not the view itself, because the tabs keep
            // shared pointers to the carousel and add it as a child.
            auto made = std::make_unique<std::shared_ptr<HeroListView>>(std::make_shared<HeroListView>());
            (*made)->setName("heroCarousel");
            return made;
        },
        [](const std::shared_ptr<HeroListView>&) {
            // The indices are statics and would not go away with the carousel, so this function
            // puts them back to their starting value.
            selectedIndex = 0;
            oldSelectedIndex = 0;
        });
    // Outside the maker, so it runs on each call. Code that reacts to a selection must use a kept
    // pointer: calling this there would bring a new list, a new selection and the next call,
    // without end.
    request(Hero::FAMILY, Hero::FULL_HERO_LIST, platform::Value::array());
    return s;
}

HeroListView::HeroListView() : list_(std::make_shared<platform::Carousel>()) {
    list_->setName("heroList");
    list_->setX(LIST_X);
    list_->setY(LIST_Y);
    list_->setSize(LIST_WIDTH, LIST_HEIGHT);
    list_->setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
    list_->setCellRenderer([] { return std::make_shared<HeroInfoItemRender>(); });
    list_->setGap(CARD_GAP);
    list_->setSlide(SLIDE_MS, platform::Ease::quadOut);
    list_->setSelectable(false);
    // The selection made again in onHeroList is set by code, and it too has to raise CHANGE so
    // that onSelect runs after a refresh.
    list_->setReportsCodeSelection(true);
    // A card is a whole skin: only the one on show (and those a slide passes) has one.
    list_->setCellsForShownOnly(true);
    addChild(list_);

    static constexpr std::array<std::string_view, 3> NAMES{"preNameTxt", "nameTxt", "nextNameTxt"};
    for (std::size_t i = 0; i < names_.size(); ++i) {
        auto field = std::make_shared<platform::TextField>();
        field->setName(std::string(NAMES[i]));
        field->setX(NAME_X[i]);
        field->setY(NAME_Y);
        field->setWidth(NAME_WIDTH);
        field->setHeight(NAME_HEIGHT);
        field->setSelectable(false);
        platform::TextFormat format;
        format.font = Global::DefaultFont();
        format.size = NAME_SIZE;
        format.align = platform::TextFormatAlign::Center;
        // Index 1 is the middle field, the current hero's; its neighbours are white.
        format.color = i == 1 ? CURRENT_NAME_COLOR : WHITE;
        field->setDefaultTextFormat(format);
        addChild(field);
        names_[i] = std::move(field);
    }

    // The carousel is this view's own child: a strong listener would keep the view alive.
    list_->addEventListener(platform::Event::CHANGE, this, &HeroListView::onSelect, false, 0, true);
    listen(GameDefine::IOS_EVENT_GET_HERO_LIST, &HeroListView::onHeroList);
    listen(GameDefine::EVENT_UNDEPLOY_HERO, &HeroListView::onUndeployHero);
    listen(GameDefine::EVENT_RETRAIN_HERO, &HeroListView::onRetrainHero);
}

HeroListView::~HeroListView() = default;

void HeroListView::callData() { request(Hero::FAMILY, Hero::FULL_HERO_LIST, platform::Value::array()); }

void HeroListView::onHeroList() {
    // The view's own copy of the pointers: the indices go on fitting the cards if the model's list
    // changes before the next event.
    heroData_ = ModelLocator::Instance().trainProxy().heros;
    // Saved before the new data goes in: a CHANGE raised on the way would overwrite selectedIndex
    // and lose the position.
    oldSelectedIndex = selectedIndex;
    std::vector<platform::ListItem> cards;
    cards.reserve(heroData_.size());
    for (const auto& hero : heroData_) cards.emplace_back(hero);
    list_->setDataProvider(std::make_shared<platform::DataProvider>(std::move(cards)));
    // With index 4 saved and three heroes left, min(4, 2) selects card 2. An empty list gives -1,
    // which onSelect ignores.
    if (oldSelectedIndex >= 0) list_->setSelectedIndex(std::min(oldSelectedIndex, static_cast<int>(heroData_.size()) - 1));
}

void HeroListView::onSelect() {
    const int index = list_->selectedIndex();
    if (index < 0 || index >= static_cast<int>(heroData_.size())) return;
    // Hero and index are stored before the event goes out, because listeners read them during the
    // dispatch: a tab's callData takes the hero from currentHeroInfo().
    currentHeroInfo_ = heroData_[static_cast<std::size_t>(index)];
    selectedIndex = index;
    dispatchEvent(ItemClickEvent(ItemClickEvent::ITEM_CLICK, platform::ListItem(currentHeroInfo_), index));
    drawNames();
}

void HeroListView::drawNames() {
    const int index = selectedIndex;
    const auto nameAt = [&](int i) {
        // Past either end there is no neighbour: at index 0 the previous name is asked for at -1
        // and comes out empty, which clears the field.
        return i >= 0 && i < static_cast<int>(heroData_.size())
                   ? HeroInfoItemRender::shownName(heroData_[static_cast<std::size_t>(i)]->Name)
                   : std::string();
    };
    // Names are the player's: plain text.
    names_[0]->setText(nameAt(index - 1));
    names_[1]->setText(currentHeroInfo_ ? HeroInfoItemRender::shownName(currentHeroInfo_->Name) : std::string());
    names_[2]->setText(nameAt(index + 1));
}

void HeroListView::onUndeployHero() {
    SimpleAlertTip::showMsg(Language::getLanguage("2012,08016"));
    // Nothing is removed here: the dismissed hero's card stays until the new list reaches
    // onHeroList.
    request(Hero::FAMILY, Hero::FULL_HERO_LIST, platform::Value::array());
}

// The cards are redrawn from the list this brings, not from the event itself.
void HeroListView::onRetrainHero() { request(Hero::FAMILY, Hero::FULL_HERO_LIST, platform::Value::array()); }

}  // namespace kestoria
