#pragma once

#include "views/base/BaseView.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class TextField;
}

namespace kestoria {

class CropsInfo;
class TextButton;

// The guild search dialog: finds the first guild of the last non-empty list whose name is the
// typed one exactly, runs the callback and closes. A name that cannot be a guild name is
// refused with an alert and the dialog stays.
class SearchGroupView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupSearchMc";
    static constexpr int INPUT_LIMIT = 8;
    static constexpr int NAME_WIDTH = 12;

    explicit SearchGroupView(std::function<void()> onSearch = {});
    ~SearchGroupView() override;

    // A missing or empty list keeps the one the dialog has.
    void showData(const std::vector<std::shared_ptr<CropsInfo>>& guilds);
    // The index found by the last search, -1 for none.
    [[nodiscard]] int getIndex() const { return _index; }
    // One to twelve letters, digits, underscores or CJK ideographs (U+4E00 to U+9FA5).
    [[nodiscard]] static bool isGuildName(std::string_view name);
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void search();

    std::function<void()> _onSearch;
    std::vector<std::shared_ptr<CropsInfo>> _guilds;
    int _index = -1;
    std::shared_ptr<platform::TextField> _inputTxt;
    std::unique_ptr<TextButton> _searchBtn;
};

}  // namespace kestoria
