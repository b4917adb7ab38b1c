#pragma once

#include "platform/core/Value.h"

#include <utility>

namespace kestoria {

// Nine reply lists (the notice board, login rewards, ranking, auto-battle, account binding, the
// connection login, power-up rolls and top-up packages). Each getter gives the stored list, or a
// new empty list on every read while nothing is stored.
class AnnouncementProxy {
public:
    [[nodiscard]] platform::Value announcementData() const { return listOr(announcementData_); }
    void setAnnouncementData(platform::Value list) { announcementData_ = std::move(list); }
    [[nodiscard]] platform::Value receive() const { return listOr(receive_); }
    void setReceive(platform::Value list) { receive_ = std::move(list); }
    [[nodiscard]] platform::Value buyFuli() const { return listOr(buyFuli_); }
    void setBuyFuli(platform::Value list) { buyFuli_ = std::move(list); }
    [[nodiscard]] platform::Value rankInfo() const { return listOr(rankInfo_); }
    void setRankInfo(platform::Value list) { rankInfo_ = std::move(list); }
    [[nodiscard]] platform::Value autoBattleInfo() const { return listOr(autoBattleInfo_); }
    void setAutoBattleInfo(platform::Value list) { autoBattleInfo_ = std::move(list); }
    [[nodiscard]] platform::Value hasBinded() const { return listOr(hasBinded_); }
    void setHasBinded(platform::Value list) { hasBinded_ = std::move(list); }
    [[nodiscard]] platform::Value connectInfo() const { return listOr(connectInfo_); }
    void setConnectInfo(platform::Value list) { connectInfo_ = std::move(list); }
    [[nodiscard]] platform::Value heroNewState() const { return listOr(heroNewState_); }
    void setHeroNewState(platform::Value list) { heroNewState_ = std::move(list); }
    [[nodiscard]] platform::Value ktList() const { return listOr(ktList_); }
    void setKtList(platform::Value list) { ktList_ = std::move(list); }

private:
    static platform::Value listOr(const platform::Value& stored) {
        return stored.isNull() ? platform::Value::array() : stored;
    }

    platform::Value announcementData_;
    platform::Value receive_;
    platform::Value buyFuli_;
    platform::Value rankInfo_;
    platform::Value autoBattleInfo_;
    platform::Value hasBinded_;
    platform::Value connectInfo_;
    platform::Value heroNewState_;
    platform::Value ktList_;
};

}  // namespace kestoria
