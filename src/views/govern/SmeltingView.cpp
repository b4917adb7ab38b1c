/*
 * Runs the smelting tab from the record and the result held by the weave data proxy: requests go
 * to the server, bus events announce news, and the handlers read the proxy again, as the events
 * bring them no data. The picked ore lives in the ore panel and the chosen partners in the partner
 * window; smelt() joins both into one request and then clears them. A result plays the effect
 * clip, whose frame hooks fill its texts and whose end asks for a fresh record. Callbacks given to
 * the bar, the alert and the clip hold the tab's life token and do nothing once it has expired.
 */
#include "views/govern/SmeltingView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/weave/WeaveDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/component/CDBar.h"
#include "views/component/CDSpeedUp.h"
#include "views/component/Countdown.h"
#include "views/component/TextButton.h"
#include "views/govern/SmeltingListInfoPannel.h"
#include "views/govern/SmeltingWorkFaceRender.h"
#include "views/govern/SmeltingWorkerRender.h"
#include "views/govern/TeamListScreenView.h"
#include "views/govern/WorkerSkillView.h"
#include "views/tip/SimpleTxtTip.h"

#include <algorithm>
#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Smelting record fields.
constexpr std::size_t NEXT_LEVEL = 2;
constexpr std::size_t LEVEL = 3;
constexpr std::size_t SUCCESS_BONUS = 4;
constexpr std::size_t CRITICAL_BONUS = 5;
constexpr std::size_t LOCAL_PRICE = 6;
constexpr std::size_t CHANCES_USED = 7;
constexpr std::size_t CHANCES_ALL = 8;
constexpr std::size_t MAY_BUY = 9;
constexpr std::size_t CHANCE_PRICE = 10;
constexpr std::size_t ORES = 14;
constexpr std::size_t FACE_ROWS = 15;
constexpr std::size_t SMELTING_LEVEL = 16;
// Ore row and member row columns.
constexpr std::size_t ORE_CODE = 0;
constexpr std::size_t ORE_LEVEL = 3;
constexpr std::size_t MEMBER_ID = 0;
constexpr std::size_t MEMBER_NAME = 1;
constexpr std::size_t MEMBER_LEVEL = 2;
// Result record positions (the push without its success flag).
constexpr std::size_t GAIN = 0;
constexpr std::size_t EXPERIENCE = 1;
constexpr std::size_t COOLDOWN_1 = 2;
constexpr std::size_t COOLDOWN_2 = 3;
constexpr std::size_t COOLDOWN_3 = 4;
constexpr std::size_t SALE_1 = 5;
constexpr std::size_t SALE_2 = 6;
constexpr std::size_t NOTHING_GAINED = 7;

constexpr std::string_view CHANCES_TEXT = "2012,09049";
constexpr std::string_view CHOOSE_PARTNER = "2012,23098";
constexpr std::string_view BUY_ASK = "2012,23075";
constexpr std::string_view COOLDOWN_TEXT = "2012,13016";
constexpr std::string_view DONE = "2012,25085";
constexpr std::string_view LINE_BREAK = "<br>";

// The smelter's figures: the field, the record field, the text holding it, and whether "%"
// follows the value.
struct Figure {
    std::string_view field;
    std::size_t position;
    std::string_view textId;
    bool percent;
};
constexpr Figure FIGURES[] = {
    {"s_lv", SMELTING_LEVEL, "2012,09045", false},
    {"s_suceess", SUCCESS_BONUS, "2012,09046", true},
    {"s_crit", CRITICAL_BONUS, "2012,09047", true},
    {"s_localPrice", LOCAL_PRICE, "2012,09048", false},
};

// A line of the result: the record position, the text when it is set, and what follows it.
struct ResultLine {
    std::size_t position;
    std::string_view textId;
    std::string_view after;
};
constexpr ResultLine COOLDOWN_LINES[] = {
    {COOLDOWN_1, "2012,09068", LINE_BREAK},
    {COOLDOWN_2, "2012,09069", LINE_BREAK},
    {COOLDOWN_3, "2012,09047", ""},
};
constexpr ResultLine SALE_LINES[] = {
    {SALE_1, "2012,09070", LINE_BREAK},
    {SALE_2, "2012,09071", ""},
};

