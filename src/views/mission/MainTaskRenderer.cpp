/*
 * Fills the texts that only a main quest's panel has, once TaskPanel has drawn the shared parts.
 */
#include "views/mission/MainTaskRenderer.h"

#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/mission/TaskInfo.h"

#include <array>

namespace kestoria {

namespace {

constexpr std::array<TaskPanel::Caption, 4> CAPTIONS{{{"SdifficultTxt", "2012,05007"},
                                                      {"SquestIntroTxt", "2012,05008"},
                                                      {"SquestObjTxt", "2012,05009"},
                                                      {"SrewardsTxt", "2012,05010"}}};

}  // namespace

MainTaskRenderer::MainTaskRenderer() : TaskPanel(TaskRowParts::MAIN, SKIN, CAPTIONS) {}

// Here taskInderduce is the introduction and taskDescript the objective, as TaskInfo::mainOf
// stores them.
void MainTaskRenderer::drawDetails(const TaskInfo& task) {
    Language::setTxtByValue(parts().child<platform::TextField>("questIntroTxt").get(), task.taskInderduce);
    Language::setTxtByValue(parts().child<platform::TextField>("questObjTxt").get(), task.taskDescript);
    // Only reward row 0 is shown: a book by its name from field 1, anything else by field 2.
    const platform::Value first = task.reward(0);
    Language::setTxtByValue(parts().child<platform::TextField>("TxtReward").get(),
                            isBook(first) ? bookName(first) : FieldReader::toText(first[2]));
}

}  // namespace kestoria
