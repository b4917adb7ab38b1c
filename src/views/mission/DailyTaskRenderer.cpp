/*
 * Fills the texts and the book seat that only a daily quest's panel has, after TaskPanel has drawn
 * the shared parts.
 */
#include "views/mission/DailyTaskRenderer.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/SmallIconSeat.h"
#include "views/mission/TaskInfo.h"

#include <array>

namespace kestoria {

namespace {

constexpr std::array<TaskPanel::Caption, 3> CAPTIONS{
    {{"SdifficultTxt", "2012,05007"}, {"SquestObjTxt", "2012,05009"}, {"SrewardsTxt", "2012,05010"}}};

}  // namespace

DailyTaskRenderer::DailyTaskRenderer() : TaskPanel(TaskRowParts::DAILY, SKIN, CAPTIONS) {}

// The objective is read from taskInderduce because TaskInfo::dailyOf stores it there; a main
// quest's objective is in taskDescript.
void DailyTaskRenderer::drawDetails(const TaskInfo& task) {
    Language::setTxtByValue(parts().child<platform::TextField>("questObjTxt").get(), task.taskInderduce);
    Language::setTxtByValue(parts().child<platform::TextField>("TxtReward").get(), FieldReader::toText(task.reward(0)[2]));
    const platform::Value second = task.reward(1);
    const bool book = isBook(second);
    // Null is passed for a reward that is not a book, just as dayTxt gets an empty text.
    if (bookSeat()) bookSeat()->addIcon(book ? CodeMatchIconUtils::getIconDatabyDorpType(FieldReader::toText(second[0])) : nullptr);
    Language::setTxtByValue(parts().child<platform::TextField>("dayTxt").get(), book ? " " + bookName(second) : "");
}

}  // namespace kestoria
