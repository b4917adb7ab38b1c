#pragma once

#include "platform/controls/ListCell.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A row of the ranking table on the clip "RankRenderer": name, guild, figure and place of its
// RankingInfo, all shown as plain text. A cell given no ranking record keeps what it showed.
class DataListRenderer : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "RankRenderer";

    DataListRenderer();

    void setData(const platform::ListItem& item) override;

private:
    std::shared_ptr<platform::TextField> nameTxt_;
    std::shared_ptr<platform::TextField> guildTxt_;
    std::shared_ptr<platform::TextField> lvTxt_;
    std::shared_ptr<platform::TextField> rankTxt_;
};

}  // namespace kestoria
