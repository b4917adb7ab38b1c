#pragma once

#include "platform/controls/ListCell.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A cell of the members' and the applicants' grids on "group.groupItemRenderMc": the name, and
// the ground at frame 2 while selected.
class GroupItenRenderer : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "group.groupItemRenderMc";

    GroupItenRenderer();

    void setData(const platform::ListItem& item) override;
    void setSelected(bool on) override;

private:
    std::shared_ptr<platform::MovieClip> skin_;
    std::shared_ptr<platform::MovieClip> bgMc_;
    std::shared_ptr<platform::TextField> labelTxt_;
};

}  // namespace kestoria