// Looked up anew on each call, so a handler works with the record the proxy holds at that moment.
const Value& record() { return ModelLocator::Instance().weaveDataProxy().skillData; }


// Only a tap whose target is the button's own skin counts. A null button never matches, which is
// what lets smelt() and buyChance() use their buttons without a null test.
bool isTapOn(const TextButton* button, const platform::DisplayObject* target) {
    return button && target == button->skin().get();
}

// The set lines, joined in order; the third cooldown line's text takes an empty value.
template <std::size_t N>
std::string linesOf(const Value& result, const ResultLine (&lines)[N]) {
    std::string out;
    for (const ResultLine& line : lines) {
        // A break belongs to the line before it. With the first and third cooldown positions set,
        // the text is the first line, "<br>" and the third line; the unset second one adds neither
        // text nor break.
        if (!FieldReader::isTruthy(result[line.position])) continue;
        out += Language::getLanguage(line.textId, {""});
        out += line.after;
    }
    return out;
}

}  // namespace

// The constructor subscribes to each of these in turn. The count in the type has to match the
// rows, because a larger one would leave entries with a null handler.
const std::array<SmeltingView::BusListener, 8> SmeltingView::BUS_LISTENERS{{
    {GameDefine::EVENT_GET_WEAVE_DATA, &SmeltingView::onRecord},
    {GameDefine::EVENT_SMELT_REFRESH_SMELT_NUMBER, &SmeltingView::onChances},
    {GameDefine::EVENT_CD_UPDATE, &SmeltingView::onCooldown},
    {GameDefine::EVENT_SMELT_MAKE_SUCCESS, &SmeltingView::onResult},
    {GameDefine::EVENT_SMELT_ORE_NOW, &SmeltingView::onOreNow},
    {GameDefine::EVENT_SMELT_RUBY_NOT_ENOUGH, &SmeltingView::onRubyNotEnough},
    {GameDefine::EVENT_SMELT_REFRESH_ORE_DATA, &SmeltingView::onClearChoice},
    {GameDefine::EVENT_SMELT_CD_CLEAR, &SmeltingView::onAlertConfirmed},
}};

SmeltingView::SmeltingView() {
    setView(SKIN);
    _buyBtn = TextButton::labelled(dis<platform::Sprite>("bugBtn"), "2012,09019");
    _createBtn = TextButton::labelled(dis<platform::Sprite>("createBtnBtn"), "2012,23099");
    // Both wait for data: buying for a record that allows it, smelting for an ore to be picked.
    for (auto* b : {_buyBtn.get(), _createBtn.get()}) {
        if (b) b->setEnabled(false);
    }
    // The skin counts its buttons from 1, so slot 0 is eventBtn1 and slot 1 is eventBtn2.
    for (std::size_t i = 0; i < _eventBtns.size(); ++i) {
        _eventBtns[i] = TextButton::labelled(dis<platform::Sprite>("eventBtn" + std::to_string(i + 1)), CHOOSE_PARTNER);
    }
    if (auto seat = dis<platform::Sprite>("worker1")) {
        _worker = std::make_unique<SmeltingWorkerRender>(std::move(seat));
        _worker->clear();
    }
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        if (auto seat = dis<platform::Sprite>("workerFace" + std::to_string(i + 1))) {
            _faces[i] = std::make_unique<SmeltingWorkFaceRender>(std::move(seat));
            _faces[i]->clear();
        }
    }
    if (auto panel = dis<platform::Sprite>("list_info_mc")) {
        _listInfo = std::make_unique<SmeltingListInfoPannel>(std::move(panel));
        // The panel asks for the partners through this call instead of being told of each change.
        // It captures the tab without a life token because the tab owns the panel, which therefore
        // cannot outlive it.
        _listInfo->setSlotSource([this] { return slots(); });
    }

    // The bar joins the tab with its first cooldown: before it is filled it is laid out from its
    // origin to the right, past the tab, which would make the window off-centre.
    _cdBar = std::make_unique<CDBar>();
    _cdBar->skin()->setX(BAR_X);
    _cdBar->skin()->setY(BAR_Y);

    // Done last, so the parts the handlers use are in place before an event can reach them.
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

