#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace kestoria {

class ArrowButton;
class BaseView;

// The paging shared by the region pages and the mine pages: the jump, previous and next arrows
// on a view's skin, the page field (`pageTxt`), and the clamp of a page to 1 .. the count.
class PageControls {
public:
    enum class Ask { Jump, Previous, Next };

    // The three arrows; a tap on an enabled one calls `tapped` with its kind.
    static void make(BaseView& view, std::unique_ptr<ArrowButton>& jump, std::unique_ptr<ArrowButton>& pre,
                     std::unique_ptr<ArrowButton>& next, const std::function<void(Ask)>& tapped);
    [[nodiscard]] static std::int32_t clamp(std::int32_t page, std::int32_t count);
    // Enables the arrows by the page and writes it into the page field.
    static void showPage(const BaseView& view, ArrowButton* pre, ArrowButton* next, std::int32_t page,
                         std::int32_t count);
    // The page an arrow asks for: the typed one (empty is 0, lowered to the count), the one before
    // or the one after.
    [[nodiscard]] static std::int32_t asked(const BaseView& view, Ask ask, std::int32_t page, std::int32_t count);
};

}  // namespace kestoria
