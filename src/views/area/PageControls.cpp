#include "views/area/PageControls.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "views/base/BaseView.h"
#include "utils/Language.h"
#include "views/component/ArrowButton.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace kestoria {

namespace {

constexpr std::string_view JUMP = "2012,16001";
constexpr std::string_view PREVIOUS = "2012,16002";
constexpr std::string_view NEXT = "2012,16003";

std::unique_ptr<ArrowButton> arrow(const BaseView& view, std::string_view name, std::string_view label) {
    auto skin = view.dis<platform::Sprite>(name);
    if (!skin) return nullptr;
    auto button = std::make_unique<ArrowButton>(std::move(skin));
    button->setLabel(Language::getLanguage(label));
    return button;
}

bool hit(const platform::MouseEvent& event, const ArrowButton* button) {
    return button && button->skin().get() == event.target();
}

}  // namespace

void PageControls::make(BaseView& view, std::unique_ptr<ArrowButton>& jump, std::unique_ptr<ArrowButton>& pre,
                        std::unique_ptr<ArrowButton>& next) {
    jump = arrow(view, "jumpBtn", JUMP);
    pre = arrow(view, "preBtn", PREVIOUS);
    next = arrow(view, "nextBtn", NEXT);
}

std::int32_t PageControls::clamp(std::int32_t page, std::int32_t count) {
    if (page < 1) return 1;
    return page > count ? count : page;
}

void PageControls::showPage(const BaseView& view, ArrowButton* pre, ArrowButton* next, std::int32_t page,
                            std::int32_t count) {
    if (pre) pre->setEnabled(page != 1);
    if (next) next->setEnabled(page != count);
    if (auto field = view.dis<platform::TextField>("pageTxt")) field->setText(std::to_string(page));
}

std::optional<std::int32_t> PageControls::asked(const BaseView& view, const platform::MouseEvent& event,
                                                const ArrowButton* jump, const ArrowButton* pre,
                                                const ArrowButton* next, std::int32_t page, std::int32_t count) {
    if (hit(event, jump) && jump->enabled()) {
        auto field = view.dis<platform::TextField>("pageTxt");
        const std::string typed = field ? field->text() : std::string();
        const long value = typed.empty() ? 0 : std::strtol(typed.c_str(), nullptr, 10);
        return value > count ? count : static_cast<std::int32_t>(value);
    }
    if (hit(event, pre) && pre->enabled()) return page - 1;
    if (hit(event, next) && next->enabled()) return page + 1;
    return std::nullopt;
}

}  // namespace kestoria