SmeltingView::~SmeltingView() = default;

void SmeltingView::callData() {
    request(Govern::FAMILY, Govern::SMELTING_DATA);
    request(Govern::FAMILY, Govern::MEMBERS);
}

// A record counts as present once its ore field reads as an array.
bool SmeltingView::hasRecord() const { return FieldReader::table(record()[ORES]).isArray(); }

Value SmeltingView::oresUpTo(std::int32_t level) const {
    Value out = Value::array();
    const Value ores = FieldReader::table(record()[ORES]);
    for (std::size_t i = 0; i < ores.size(); ++i) {
        // The bound is inclusive: at level 5 an ore that requires 5 is listed and one that
        // requires 6 is not.
        if (FieldReader::toWhole(ores[i][ORE_LEVEL]) <= level) out.push(ores[i]);
    }
    return out;
}

// Reads the choice without making the partner window, since building that window sends a request.
// Until it exists the choice is an empty array.
Value SmeltingView::slots() const { return _teamList ? _teamList->currSelecteData : Value::array(); }

void SmeltingView::onRecord() {
    if (!dis() || !_listInfo) return;
    const Value& r = record();
    for (const Figure& f : FIGURES) {
        std::string value = FieldReader::toText(r[f.position]);
        // A success bonus of 12 is put into its text as "12%", while the level and the local price
        // go in bare.
        if (f.percent) value += "%";
        Language::setTxtByLanID(dis<platform::TextField>(f.field).get(), f.textId, {value});
    }
    onChances();
    _listInfo->resetMode();
    if (_buyBtn) _buyBtn->setEnabled(FieldReader::isTruthy(r[MAY_BUY]));
    if (_worker) {
        // The worker seat takes a row in its own column order, so the record's fields are
        // rearranged here, with the level in both column 1 and column 3.
        _worker->setData(Value::array({r[NEXT_LEVEL], r[LEVEL], "", r[LEVEL]}));
        _worker->showData();
    }
    const Value faces = FieldReader::table(r[FACE_ROWS]);
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        if (!_faces[i]) continue;
        // Seats beyond the rows are given a null value instead of keeping the row of an earlier
        // record: with 5 faces, seats 0 to 4 get rows and seats 5 to 11 get null.
        _faces[i]->setData(i < faces.size() ? faces[i] : Value());
        _faces[i]->showData();
    }
    // Only the smelter's own level counts here; onPartnersLeave() lists the ores again with the
    // partners' levels taken in.
    _listInfo->showData(oresUpTo(FieldReader::toWhole(r[SMELTING_LEVEL])), Value(), r);
    if (auto* app = GameApp::Instance()) {
        // The cooldown is asked for separately, and the bar changes only when EVENT_CD_UPDATE
        // calls onCooldown().
        app->commandController().SendCommand(Player::FAMILY, Player::COOLDOWNS, Value::array());
    }
    if (_createBtn) _createBtn->setEnabled(false);
}

// Kept apart from onRecord() so that a change of the chances rewrites this text alone. With 3 used
// out of 10 the text receives "3/10".
void SmeltingView::onChances() {
    if (!dis()) return;
    const Value& r = record();
    Language::setTxtByLanID(dis<platform::TextField>("s_chance").get(), CHANCES_TEXT,
                            {FieldReader::toText(r[CHANCES_USED]) + "/" + FieldReader::toText(r[CHANCES_ALL])});
}

