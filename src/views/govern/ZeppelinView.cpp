/*
 * Runs the zeppelin trade tab from one server record kept in the collection model. callData asks
 * for it, and the news event brings onRecord, which redraws the texts, the seats and the buttons;
 * until then _hasRecord holds back picking, trading, refreshing and buying. The chosen partner is
 * remembered in _picked across records and is the one trade sends. A successful trade plays one
 * reused clip, whose frame hooks write the gain and then take the clip off the display.
 */
#include "views/govern/ZeppelinView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/govern/TargetParterRender.h"
#include "views/govern/VisitedMerchantRender.h"
#include "views/govern/ZeppelinAddView.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Trade record positions.
constexpr std::size_t CHANCES = 0;
constexpr std::size_t EVENT_LINES = 1;  // three lines from here
constexpr std::size_t MAY_BUY = 4;
constexpr std::size_t REFRESH_PRICE = 5;
constexpr std::size_t TITLE_1 = 6;
constexpr std::size_t TITLE_2 = 7;
constexpr std::size_t PARTNERS = 8;
constexpr std::size_t MERCHANTS = 9;
// Partner row columns.
constexpr std::size_t PARTNER_CODE = 0;
constexpr std::size_t PARTNER_DES = 3;
// Trade result positions.
constexpr std::size_t GAIN = 0;
constexpr std::size_t HAD_EVENT = 1;
constexpr std::size_t EVENT_GAIN = 2;

constexpr std::string_view CHANCES_TEXT = "2012,09029";
constexpr std::string_view EVENT_TITLE = "2012,09030";
constexpr std::string_view REFRESH_ASK = "2012,09035";
constexpr std::string_view GAIN_TEXT = "2012,09036";
constexpr std::string_view EVENT_GAIN_TEXT = "2012,09037";

// The captions: field, text, and its value ("" for none).
struct Caption {
    std::string_view field;
    std::string_view textId;
    std::string_view value;
};
constexpr Caption CAPTIONS[] = {
    {"s_targetPartner", "2012,09026", ""}, {"s_visitedMerchants", "2012,09031", ""},
    {"s_eventTitle1", EVENT_TITLE, "1"},   {"s_eventTitle2", EVENT_TITLE, "2"},
    {"s_eventTitle3", EVENT_TITLE, "3"},
};

// Reads the model on each call, so a price asked for later comes from the record held at that
// moment.
const Value& record() { return ModelLocator::Instance().collectionProxy().associationData; }

// Row i of a table, or null past its end.
Value rowOf(const Value& table, std::size_t i) {
    const Value rows = FieldReader::table(table);
    return rows.isArray() && i < rows.size() ? rows[i] : Value();
}

}  // namespace

ZeppelinView::ZeppelinView() {
    setView(SKIN);
    _getMoreBtn = TextButton::labelled(dis<platform::Sprite>("getMoreBtn"), "2012,09019");
    _refreshBtn = TextButton::labelled(dis<platform::Sprite>("refreshBtn"), "2012,05013");
    _tradeBtn = TextButton::labelled(dis<platform::Sprite>("tradeBtn"), "2012,09028");
    // These handlers hold a bare this; the view owns the buttons and destroys them in destroy.
    if (_getMoreBtn) _getMoreBtn->onTap([this] { openAdd(); });
    if (_refreshBtn) _refreshBtn->onTap([this] { askRefresh(); });
    if (_tradeBtn) _tradeBtn->onTap([this] { trade(); });
    // The buttons stay off until onRecord turns them on, as their actions need the record.
    for (auto* b : {_getMoreBtn.get(), _refreshBtn.get(), _tradeBtn.get()}) {
        if (b) b->setEnabled(false);
    }
    if (auto seat = dis<platform::Sprite>("rubyIconSeat")) {
        _rubyIcon = std::make_unique<SmallIconSeat>(std::move(seat));
        _rubyIcon->addIcon(&IconProtocol::ICON_S020);
    }
    // The skin numbers its seats from 1 and the array from 0, so targetParter1 goes to
    // _partners[0]. A seat the skin lacks stays null, and the loops elsewhere skip it.
    for (std::size_t i = 0; i < _partners.size(); ++i) {
        if (auto skin = dis<platform::Sprite>("targetParter" + std::to_string(i + 1))) {
            _partners[i] = std::make_unique<TargetParterRender>(std::move(skin));
            _partners[i]->clear();
        }
    }
    for (std::size_t i = 0; i < _merchants.size(); ++i) {
        if (auto skin = dis<platform::Sprite>("visitedMerchant" + std::to_string(i + 1))) {
            _merchants[i] = std::make_unique<VisitedMerchantRender>(std::move(skin));
            _merchants[i]->clear();
        }
    }
    for (const Caption& c : CAPTIONS) {
        auto* field = dis<platform::TextField>(c.field).get();
        // The three event titles share one text and differ by its value: s_eventTitle2 is drawn
        // with "2". Captions with an empty value take the plain text.
        if (c.value.empty()) {
            Language::setTxtByLanID(field, c.textId);
        } else {
            Language::setTxtByLanID(field, c.textId, {Value(c.value)});
        }
    }
    listen(GameDefine::EVENT_ASSOCIATION_NEWS, &ZeppelinView::onRecord);
    listen(GameDefine::EVENT_TRADE_SUCCESS, &ZeppelinView::onTradeSuccess);
}

