#pragma once

#include "platform/core/Value.h"

#include <utility>

namespace kestoria {

// Nine reply lists: the notice board, the login-reward claim, the welfare purchase, the ranking,
// the auto-battle state, the account binding, the connection login, the last power-up roll and
// the top-up packages.
class AnnouncementProxy {
public:
    // A stored reply list; get() gives it, or a new empty list on every read while none is stored.
    class StoredList {
    public:
        [[nodiscard]] platform::Value get() const { return stored_.isNull() ? platform::Value::array() : stored_; }
        void set(platform::Value list) { stored_ = std::move(list); }

    private:
        platform::Value stored_;
    };

    StoredList announcementData;
    StoredList receive;
    StoredList buyFuli;
    StoredList rankInfo;
    StoredList autoBattleInfo;
    StoredList hasBinded;
    StoredList connectInfo;
    StoredList heroNewState;
    StoredList ktList;
};

}  // namespace kestoria