void SmeltingView::onCooldown() {
    if (!_cdBar) return;
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    const double seconds = Countdown::secondsUntil(player.CD_Smelting);
    CDBarParas bar = CDBar::createParasObject();
    // With less than a second left the bar is updated with the default parameters, without the
    // label, time and button set here. Otherwise whole seconds are passed, so 59.8 becomes 59.
    if (seconds >= 1) {
        bar.label = Language::getLanguage(COOLDOWN_TEXT);
        bar.timer = std::trunc(seconds);
        bar.isAdd = player.CD_Smelting_IsAdd;
        bar.isShowBtn = true;
        bar.btnCallBack = [this, alive = lifeToken()](const CDBarParas&) {
            // The seconds are read from the bar when its button is pressed, because the figure
            // computed above is out of date by then.
            if (!alive.expired() && _cdBar) CDSpeedUp::ask(CDSpeedUp::SMELTING, _cdBar->secondsLeft());
        };
    }
    _cdBar->updata(bar);
    // Only the first update adds the bar; later ones find it already on a parent.
    if (!_cdBar->skin()->parent()) addChild(_cdBar->skin());
}

void SmeltingView::onOreNow() {
    if (_createBtn) _createBtn->setEnabled(true);
}

void SmeltingView::onAlertConfirmed() { onOreNow(); }

void SmeltingView::onRubyNotEnough() {
    // Raises the record event locally, so onRecord() redraws the tab from the record already held,
    // without a new request for it. The order matters: onRecord() disables the smelt button, and
    // the call after it enables the button again.
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(GameDefine::EVENT_GET_WEAVE_DATA));
    onOreNow();
}

void SmeltingView::onClearChoice() { clearChoice(); }

void SmeltingView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (isTapOn(_createBtn.get(), target)) {
        smelt();
    } else if (isTapOn(_buyBtn.get(), target)) {
        buyChance();
    } else if (_worker && target == _worker->skin().get()) {
        openSkills();
    } else {
        for (std::size_t i = 0; i < _eventBtns.size(); ++i) {
            if (isTapOn(_eventBtns[i].get(), target)) openPartners(static_cast<int>(i));
        }
    }
}

void SmeltingView::smelt() {
    // onClick() matches a tap by its target alone, so the enabled state has to be checked here.
    // The ore must be a row because its code is read below.
    if (!_createBtn->enabled() || !_listInfo || !_listInfo->data().isArray()) return;
    // Disabled before the request goes out, so a second tap stops at the check above until an
    // event enables the button again.
    _createBtn->setEnabled(false);
    const Value ore = _listInfo->data();
    // The request holds the ore's code, the mode and one entry for each partner slot. In deluxe
    // mode with member 17 in the first slot and the second one empty, it is the code, 2, 17 and
    // "".
    Value fields = Value::array({ore[ORE_CODE], _listInfo->mode()});
    const Value chosen = slots();
    for (std::size_t i = 0; i < 2; ++i) {
        fields.push(TeamListScreenView::isFilled(chosen[i]) ? chosen[i][MEMBER_ID] : Value(""));
    }
    request(Govern::FAMILY, Govern::SMELT, fields);
    // Comes after the fields are built, because it empties the ore and the slots they are read
    // from.
    clearChoice();
}

void SmeltingView::clearChoice() {
    TeamListScreenView& partners = teamListScreen();
    // Two empty strings rather than an empty array, so both slots keep a position. Going through
    // teamListScreen() means the window is made here if it does not exist yet.
    partners.currSelecteData = Value::array({"", ""});
    resetPartnerLabels();
    // A null row makes the panel drop its picked ore, so the next smelt needs a new pick.
    if (_listInfo) _listInfo->setData(Value());
}

void SmeltingView::resetPartnerLabels() {
    for (auto& b : _eventBtns) {
        if (b) b->setLabel(Language::getLanguage(CHOOSE_PARTNER));
    }
}

void SmeltingView::buyChance() {
    if (!_buyBtn->enabled()) return;
    // Nothing is bought until the player confirms the price. The alert can still be open when the
    // tab is gone, so its callback captures only the life token, which is all the request needs.
    AlertController::show(Language::getLanguage(BUY_ASK, {FieldReader::toText(record()[CHANCE_PRICE])}), {},
                          AlertController::YES | AlertController::NO, [alive = lifeToken()] {
                              if (!alive.expired()) request(Govern::FAMILY, Govern::BUY_CHANCE);
                          });
}

void SmeltingView::openSkills() {
    // This call is what fills _skillView, so it has to come before addChild().
    WorkerSkillView& skills = smeltSkillScreen();
    addChild(_skillView);
    skills.show();
}

