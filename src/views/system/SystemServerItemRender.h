#pragma once

#include "views/component/list/ItemRender.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class IconSeat;
struct ServerInfo;

// One seat of the server chooser: its record is a shared ServerInfo. A seat with a record shows
// the background clip "login.redItemskin" fitted into bgIconseat (frame 1 normal, 2 under the
// pointer or selected), the server's name and its type's flag text in the type's colour. A seat
// without one shows its bare skin and takes no pointer. A selected seat takes no pointer either
// until it is deselected.
class SystemServerItemRender : public ItemRender {
public:
    static constexpr std::string_view BG_SKIN = "login.redItemskin";

    struct ServerType {
        std::int32_t type;
        std::string_view textId;
        std::string_view color;
    };
    // The flag of each server type; any other type takes the last row.
    static constexpr std::array<ServerType, 4> TYPES{{
        {1, "2012,23047", "#14c602"},
        {2, "2012,23045", "#f12c2c"},
        {3, "2012,23048", "#fff000"},
        {0, "2012,23049", "#26d9f4"},
    }};
    [[nodiscard]] static const ServerType& typeOf(std::int32_t type);

    explicit SystemServerItemRender(std::shared_ptr<platform::Sprite> skin);
    ~SystemServerItemRender() override;

    [[nodiscard]] std::shared_ptr<ServerInfo> server() const;
    void showData() override;
    void clear() override;
    void setSelected(bool on) override;
    void setCurrStatus(int status) override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& background() const { return bgClip_; }

protected:
    void init() override;

private:
    void showBackgroundFrame(int frame) const;

    std::unique_ptr<IconSeat> bgIconseat_;
    std::shared_ptr<platform::MovieClip> bgClip_;
    std::shared_ptr<platform::TextField> nameTxt_;
    std::shared_ptr<platform::TextField> flagTxt_;
};

}  // namespace kestoria
