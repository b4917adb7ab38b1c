#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>

namespace kestoria {

class HeroInfo;
class HeroListView;

// What the hero window's carousel tabs share: each takes the one hero carousel when it is made
// and again when it is shown while another tab holds it, reloads its data on a change of hero
// only while it is the tab shown, and gives the carousel up (it lives on) when destroyed. The
// carousel is read from HeroListView::instance() in the constructor only, which asks for the
// hero list; callData never does, so a refresh cannot ask for the list again.
class HeroCarouselTab : public BaseView {
public:
    void destroy() override;
    // A request about one hero, named by its echo (HeroIdEcho) as request id; nothing for a hero
    // whose id has no echo. The fields are [hero id] unless given.
    static void sendForHero(std::uint32_t command1, std::uint32_t command2, const HeroInfo& hero,
                            const platform::Value& fields = platform::Value());

protected:
    HeroCarouselTab();

    [[nodiscard]] const std::shared_ptr<HeroListView>& carousel() const { return carousel_; }
    [[nodiscard]] bool holdsCarousel() const;
    // The carousel taken back when another tab holds it.
    void takeCarousel();
    // Whether this tab is the one the hero window shows now.
    [[nodiscard]] bool isShownTab() const;

private:
    void onHeroSelected();

    std::shared_ptr<HeroListView> carousel_;
};

}  // namespace kestoria