ZeppelinView::~ZeppelinView() = default;

// Only sends the request; the drawing happens in onRecord when the news event arrives.
void ZeppelinView::callData() { request(Govern::FAMILY, Govern::TRADE_DATA); }

void ZeppelinView::onRecord() {
    if (!dis()) return;
    const Value& r = record();
    _hasRecord = true;
    Language::setTxtByLanID(dis<platform::TextField>("s_dailychance").get(), CHANCES_TEXT,
                            {FieldReader::toText(r[CHANCES])});
    for (std::size_t i = 0; i < 3; ++i) {
        // The fields count from 1 and the lines start at position 1, so i = 2 fills s_eventInfo3
        // from position 3.
        setChildText("s_eventInfo" + std::to_string(i + 1), FieldReader::toText(r[EVENT_LINES + i]));
    }
    setChildText("s_refreshCost", FieldReader::toText(r[REFRESH_PRICE]));
    if (_getMoreBtn && _getMoreBtn->skin()) _getMoreBtn->skin()->setVisible(FieldReader::isTruthy(r[MAY_BUY]));
    for (std::size_t i = 0; i < _partners.size(); ++i) {
        if (!_partners[i]) continue;
        // A table shorter than the seats gives null here, and showData then clears the seat, so no
        // partner of an earlier record remains.
        _partners[i]->setData(rowOf(r[PARTNERS], i));
        _partners[i]->showData();
    }
    for (std::size_t i = 0; i < _merchants.size(); ++i) {
        if (!_merchants[i]) continue;
        _merchants[i]->setData(rowOf(r[MERCHANTS], i));
        _merchants[i]->showData();
    }
    // Must follow the partner loop: pick reads the description from the seat's row, which has to
    // be the new one already.
    pick(_picked);
    if (_getMoreBtn) _getMoreBtn->setEnabled(true);
    if (_refreshBtn) _refreshBtn->setEnabled(true);
    // A record with 0 chances left keeps the trade button off; with 1 or more it comes on again,
    // also after trade turned it off.
    if (_tradeBtn) _tradeBtn->setEnabled(FieldReader::toWhole(r[CHANCES]) > 0);
}

// A seat without a row changes nothing.
void ZeppelinView::pick(int seat) {
    const auto* render = partner(seat);
    // This return comes before _picked is changed, so a tap on an empty seat keeps the earlier
    // choice.
    if (!render || !render->hasRow()) return;
    _picked = seat;
    for (std::size_t i = 0; i < _partners.size(); ++i) {
        if (_partners[i]) _partners[i]->setSelected(static_cast<int>(i) == seat);
    }
    setChildText("s_targetParterDes", FieldReader::toText(render->data().value()[PARTNER_DES]));
    // The arrow stands at ARROW_X for seat 0 and moves one ARROW_STEP per seat, so seat 2 puts it
    // at ARROW_X + 2 * ARROW_STEP.
    if (auto arrow = dis<platform::DisplayObject>("targetParterArrow")) arrow->setX(ARROW_X + ARROW_STEP * seat);
}

// Built on first use and then kept, which is what preserves the typed count between openings.
ZeppelinAddView& ZeppelinView::addView() {
    if (!_addView) _addView = std::make_shared<ZeppelinAddView>();
    return *_addView;
}

// Makes the clip once and hands out the same one afterwards. If the art cannot be made or is not a
// movie clip it returns null, and the next call tries again.
std::shared_ptr<platform::MovieClip> ZeppelinView::effectZepplin() {
    if (_effect) return _effect;
    _effect = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(EFFECT));
    if (!_effect) return nullptr;
    // Stopped at once, so that it does not run before onTradeSuccess puts it on the display and
    // starts it.
    _effect->stop();
    // The clip is shared with callers and may outlive this view, so both hooks check the life
    // token before they touch this.
    const auto alive = lifeToken();
    _effect->setFrameHook(GAIN_FRAME, [this, alive] {
        if (!alive.expired()) fillGain();
    });
    _effect->setFrameHook(_effect->totalFrames(), [this, alive] {
        if (!alive.expired()) removeEffect();
    });
    return _effect;
}

// The clip is kept after it has played, so its existence says nothing; being a child of this view
// is what marks it as playing.
std::shared_ptr<platform::MovieClip> ZeppelinView::playingEffect() const {
    return _effect && _effect->parent() == this ? _effect : nullptr;
}

