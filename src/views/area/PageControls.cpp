/*
 * Holds the paging logic that several views share and keeps no state of its own: the view, the
 * arrows and the page numbers come from the caller. make builds the arrows and ties each to its
 * kind, asked turns a tapped kind into a page number, and showPage draws the page chosen.
 */
#include "views/area/PageControls.h"

#include "platform/text/TextField.h"
#include "views/base/BaseView.h"
#include "utils/Language.h"
#include "views/component/ArrowButton.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace kestoria {

namespace {

constexpr std::string_view JUMP = "2012,16001";
constexpr std::string_view PREVIOUS = "2012,16002";
constexpr std::string_view NEXT = "2012,16003";

// Null when the skin has no such child; make and showPage accept a missing arrow.
std::unique_ptr<ArrowButton> arrow(const BaseView& view, std::string_view name, std::string_view label) {
    auto skin = view.dis<platform::Sprite>(name);
    if (!skin) return nullptr;
    auto button = std::make_unique<ArrowButton>(std::move(skin));
    button->setLabel(Language::getLanguage(label));
    return button;
}

}  // namespace

void PageControls::make(BaseView& view, std::unique_ptr<ArrowButton>& jump, std::unique_ptr<ArrowButton>& pre,
                        std::unique_ptr<ArrowButton>& next, const std::function<void(Ask)>& tapped) {
    jump = arrow(view, "jumpBtn", JUMP);
    pre = arrow(view, "preBtn", PREVIOUS);
    next = arrow(view, "nextBtn", NEXT);
    const std::pair<ArrowButton*, Ask> arrows[] = {
        {jump.get(), Ask::Jump}, {pre.get(), Ask::Previous}, {next.get(), Ask::Next}};
    for (const auto& entry : arrows) {
        const Ask ask = entry.second;
        // The callback and the kind are captured by copy, because both the reference and the loop
        // variable end before a tap comes.
        if (entry.first) entry.first->onTap([tapped, ask] { tapped(ask); });
    }
}

// Page 0 gives 1, and page 9 of 5 gives 5.
std::int32_t PageControls::clamp(std::int32_t page, std::int32_t count) {
    if (page < 1) return 1;
    return page > count ? count : page;
}

void PageControls::showPage(const BaseView& view, ArrowButton* pre, ArrowButton* next, std::int32_t page,
                            std::int32_t count) {
    // On a single page both arrows are off.
    if (pre) pre->setEnabled(page != 1);
    if (next) next->setEnabled(page != count);
    if (auto field = view.dis<platform::TextField>("pageTxt")) field->setText(std::to_string(page));
}

// The result can lie outside the pages: Previous on page 1 gives 0.
std::int32_t PageControls::asked(const BaseView& view, Ask ask, std::int32_t page, std::int32_t count) {
    if (ask == Ask::Previous) return page - 1;
    if (ask == Ask::Next) return page + 1;
    auto field = view.dis<platform::TextField>("pageTxt");
    const std::string typed = field ? field->text() : std::string();
    const long value = typed.empty() ? 0 : std::strtol(typed.c_str(), nullptr, 10);
    // Compared as a long before narrowing, so a huge typed number becomes the count instead of
    // wrapping. Text that starts with no number reads as 0.
    return value > count ? count : static_cast<std::int32_t>(value);
}

}  // namespace kestoria
