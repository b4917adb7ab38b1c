/*
 * Draws one row of god data into the clips and texts of a seat. showData() chooses the pictures by
 * the unlock flag and leaves the texts to drawTexts(), which also runs by itself when the refresh
 * event arrives. The accessors read the same row and give empty values while there is none. The
 * background clip stays stopped and hidden from init() until play(), and clear() puts it back into
 * that state.
 */
#include "views/worship/GodItemRender.h"

#include "classes/GameDefine.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

#include <string>

namespace kestoria {

namespace {

using R = FieldReader;
using platform::Value;

// Cells of a god row.
constexpr std::size_t ID = 0;
constexpr std::size_t UNLOCKED = 1;
constexpr std::size_t CONDITION = 2;
constexpr std::size_t PRICE = 3;
constexpr std::size_t AWARD = 4;

}  // namespace

std::int32_t GodItemRender::bitNum = 0;

GodItemRender::GodItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // While the base class is being constructed, a virtual call cannot reach this override, so the
    // seat looks up its own clips here.
    GodItemRender::init();
}

// Defined here because the header only declares IconSeat, and the unique_ptr members need the
// complete type to delete it.
GodItemRender::~GodItemRender() = default;

void GodItemRender::init() {
    iconMc_ = IconSeat::on(childOf<platform::Sprite>("iconMc"));
    smallIcon_ = IconSeat::on(childOf<platform::Sprite>("smallIcon"));
    bgMc_ = childOf<platform::MovieClip>("bgMc");
    if (bgMc_) {
        bgMc_->gotoAndStop(1);
        bgMc_->setVisible(false);
    }
    // The lock is the starting picture, so a seat looks locked before its first row.
    if (iconMc_) iconMc_->addDis(ObjectUtils::GetInstanceByClassName(LOCK_SKIN));
}

std::optional<std::int32_t> GodItemRender::godId() const {
    if (_data.isNull()) return std::nullopt;
    return R::toWhole(_data.value()[ID]);
}

bool GodItemRender::unlocked() const { return !_data.isNull() && R::isTruthy(_data.value()[UNLOCKED]); }

Value GodItemRender::price() const { return _data.isNull() ? Value() : _data.value()[PRICE]; }

void GodItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    // Registered before the unlock test, so that a locked seat follows the refresh event too.
    listen(GameDefine::EVENT_REFRESH_WORSHIP_DATA, &GodItemRender::drawTexts);
    const Value& row = _data.value();
    if (!unlocked()) {
        if (iconMc_) iconMc_->addDis(ObjectUtils::GetInstanceByClassName(LOCK_SKIN));
        drawTexts();
        return;
    }
    // Only unlocked rows write the shared number. Drawn in order with gods 1 to 3 unlocked, the
    // seats leave it at 3, and WorshipView::askAll() takes it as the number of seats to animate.
    bitNum = R::toWhole(row[ID]);
    const auto god = R::index(row[ID], 1, GODS);
    const std::string number = god ? std::to_string(*god) : std::string();
    if (iconMc_) {
        iconMc_->addDis(ObjectUtils::GetInstanceByClassName(god ? std::string(GOD_PREFIX) + number
                                                                : std::string(ObjectUtils::ERROR_CLASS)));
    }
    // Id 3 gives the text id "2012,29003", just as it gives the picture "god_03".
    setText(childOf<platform::TextField>("god_name").get(), god ? Language::getLanguage("2012,2900" + number) : "");
    drawTexts();
    if (smallIcon_) smallIcon_->addDis(ObjectUtils::GetInstanceByClassName(INFO_SKIN));
}

void GodItemRender::drawTexts() {
    if (_data.isNull() || !skin()) return;
    const Value& row = _data.value();
    auto unlockTxt = childOf<platform::TextField>("unlockTxt");
    auto rubyTxt = childOf<platform::TextField>("rubyTxt");
    auto awardTxt = childOf<platform::TextField>("awardTxt");
    Language::setTxtByLanID(unlockTxt.get(), "2012,29000", {row[CONDITION]});
    Language::setTxtByLanID(rubyTxt.get(), "2012,17006", {row[PRICE]});
    setText(awardTxt.get(), R::toText(row[AWARD]));
    // The three texts are filled first, then those that do not fit the state are blanked: the
    // condition of an unlocked god, the price and award of a locked one.
    if (unlocked()) {
        setText(unlockTxt.get(), "");
    } else {
        setText(rubyTxt.get(), "");
        setText(awardTxt.get(), "");
    }
}

void GodItemRender::play() {
    if (!bgMc_) return;
    bgMc_->setVisible(true);
    bgMc_->gotoAndPlay(2);
}

void GodItemRender::clear() {
    if (smallIcon_) smallIcon_->addDis(nullptr);
    if (bgMc_) {
        bgMc_->gotoAndStop(1);
        bgMc_->setVisible(false);
    }
    ItemRender::clear();
}

void GodItemRender::destroy() {
    if (iconMc_) iconMc_->destroy();
    if (smallIcon_) smallIcon_->destroy();
    iconMc_.reset();
    smallIcon_.reset();
    bgMc_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
