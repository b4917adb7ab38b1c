#pragma once

#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class ArrowButton;
class CitysView;

// A region's pages of player cities, the scene at level two, kept when the region or page
// changes and shown again with the new ones: the page's 16 seats beneath the region's name and
// the page controls (jump to the typed page, previous, next).
class AreaCityView : public BaseView {
public:
    static constexpr std::string_view SKIN = "area.CityScreen";

    AreaCityView();
    ~AreaCityView() override;

    // Shows the region's page.
    void show(std::string areaId, std::int32_t blockId);
    // Asks for a page, clamped to 1 .. the region's count.
    void changePage(std::int32_t page);

    [[nodiscard]] const std::string& areaId() const { return areaId_; }
    [[nodiscard]] std::int32_t blockId() const { return blockId_; }
    [[nodiscard]] CitysView* citys() const { return citys_.get(); }
    [[nodiscard]] ArrowButton* preBtn() const { return preBtn_.get(); }
    [[nodiscard]] ArrowButton* nextBtn() const { return nextBtn_.get(); }
    [[nodiscard]] ArrowButton* jumpBtn() const { return jumpBtn_.get(); }

    void destroy() override;

private:
    // The pages of the region shown: its own count once its first reply came, none before.
    [[nodiscard]] std::int32_t count() const;
    void onUpdataArea();

    std::string areaId_;
    std::int32_t blockId_ = 0;
    std::shared_ptr<CitysView> citys_;
    std::unique_ptr<ArrowButton> jumpBtn_;
    std::unique_ptr<ArrowButton> preBtn_;
    std::unique_ptr<ArrowButton> nextBtn_;
};

}  // namespace kestoria