void ZeppelinView::onTradeSuccess() {
    if (!dis()) return;
    // Undoes the lock set by trade. It comes before the clip is fetched, so missing art does not
    // leave the button off.
    if (_tradeBtn) _tradeBtn->setEnabled(true);
    const auto clip = effectZepplin();
    if (!clip) return;
    addChild(clip);
    // Starting from the first frame also restarts the clip when another trade succeeds while it is
    // still running.
    clip->gotoAndPlay(EFFECT_FIRST_FRAME);
}

// From the trade result held when the frame is reached.
void ZeppelinView::fillGain() {
    if (!_effect) return;
    const Value& result = ModelLocator::Instance().collectionProxy().tradeSuccessData;
    const auto field = [this](std::string_view name) {
        return std::dynamic_pointer_cast<platform::TextField>(_effect->getChildByName(name));
    };
    Language::setTxtByLanID(field("gainTxt").get(), GAIN_TEXT, {FieldReader::toText(result[GAIN])});
    // A result of [50, 1, 20] shows a gain of 50 and an event gain of 20. With 0 in the middle the
    // event text must be emptied, because the reused clip would still carry the text of an earlier
    // trade.
    if (FieldReader::isTruthy(result[HAD_EVENT])) {
        Language::setTxtByLanID(field("evtGainTxt").get(), EVENT_GAIN_TEXT, {FieldReader::toText(result[EVENT_GAIN])});
    } else {
        BaseView::setText(field("evtGainTxt").get(), "");
    }
}

// Takes the clip off the display but keeps _effect, so the next trade can play it again with its
// hooks in place.
void ZeppelinView::removeEffect() {
    if (!_effect) return;
    _effect->stop();
    ObjectUtils::removeSelf(_effect.get());
}

void ZeppelinView::onClick(platform::MouseEvent& event) {
    if (!_hasRecord) return;
    const auto* target = event.targetAs<platform::DisplayObject>();
    for (std::size_t i = 0; i < _partners.size(); ++i) {
        // Buttons work through their own tap handlers, so only the partner seats are matched here.
        if (_partners[i] && target == _partners[i]->skin().get()) {
            pick(static_cast<int>(i));
            return;
        }
    }
}

void ZeppelinView::trade() {
    if (!_hasRecord) return;
    const auto* render = partner(_picked);
    if (!render || !render->hasRow()) return;
    // Turned off before the request goes out, so a second tap cannot send the trade twice. It
    // comes on again with the trade's success or with a record that has chances left. This method
    // is the button's own tap handler, hence no null test.
    _tradeBtn->setEnabled(false);
    request(Govern::FAMILY, Govern::TRADE, Value::array({render->data().value()[PARTNER_CODE]}));
}

void ZeppelinView::askRefresh() {
    if (!_hasRecord) return;
    AlertController::show(Language::getLanguage(REFRESH_ASK, {FieldReader::toText(record()[REFRESH_PRICE])}), {},
                          AlertController::OK | AlertController::CANCEL, [this, alive = lifeToken()] {
                              // The question may be answered after the view is gone, so the token
                              // is checked before this is used.
                              if (alive.expired()) return;
                              // Stays off until the next record arrives, which stops a second
                              // refresh while the first is under way.
                              if (_refreshBtn) _refreshBtn->setEnabled(false);
                              request(Govern::FAMILY, Govern::REFRESH);
                          });
}

void ZeppelinView::openAdd() {
    if (!_hasRecord) return;
    const Value& r = record();
    ZeppelinAddView& dialog = addView();
    dialog.setX(ADD_X);
    dialog.setY(ADD_Y);
    // The dialog gets its title and total before it is added, so it appears already filled for the
    // current record.
    dialog.showData(r[REFRESH_PRICE], r[TITLE_1], r[TITLE_2]);
    addChild(_addView);
}

void ZeppelinView::destroy() {
    if (_effect) {
        // The hooks are cleared first, so a clip that someone else still holds no longer calls
        // back into this view. The frame numbers must be the ones effectZepplin used to set them.
        _effect->clearFrameHook(GAIN_FRAME);
        _effect->clearFrameHook(_effect->totalFrames());
        removeEffect();
    }
    _effect.reset();
    // The dialog, seats and buttons are destroyed before BaseView::destroy runs, while the view
    // they sit in is still intact.
    if (_addView) _addView->destroy();
    _addView.reset();
    for (auto& p : _partners) {
        if (p) p->destroy();
        p.reset();
    }
    for (auto& m : _merchants) {
        if (m) m->destroy();
        m.reset();
    }
    for (auto* b : {&_getMoreBtn, &_refreshBtn, &_tradeBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (_rubyIcon) _rubyIcon->destroy();
    _rubyIcon.reset();
    BaseView::destroy();
}

}  // namespace kestoria
