#pragma once

#include "models/DataProxy.h"
#include "models/maid/MaidLinkVO.h"
#include "models/maid/MaidTaskVO.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace kestoria {

class CultivateMode;
class HeroInfo;
class StrengthEquipInfo;
class TechInfo;

// The maid: its state with the tasks and quick links made from it, the upgrade offer and the
// lists from which tasks are set up. It stores through members of its own and never sets
// `data`, so it never signals UPDATA_SUCESS. Each state rebuilds the task and link lists, and
// each list reply makes a new list of new records in the order of its rows: records handed out
// before stay as they were. Raw lists are null until their reply arrives.
class MaidDataProxy : public DataProxy {
public:
    using Tasks = std::vector<std::shared_ptr<const MaidTaskVO>>;
    using Links = std::vector<std::shared_ptr<const MaidLinkVO>>;

    // The maid state (303/1 from field 2): picture, name, level, ..., add-task flag (element 7),
    // task table (8), info lines (9), link table (10). Setting it makes one task per task row and, when element 7 is the Boolean
    // true, the empty add-task slot last; one link per link row; the info lines, each followed
    // by a line break; then keeps the list.
    [[nodiscard]] const platform::Value& miadData() const { return miadData_; }
    void setMiadData(platform::Value state);
    [[nodiscard]] const Tasks& taskVOs() const { return taskVOs_; }
    [[nodiscard]] const Links& linklVOs() const { return linklVOs_; }
    [[nodiscard]] const std::string& taslInfos() const { return taslInfos_; }

    platform::Value upgradeListData;  // 303/2 from field 2: pictures, description, value, price
    platform::Value taskListData;     // 303/4: rows [task type, label]
    platform::Value buildListData;    // 303/5: rows [building id, name]
    platform::Value eqiuListData;     // 303/8

    // The heroes (303/6 field 2) and power-up modes (field 3) of the hero and power-up tasks.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroListData() const { return heroListData_; }
    void setHeroListData(const platform::Value& table);
    [[nodiscard]] const std::vector<std::shared_ptr<CultivateMode>>& heroCultivate() const { return heroCultivate_; }
    void setHeroCultivate(const platform::Value& table);
    // The technologies of the research task (303/7).
    [[nodiscard]] const std::vector<std::shared_ptr<TechInfo>>& techListData() const { return techListData_; }
    void setTechListData(const platform::Value& table);
    // The equipment of the enhancing task (303/12).
    [[nodiscard]] const std::vector<std::shared_ptr<StrengthEquipInfo>>& enhanceData() const { return enhanceData_; }
    void setEnhanceData(const platform::Value& table);

private:
    platform::Value miadData_;
    Tasks taskVOs_;
    Links linklVOs_;
    std::string taslInfos_;
    std::vector<std::shared_ptr<HeroInfo>> heroListData_;
    std::vector<std::shared_ptr<CultivateMode>> heroCultivate_;
    std::vector<std::shared_ptr<TechInfo>> techListData_;
    std::vector<std::shared_ptr<StrengthEquipInfo>> enhanceData_;
};

}  // namespace kestoria
