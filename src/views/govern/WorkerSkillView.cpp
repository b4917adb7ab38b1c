/*
 * Shows the smelter's record and lets the player ask for another skill. The record stays in the
 * weave model: its data event calls show, which reads it afresh and fills the list, captions and
 * figures. Selecting a list cell calls onSkill, which asks through an alert; the answer's callback
 * sends the change and raises the ore refresh event on the application. The window does not alter
 * the record itself.
 */
#include "views/govern/WorkerSkillView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/weave/WeaveDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/govern/SmeltingListInfoPannel.h"
#include "views/govern/SmeltingWorkSkillRender.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Smelting record fields.
constexpr std::size_t PRICE = 12;
constexpr std::size_t SKILLS = 13;
// Skill row columns.
constexpr std::size_t SKILL_ID = 0;
constexpr std::size_t SKILL_NAME = 1;

constexpr std::string_view ASK = "2012,23092";

struct Caption {
    std::string_view field;
    std::string_view textId;
};
constexpr Caption CAPTIONS[] = {
    {"smelter_txt", "2012,23086"}, {"currentLvTxt", "2012,23087"}, {"nextLvTxt", "2012,23093"},
    {"skill_txt", "2012,23094"},   {"reset_txt", "2012,23095"},
};

// The figures shown as numbers: the field and the record field.
struct Figure {
    std::string_view field;
    std::size_t position;
};
// The order here is not the record's: the next level stands at position 2, before the current
// level at 3.
constexpr Figure FIGURES[] = {
    {"currentLv_txt", 3},
    {"nextLv_txt", 2},
    {"success_txt", 4},
    {"crite_txt", 5},
};

// Returns a reference to the model's own value, so a later call sees whatever record is held by
// then.
const Value& record() { return ModelLocator::Instance().weaveDataProxy().skillData; }

}  // namespace

WorkerSkillView::WorkerSkillView() {
    setView(SKIN);
    _closeBtn = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    // A skin without this seat gives a window without a list, which is why the other methods test
    // _list.
    if (auto seat = dis<platform::Sprite>("IconSeat")) {
        _list = std::make_unique<ScrollListComponet>();
        _list->init(std::move(seat), IRender::classOf<SmeltingWorkSkillRender>(), SmeltingWorkSkillRender::SKIN_CLASS,
                    SKILLS_A_ROW);
        _list->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &WorkerSkillView::onSkill);
    }
    listen(GameDefine::EVENT_GET_WEAVE_DATA, &WorkerSkillView::show);
}

WorkerSkillView::~WorkerSkillView() = default;

void WorkerSkillView::show() {
    const Value& r = record();
    // Both tests come before the drawing, so a record without a skill table leaves the window as
    // it was instead of half filled.
    if (!dis() || !FieldReader::table(r[SKILLS]).isArray()) return;
    if (_list) _list->setData(r[SKILLS]);
    for (const Caption& c : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(c.field).get(), c.textId);
    for (const Figure& f : FIGURES) {
        // The field passes through the smelting panel's amount before it becomes text, so the
        // number shown is what amount returns, not the raw field.
        setChildText(f.field, FieldReader::toText(Value(SmeltingListInfoPannel::amount(r[f.position]))));
    }
    Language::setTxtByLanID(dis<platform::TextField>("reset_num_txt").get(), "2012,17006",
                            {FieldReader::toText(r[PRICE])});
}

void WorkerSkillView::onSkill() {
    // The event brings no row along, so the choice is read back from the list. A cell without a
    // row array asks nothing.
    const IRender* cell = _list ? _list->currSelectedItem() : nullptr;
    if (!cell || !cell->data().value().isArray()) return;
    const Value skill = cell->data().value();
    // With price 5 and a skill named Iron, the text gets the values "5" and "[Iron]".
    const std::string question = Language::getLanguage(
        ASK, {FieldReader::toText(record()[PRICE]), "[" + FieldReader::toText(skill[SKILL_NAME]) + "]"});
    // The skill id is stored in the callback when the question is asked, so a new record that
    // redraws the list meanwhile does not change which skill is sent.
    AlertController::show(question, {}, AlertController::YES | AlertController::NO,
                          [alive = lifeToken(), id = skill[SKILL_ID]] {
                              // The question can outlast the window. The life token tells the
                              // callback that the window is gone, and then nothing is sent.
                              if (alive.expired()) return;
                              auto* app = GameApp::Instance();
                              if (!app) return;
                              request(Govern::FAMILY, Govern::CHANGE_SKILL, Value::array({id}));
                              app->dispatchEvent(platform::Event(GameDefine::EVENT_SMELT_REFRESH_ORE_DATA));
                          });
}

void WorkerSkillView::onClick(platform::MouseEvent& event) {
    if (_closeBtn && event.targetAs<platform::DisplayObject>() == _closeBtn->skin().get()) ObjectUtils::removeSelf(this);
}

void WorkerSkillView::destroy() {
    if (_list) {
        // The listener names this window and its method, so it is taken off while the list still
        // exists.
        _list->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &WorkerSkillView::onSkill);
        _list->destroy();
    }
    _list.reset();
    if (_closeBtn) _closeBtn->destroy();
    _closeBtn.reset();
    BaseView::destroy();
}

}  // namespace kestoria
