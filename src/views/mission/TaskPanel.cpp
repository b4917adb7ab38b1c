/*
 * Draws the full panel shared by both quest kinds. The constructor builds the skin, the row parts,
 * the fixed captions and the reward seats; after that showTask refills whatever depends on the
 * record and ends in the subclass's drawDetails. The parts and the panel share one skin.
 */
#include "views/mission/TaskPanel.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "platform/display/DisplayObjectContainer.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/component/SmallIconSeat.h"
#include "views/mission/TaskInfo.h"

namespace kestoria {

namespace {

constexpr std::string_view BOOK = "1001,0011";

// Null when the skin has no such child, so each use of a seat tests it first.
std::unique_ptr<SmallIconSeat> seatOf(const TaskRowParts& parts, std::string_view name) {
    auto seat = parts.child<platform::Sprite>(name);
    return seat ? std::make_unique<SmallIconSeat>(std::move(seat)) : nullptr;
}

}  // namespace

TaskPanel::TaskPanel(const TaskRowParts::Kind& kind, std::string_view skinClass, std::span<const Caption> captions) {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(skinClass));
    if (skin_) {
        skin_->setName("skin");
        addChild(skin_);
    }
    parts_ = std::make_unique<TaskRowParts>(kind, skin_);
    // Captions do not depend on the quest, so they are set once; the span is not kept.
    for (const auto& [child, id] : captions) Language::setTxtByLanID(parts_->child<platform::TextField>(child).get(), id);
    rewards_ = seatOf(*parts_, "rewardsSeat");
    book_ = seatOf(*parts_, "rewardsBookSeat");
}

TaskPanel::~TaskPanel() = default;

void TaskPanel::showTask(std::shared_ptr<TaskInfo> task) {
    if (!parts_) return;
    // A null task is passed on as well: the parts then hold no record, and taps on their buttons
    // send nothing.
    parts_->draw(task);
    if (!task) return;
    TaskInfo::showDiffStar(parts_->child<platform::DisplayObjectContainer>("starBarMc").get(), task->taskDiff);
    if (rewards_) {
        rewards_->addIcon(CodeMatchIconUtils::getIconDatabyDorpType(FieldReader::toText(task->reward(0)[0])));
    }
    drawDetails(*task);
}

bool TaskPanel::isBook(const platform::Value& rewardRow) { return FieldReader::toText(rewardRow[0]) == BOOK; }

std::string TaskPanel::bookName(const platform::Value& rewardRow) {
    // The name is escaped before the colour markup goes round it, so a "<" in a name is not read
    // as a tag.
    return ColorProtocol::getColorHtml(MarkupText::escape(FieldReader::toText(rewardRow[1])),
                                       ColorProtocol::getEquipRate(FieldReader::toText(rewardRow[3])));
}

void TaskPanel::destroy() {
    // The parts are destroyed but the pointer is kept, because parts() dereferences it without a
    // test.
    if (parts_) parts_->destroy();
    if (rewards_) rewards_->destroy();
    if (book_) book_->destroy();
    rewards_.reset();
    book_.reset();
    if (skin_) removeChild(skin_.get());
    skin_.reset();
}

}  // namespace kestoria
