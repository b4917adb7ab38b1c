/*
 * Runs the daily tab on top of TaskListView: it turns the stored list reply into records and draws
 * a header from the same reply. The base calls readReply first and drawExtras only when a table
 * was found, so both read task_dayTaskData afresh and keep no copy between them. A tap on the
 * refresh button sends the refresh request, and its answer leads to a new list request, which
 * brings the rows and the header up to date together.
 */
#include "views/mission/DailyTaskView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/mission/MissionDailyRenderer.h"
#include "views/mission/TaskInfo.h"
#include "views/tip/SimpleAlertTip.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;

// Null when the header, the child or its type is missing.
platform::TextField* textOf(const std::shared_ptr<platform::Sprite>& header, std::string_view name) {
    return header ? dynamic_cast<platform::TextField*>(header->getChildByName(name).get()) : nullptr;
}

}  // namespace

DailyTaskView::DailyTaskView()
    : TaskListView({Task::DAY_LIST, D::EVENT_TASK_DAY_DATA, LIST_Y, OPEN_ROW_HEIGHT,
                    [] { return std::make_shared<MissionDailyRenderer>(); }}) {
    header_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(HEADER_SKIN));
    if (header_) {
        header_->setName("header");
        header_->setX(HEADER_X);
        header_->setY(HEADER_Y);
        addChild(header_);
        if (auto btn = std::dynamic_pointer_cast<platform::Sprite>(header_->getChildByName("BtnRefresh"))) {
            refresh_ = std::make_unique<TextButton>(std::move(btn));
            refresh_->setLabel(Language::getLanguage("2012,05013"));
            // Hidden until a list reply has said in field 5 whether the refresh is offered.
            refresh_->skin()->setVisible(false);
            refresh_->onTap([this] { onRefreshTap(); });
        }
        if (auto* ruby = textOf(header_, "rubyTxt")) ruby->setVisible(false);
    }
    listen(D::EVENT_TASK_REFRESH_DAY_TASK_BY_RUBY, &DailyTaskView::onRefreshed);
}

DailyTaskView::~DailyTaskView() = default;

// A refused reply is reported but not dropped: if field 7 still holds a table, it is listed. Field
// 6 is one flag for the whole reply and is copied into each record.
bool DailyTaskView::readReply(std::vector<std::shared_ptr<TaskInfo>>& records) {
    const platform::Value reply = ModelLocator::Instance().collectionProxy().task_dayTaskData;
    if (!R::succeeded(reply)) SimpleAlertTip::showMsg(R::toText(reply[1]));
    const platform::Value table = R::table(reply[7]);
    if (table.isNull()) return false;
    records = TaskInfo::listOf(table, true, R::isTrue(reply[6]));
    return true;
}

void DailyTaskView::drawExtras() {
    const platform::Value reply = ModelLocator::Instance().collectionProxy().task_dayTaskData;
    const bool offered = R::isTrue(reply[5]);
    if (auto* ruby = textOf(header_, "rubyTxt")) {
        ruby->setVisible(offered);
        Language::setTxtByValue(ruby, std::to_string(REFRESH_PRICE) + Language::getLanguage("2012,23021"));
    }
    if (refresh_) refresh_->skin()->setVisible(offered);
    Language::setTxtByLanID(textOf(header_, "SweekTxt"), "2012,05011", {R::toText(reply[2])});
    Language::setTxtByLanID(textOf(header_, "StodayTxt"), "2012,05012",
                            {R::toText(reply[3]) + " / " + R::toText(reply[4])});
}

void DailyTaskView::onRefreshTap() {
    request(Task::FAMILY, Task::REFRESH);
}

// The list is asked for again after a refusal too.
void DailyTaskView::onRefreshed() {
    const platform::Value answer = ModelLocator::Instance().collectionProxy().task_mainAccetp;
    SimpleAlertTip::showMsg(R::succeeded(answer) ? Language::getLanguage("2012,06022") : R::toText(answer[1]));
    request(Task::FAMILY, Task::DAY_LIST);
}

void DailyTaskView::destroy() {
    // The button works on a child of the header, so it is destroyed before the header is let go.
    if (refresh_) refresh_->destroy();
    refresh_.reset();
    header_.reset();
    TaskListView::destroy();
}

}  // namespace kestoria