void SmeltingView::openPartners(int slot) {
    TeamListScreenView& partners = teamListScreen();
    addChild(_teamList);
    // Both partner buttons share one window; index receives the slot whose button was tapped, 0 or
    // 1.
    partners.index = slot;
}

WorkerSkillView& SmeltingView::smeltSkillScreen() {
    if (!_skillView) {
        _skillView = std::make_shared<WorkerSkillView>();
        _skillView->setX(SKILL_X);
        _skillView->setY(SKILL_Y);
    }
    return *_skillView;
}

TeamListScreenView& SmeltingView::teamListScreen() {
    if (!_teamList) {
        _teamList = std::make_shared<TeamListScreenView>();
        _teamList->setX(PARTNERS_X);
        _teamList->setY(PARTNERS_Y);
        // Leaving the stage is the tab's cue to read the choice, however the window was closed. It
        // is registered once, as the window is made once and kept; destroy() removes it again.
        _teamList->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &SmeltingView::onPartnersLeave, false, 0,
                                    true);
    }
    return *_teamList;
}

// The partner window left the display: the filled slots are labelled, the rates and the ores
// follow them. Before any record there is no level to list ores by, and no ore to rate.
void SmeltingView::onPartnersLeave(platform::Event& event) {
    // Acts only on the removal of the window itself, not on an event that another object raised.
    if (!_teamList || event.target() != _teamList.get()) return;
    const Value chosen = slots();
    std::int32_t level = FieldReader::toWhole(record()[SMELTING_LEVEL]);
    for (std::size_t i = 0; i < 2; ++i) {
        const Value member = chosen[i];
        if (!TeamListScreenView::isFilled(member)) continue;
        if (_eventBtns[i]) {
            // The label is markup because of its line break, so the name is escaped; otherwise a
            // "<" in it would be read as the start of a tag. A member Ann of level 6 gives
            // "Ann<br> Lv.6".
            _eventBtns[i]->setLabel(MarkupText::escape(FieldReader::toText(member[MEMBER_NAME])) +
                                    std::string(LINE_BREAK) + " Lv." + FieldReader::toText(member[MEMBER_LEVEL]));
        }
        // The highest level among the smelter and the filled slots decides: with an own level of 4
        // and partners of 6 and 3, ores up to 6 are listed.
        level = std::max(level, FieldReader::toWhole(member[MEMBER_LEVEL]));
    }
    if (!_listInfo) return;
    _listInfo->refreshInfo(chosen);
    _listInfo->showData(hasRecord() ? oresUpTo(level) : Value::array(), Value(), record());
}

// The clip and its hooks are made once and reused for each result. If the asset cannot be made,
// null is returned and the next call tries again.
std::shared_ptr<platform::MovieClip> SmeltingView::effectSmelting() {
    if (_effect) return _effect;
    _effect = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(EFFECT));
    if (!_effect) return nullptr;
    // Stopped at once, so it does not run before playResult() starts it.
    _effect->stop();
    const auto alive = lifeToken();
    for (const int frame : {EXPERIENCE_FRAME, COOLDOWN_FRAME, SALE_FRAME, GAIN_FRAME}) {
        // Each hook carries its own frame number, by which fillLine() chooses the text to fill.
        _effect->setFrameHook(frame, [this, alive, frame] {
            if (!alive.expired()) fillLine(frame);
        });
    }
    _effect->setFrameHook(_effect->totalFrames(), [this, alive] {
        if (!alive.expired()) endEffect();
    });
    return _effect;
}

std::shared_ptr<platform::MovieClip> SmeltingView::playingEffect() const {
    // The clip is kept after it has played, so its presence alone does not mean it is showing;
    // being a child of the tab does.
    return _effect && _effect->parent() == this ? _effect : nullptr;
}

