#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class NPCTermVO;
class TextButton;

// One team of the lobby's browse list, for a shared NPCTermVO: three lines in `labelTxt`, the
// creator's name, then the team's faction (with a comma) or guild and its minimum level, then
// its members out of its maximum; and the Enter button, which the whole row answers for.
class TermItemRender : public ItemRender {
public:
    static constexpr std::string_view NAME_COLOR = "#FEB43F";
    static constexpr std::string_view CAPTION_COLOR = "#2E747E";
    static constexpr std::string_view VALUE_COLOR = "#FFFFFF";

    explicit TermItemRender(std::shared_ptr<platform::Sprite> skin);
    ~TermItemRender() override;

    // The row's markup for a team.
    [[nodiscard]] static std::string labelOf(const NPCTermVO& team);

    void showData() override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<TextButton> enterBtn_;
};

}  // namespace kestoria
