/*
 * Drives the pieces that a short row and its full panel have in common: name, icon, star number,
 * the action button and the instant-finish button. draw() stores the record, and the tap handlers
 * build their requests from it, using the codes of the row's Kind. Each action is followed at once
 * by a list request, and the changed state arrives with that list, not with the action's own
 * reply. onReply only reports the outcome and frees the instant button.
 */
#include "views/mission/TaskRowParts.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/Event.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/mission/TaskInfo.h"
#include "views/tip/SimpleAlertTip.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using platform::Value;

constexpr std::string_view INSTANT_LABEL = "2012,05014";
constexpr std::string_view CLAIMED_TEXT = "2012,05021";
constexpr std::string_view LIMIT_TEXT = "2012,05022";

template <class T>
std::shared_ptr<T> childOf(const platform::Sprite& skin, std::string_view name) {
    return std::dynamic_pointer_cast<T>(skin.getChildByName(name));
}

}  // namespace

// The three actions are indexed by taskState: 0 accepts, 1 cancels, 2 claims. Their order must
// follow the states and the labels in TaskInfo.
const TaskRowParts::Kind TaskRowParts::MAIN{Task::FAMILY,
                                            {Task::MAIN_ACCEPT, Task::MAIN_CANCEL, Task::MAIN_CLAIM},
                                            Task::MAIN_LIST,
                                            false,
                                            {{{D::EVENT_TASK_MAIN_ACCETP, true, false},
                                              {D::EVENT_TASK_MAIN_CANCEL, false, false},
                                              {D::EVENT_TASK_MAIN_CLAIM, false, true}}}};
// Same order as for main quests; the third action also serves the instant finish, told apart by
// its second field.
const TaskRowParts::Kind TaskRowParts::DAILY{Task::FAMILY,
                                             {Task::DAY_ACCEPT, Task::DAY_CANCEL, Task::DAY_COMPLETE},
                                             Task::DAY_LIST,
                                             true,
                                             {{{D::EVENT_TASK_DAY_ACCETP, true, false},
                                               {D::EVENT_TASK_DAY_CANCEL, false, false},
                                               {D::EVENT_TASK_DAY_COMPLETE, false, true}}}};

TaskRowParts::TaskRowParts(const Kind& kind, const std::shared_ptr<platform::Sprite>& skin) : kind_(kind), skin_(skin) {
    // Without a skin there is nothing to draw or tap, so no replies are listened for either.
    if (!skin_) return;
    if (auto btn = childOf<platform::Sprite>(*skin_, "operateBtn")) {
        operate_ = std::make_unique<TextButton>(std::move(btn));
        operate_->onTap([this] { onOperate(); });
    }
    if (auto btn = childOf<platform::Sprite>(*skin_, "InstantFinishBtn")) {
        instant_ = std::make_unique<TextButton>(std::move(btn));
        instant_->setLabel(Language::getLanguage(INSTANT_LABEL));
        instant_->skin()->setVisible(false);
        instant_->onTap([this] { onInstant(); });
    }
    if (auto seat = childOf<platform::Sprite>(*skin_, "iconMc")) icon_ = std::make_unique<IconSeat>(std::move(seat));
    name_ = childOf<platform::TextField>(*skin_, "nameTxt");
    starNum_ = childOf<platform::TextField>(*skin_, "starNumTxt");
    // One handler serves all three replies and tells them apart by event type.
    for (const Reply& reply : kind_.replies) listen(reply.event, &TaskRowParts::onReply);
}

TaskRowParts::~TaskRowParts() { destroy(); }

void TaskRowParts::draw(std::shared_ptr<TaskInfo> task) {
    // The record is stored before the test, so a null task clears the old one and disarms both
    // buttons.
    task_ = std::move(task);
    if (!task_ || !skin_) return;
    const TaskInfo& t = *task_;
    // A daily quest shows the button only in state 1 and with the reply's offer; in state 0 or 2
    // it is hidden even when offered.
    if (instant_) instant_->skin()->setVisible(t.taskRubyComplete && (!kind_.daily || t.taskState == 1));
    if (operate_) operate_->setLabel(TaskInfo::getLabel(t.taskState));
    Language::setTxtByValue(name_.get(), t.taskName);
    if (kind_.daily) {
        // The star clip is the same for every daily quest, so a reused row that already has an
        // icon keeps it.
        if (icon_ && !icon_->icon()) icon_->addDis(ObjectUtils::GetInstanceByClassName(STAR_CLIP));
        Language::setTxtByValue(starNum_.get(), std::to_string(t.taskDiff));
        return;
    }
    Language::setTxtByValue(starNum_.get(), "");
    // A main quest's icon follows its state, so it is made anew on each draw; state 2 takes the
    // class name STATE_ICON followed by "2".
    if (icon_) icon_->addDis(ObjectUtils::GetInstanceByClassName(std::string(STATE_ICON) + std::to_string(t.taskState)));
}

// For a daily quest in state 1 this sends DAY_CANCEL with [taskId], in state 2 DAY_COMPLETE with
// [taskId, false]. A main quest sends its taskNumber alone.
void TaskRowParts::onOperate() {
    if (!task_) return;
    const TaskInfo& t = *task_;
    if (t.taskState >= 0 && t.taskState < static_cast<int>(kind_.actions.size())) {
        const auto action = kind_.actions[static_cast<std::size_t>(t.taskState)];
        Value fields = Value::array({kind_.daily ? t.taskId : t.taskNumber});
        if (kind_.daily && t.taskState == 2) fields.push(false);
        request(kind_.family, action, fields);
    }
    // Outside the if: a state with no action, such as 3, still asks for a fresh list.
    request(kind_.family, kind_.list);
}

void TaskRowParts::onInstant() {
    if (!kind_.daily || !task_ || !instant_) return;
    // Disabled until one of the kind's replies arrives, so a second tap cannot send the completion
    // again meanwhile.
    instant_->setEnabled(false);
    // True marks the instant finish, where onOperate sends false.
    request(kind_.family, kind_.actions[2], Value::array({task_->taskId, true}));
    request(kind_.family, kind_.list);
}

void TaskRowParts::onReply(platform::Event& event) {
    // Comes before the record test, so a row whose record was cleared does not keep a disabled
    // button.
    if (instant_) instant_->setEnabled(true);
    if (!task_) return;
    for (const Reply& reply : kind_.replies) {
        if (event.type() != reply.event) continue;
        // Accept, cancel and claim answers of both kinds are read from this one field, so it has
        // to be read while its event is being handled.
        const Value answer = ModelLocator::Instance().collectionProxy().task_mainAccetp;
        if (!FieldReader::succeeded(answer)) {
            const std::string text = FieldReader::toText(answer[1]);
            // Only a refused daily accept whose text equals DATA_ERROR gets the limit message;
            // other refusals show the server's text.
            const bool limit = kind_.daily && reply.accept && text == DATA_ERROR;
            SimpleAlertTip::showMsg(limit ? Language::getLanguage(LIMIT_TEXT) : text);
        } else if (reply.success) {
            SimpleAlertTip::showMsg(Language::getLanguage(CLAIMED_TEXT));
        }
        return;
    }
}

// May run twice, by an explicit call and then from the destructor; the tests and resets leave the
// second pass no button or icon to destroy. The buttons and icon go before the skin that holds
// them.
void TaskRowParts::destroy() {
    releaseKit();
    if (operate_) operate_->destroy();
    if (instant_) instant_->destroy();
    if (icon_) icon_->destroy();
    operate_.reset();
    instant_.reset();
    icon_.reset();
    task_.reset();
    skin_.reset();
}

}  // namespace kestoria
