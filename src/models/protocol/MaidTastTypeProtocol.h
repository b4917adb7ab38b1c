#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestoria {

// The maid task types "9003,0001" to "9003,0009", one constant row per type (TYPE_9003_0001 and
// on), each with three captions: the text shown inside the running-task line (`labelEN`), the
// text shown alone (`labeling`) and the text inside the ended-task line (`label`). The captions
// are read from the language table anew on every use.
class MaidTastTypeProtocol {
public:
    constexpr MaidTastTypeProtocol(std::string_view constantName, std::string_view id, std::string_view labelENId,
                                   std::string_view labelingId, std::string_view labelId)
        : constantName_(constantName), id_(id), labelENId_(labelENId), labelingId_(labelingId), labelId_(labelId) {}
    MaidTastTypeProtocol(const MaidTastTypeProtocol&) = delete;
    MaidTastTypeProtocol& operator=(const MaidTastTypeProtocol&) = delete;

    [[nodiscard]] std::string_view constantName() const { return constantName_; }
    [[nodiscard]] std::string_view id() const { return id_; }
    [[nodiscard]] std::string labelEN() const;
    [[nodiscard]] std::string labeling() const;
    [[nodiscard]] std::string label() const;

    // The row of a task type id ("9003,0001" reads TYPE_9003_0001), or none.
    [[nodiscard]] static const MaidTastTypeProtocol* getTypeById(std::string_view typeId);

    static const MaidTastTypeProtocol TYPE_9003_0001;
    static const MaidTastTypeProtocol TYPE_9003_0002;
    static const MaidTastTypeProtocol TYPE_9003_0003;
    static const MaidTastTypeProtocol TYPE_9003_0004;
    static const MaidTastTypeProtocol TYPE_9003_0005;
    static const MaidTastTypeProtocol TYPE_9003_0006;
    static const MaidTastTypeProtocol TYPE_9003_0007;
    static const MaidTastTypeProtocol TYPE_9003_0008;
    static const MaidTastTypeProtocol TYPE_9003_0009;

    static constexpr std::size_t ROW_COUNT = 9;
    static const std::array<const MaidTastTypeProtocol*, ROW_COUNT> items;

private:
    std::string_view constantName_;
    std::string_view id_;
    std::string_view labelENId_;
    std::string_view labelingId_;
    std::string_view labelId_;
};

}  // namespace kestoria