void SmeltingView::playResult(std::function<void()> atEnd) {
    const auto clip = effectSmelting();
    if (!clip) return;
    // Starting again during a play replaces the waiting callback, so the earlier one is not run.
    _effectEnd = std::move(atEnd);
    clip->setX(0);
    clip->setY(0);
    addChild(clip);
    // The start at frame 2 lies before the first text frame, 3, so a replay passes all four text
    // frames again and refills each line.
    clip->gotoAndPlay(EFFECT_FIRST_FRAME);
}

// From the result record held when the frame is reached.
void SmeltingView::fillLine(int frame) {
    if (!_effect) return;
    const Value& result = ModelLocator::Instance().weaveDataProxy().weaveGainData;
    const auto field = [this](std::string_view name) {
        return std::dynamic_pointer_cast<platform::TextField>(_effect->getChildByName(name));
    };
    switch (frame) {
        case EXPERIENCE_FRAME:
            setText(field("evtGainTxt1").get(),
                    FieldReader::isTruthy(result[EXPERIENCE]) ? Language::getLanguage("2012,09067") : "");
            break;
        case COOLDOWN_FRAME: setText(field("evtGainTxt2").get(), linesOf(result, COOLDOWN_LINES)); break;
        case SALE_FRAME: setText(field("evtGainTxt3").get(), linesOf(result, SALE_LINES)); break;
        case GAIN_FRAME:
            // The flag for no gain takes precedence over the amount: when it is set, the gain at
            // position 0 is not shown.
            setText(field("gainTxt").get(), FieldReader::isTruthy(result[NOTHING_GAINED])
                                                ? Language::getLanguage("2012,09066")
                                                : Language::getLanguage("2012,09065", {FieldReader::toText(result[GAIN])}));
            break;
        default: break;
    }
}

void SmeltingView::endEffect() {
    if (!_effect) return;
    _effect->stop();
    ObjectUtils::removeSelf(_effect.get());
    // Moved out of the member before it runs, so a callback that starts another play can store a
    // new end without replacing the function being executed.
    if (auto then = std::move(_effectEnd)) then();
}

void SmeltingView::onResult() {
    if (!dis()) return;
    if (_createBtn) _createBtn->setEnabled(true);
    // The rest waits for the end of the clip, which keeps the old figures on the tab while the
    // gains are shown.
    playResult([this, alive = lifeToken()] {
        if (!alive.expired()) endResult();
    });
}

void SmeltingView::endResult() {
    SimpleTxtTip::getInstance().showMSG(Language::getLanguage(DONE));
    // The answer brings the new level, chances and ores, which onRecord() then draws.
    request(Govern::FAMILY, Govern::SMELTING_DATA);
    resetPartnerLabels();
    if (_createBtn) _createBtn->setEnabled(false);
}

void SmeltingView::destroy() {
    if (_effect) {
        // These are the frames hooked in effectSmelting(), its last frame included; a frame hooked
        // there has to be cleared here too.
        for (const int frame : {EXPERIENCE_FRAME, COOLDOWN_FRAME, SALE_FRAME, GAIN_FRAME, _effect->totalFrames()}) {
            _effect->clearFrameHook(frame);
        }
        _effect->stop();
        ObjectUtils::removeSelf(_effect.get());
    }
    _effect.reset();
    _effectEnd = nullptr;
    if (_teamList) {
        // Removed before the window is destroyed, so its leaving the stage does not run
        // onPartnersLeave() on a tab that is being taken down.
        _teamList->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &SmeltingView::onPartnersLeave);
        _teamList->destroy();
    }
    _teamList.reset();
    if (_skillView) _skillView->destroy();
    _skillView.reset();
    if (_listInfo) _listInfo->destroy();
    _listInfo.reset();
    if (_worker) _worker->destroy();
    _worker.reset();
    for (auto& f : _faces) {
        if (f) f->destroy();
        f.reset();
    }
    // The list holds addresses, so the loop resets the members themselves and not copies, which a
    // unique_ptr would not allow anyway.
    for (auto* b : {&_createBtn, &_buyBtn, &_eventBtns[0], &_eventBtns[1]}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (_cdBar) _cdBar->destroy();
    _cdBar.reset();
    // The base goes last, after the parts that were built on its skin have been given up.
    BaseView::destroy();
}

}  // namespace kestoria
