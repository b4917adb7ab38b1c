#pragma once

#include "platform/core/Value.h"
#include "views/base/BaskMovieView.h"

#include <cstdint>
#include <string>

namespace kestoria {

// One conquest chapter's map, the scene at level two, made for each conquest-map reply and
// given the reply's nine values before it is shown.
class ConquestView : public BaskMovieView {
public:
    explicit ConquestView(std::string mapId);

    // The chapter name and completion, the previous chapter's id and name, the next-chapter
    // and NPC tables, whether the gift can be claimed, and the banner hero's face id and name.
    void setData(std::string name, std::int32_t percent, std::string previousId, std::string previousName,
                 platform::Value nextMaps, platform::Value enemies, bool gift, std::string heroFace,
                 std::string heroName);
    // Shows the chapter as set.
    void show() {}

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::int32_t percent() const { return percent_; }
    [[nodiscard]] const std::string& previousId() const { return previousId_; }
    [[nodiscard]] const std::string& previousName() const { return previousName_; }
    [[nodiscard]] const platform::Value& nextMaps() const { return nextMaps_; }
    [[nodiscard]] const platform::Value& enemies() const { return enemies_; }
    [[nodiscard]] bool gift() const { return gift_; }
    [[nodiscard]] const std::string& heroFace() const { return heroFace_; }
    [[nodiscard]] const std::string& heroName() const { return heroName_; }

private:
    std::string id_;
    std::string name_;
    std::int32_t percent_ = 0;
    std::string previousId_;
    std::string previousName_;
    platform::Value nextMaps_;
    platform::Value enemies_;
    bool gift_ = false;
    std::string heroFace_;
    std::string heroName_;
};

}  // namespace kestoria
