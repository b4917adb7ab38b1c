/*
 * Converts the maid's server tables into records that the views can hold. A new state replaces the
 * tasks, links and info text together, while each of the other setters replaces just its own list.
 * No setter signals, so a caller has to announce the change itself.
 */
#include "models/maid/MaidDataProxy.h"

#include "models/train/CultivateMode.h"
#include "models/train/HeroInfo.h"
#include "utils/FieldReader.h"
#include "utils/RecordList.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/store/info/TechInfo.h"

#include <cstddef>
#include <utility>

namespace kestoria {

namespace {

// Elements of the maid state.
constexpr std::size_t CAN_ADD_TASK = 7;
constexpr std::size_t TASKS = 8;
constexpr std::size_t INFOS = 9;
constexpr std::size_t LINKS = 10;

std::shared_ptr<const MaidTaskVO> task(const platform::Value& row) { return MaidTaskVO::fromRow(row); }

}  // namespace

void MaidDataProxy::setMiadData(platform::Value state) {
    taskVOs_ = RecordList::of(state[TASKS], &task);
    // Only the Boolean true adds the slot. It is appended after the rows are converted, because
    // the assignment above replaces the whole list.
    if (FieldReader::isTrue(state[CAN_ADD_TASK])) {
        auto slot = std::make_shared<MaidTaskVO>();
        slot->isAdd = true;
        taskVOs_.push_back(std::move(slot));
    }
    const platform::Value links = FieldReader::table(state[LINKS]);
    Links made;
    // The index travels with the row because it selects the kind of link: row 2 becomes Trade
    // whatever its columns hold. Reordering or skipping rows here would change the links' meaning.
    for (std::size_t i = 0; i < links.size(); ++i) made.push_back(std::make_shared<const MaidLinkVO>(links[i], i));
    linklVOs_ = std::move(made);
    const platform::Value infos = FieldReader::table(state[INFOS]);
    std::string lines;
    // Each line gets its own break, the last one too: "a" and "b" give "a\nb\n".
    for (std::size_t i = 0; i < infos.size(); ++i) lines += FieldReader::toText(infos[i]) + "\n";
    taslInfos_ = std::move(lines);
    // The state is moved only after its elements have been read.
    miadData_ = std::move(state);
}

void MaidDataProxy::setHeroListData(const platform::Value& table) {
    heroListData_ = RecordList::of(table, &HeroInfo::fromMaidRow);
}

void MaidDataProxy::setHeroCultivate(const platform::Value& table) {
    heroCultivate_ = RecordList::of(table, &CultivateMode::fromRow);
}

void MaidDataProxy::setTechListData(const platform::Value& table) {
    techListData_ = RecordList::of(table, &TechInfo::fromMaidRow);
}

void MaidDataProxy::setEnhanceData(const platform::Value& table) {
    enhanceData_ = RecordList::of(table, &StrengthEquipInfo::fromMaidRow);
}

}  // namespace kestoria
