#pragma once

#include <map>
#include <memory>

namespace kestoria {

class BaseLeader;
class LeaderControl;

// Makes the tutorial modes by id (the LeaderModel_ classes, 22 rows) and holds the one active mode.
class LeaderFactory {
public:
    using Make = std::shared_ptr<BaseLeader> (*)(LeaderControl&);

    // Mode id -> its class.
    [[nodiscard]] static const std::map<int, Make>& modes();

    // The mode of the id, made the active one after the old one is destroyed; an id without a
    // class gives null and leaves the active mode as it is.
    std::shared_ptr<BaseLeader> createLeaderById(int id, LeaderControl& control);
    // Destroys the active mode, if any, and forgets it.
    void destroyMode();
    [[nodiscard]] const std::shared_ptr<BaseLeader>& mode() const { return mode_; }

private:
    std::shared_ptr<BaseLeader> mode_;
};

}  // namespace kestoria
