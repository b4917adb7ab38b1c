#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class ArrowButton;
class BaseView;

// The paging shared by the region pages and the mine pages: the jump, previous and next arrows
// on a view's skin, the page field (`pageTxt`), and the clamp of a page to 1 .. the count.
class PageControls {
public:
    static void make(BaseView& view, std::unique_ptr<ArrowButton>& jump, std::unique_ptr<ArrowButton>& pre,
                     std::unique_ptr<ArrowButton>& next);
    [[nodiscard]] static std::int32_t clamp(std::int32_t page, std::int32_t count);
    // Enables the arrows by the page and writes it into the page field.
    static void showPage(const BaseView& view, ArrowButton* pre, ArrowButton* next, std::int32_t page,
                         std::int32_t count);
    // The page a tap asks for: the typed one (empty is 0, lowered to the count), the one before or
    // the one after; none when the tap missed the arrows or hit a disabled one.
    [[nodiscard]] static std::optional<std::int32_t> asked(const BaseView& view, const platform::MouseEvent& event,
                                                           const ArrowButton* jump, const ArrowButton* pre,
                                                           const ArrowButton* next, std::int32_t page,
                                                           std::int32_t count);
};

}  // namespace kestoria
