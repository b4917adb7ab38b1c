#pragma once

#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class ArrowButton;
class FoodsView;
class MinesView;

// The farm page (kind 0) or the gold-mine pages (kind 1), the scene at level two, kept when the
// kind changes and shown again with the new one. The farms have no paging; the mines page as
// the region pages do, from the page shown last on either.
class AreaFoodView : public BaseView {
public:
    static constexpr std::string_view SKIN = "area.FoodScreen";

    AreaFoodView();
    ~AreaFoodView() override;

    void show(std::int32_t kind);
    // Mode 0 the farms without the page controls, any other the mines with them.
    void showScreen(std::int32_t mode = 0);
    void changePage(std::int32_t page);

    [[nodiscard]] std::int32_t kind() const { return kind_; }
    [[nodiscard]] std::int32_t page() const { return page_; }
    [[nodiscard]] FoodsView* foods() const { return foods_.get(); }
    [[nodiscard]] MinesView* mines() const { return mines_.get(); }
    [[nodiscard]] ArrowButton* preBtn() const { return preBtn_.get(); }
    [[nodiscard]] ArrowButton* nextBtn() const { return nextBtn_.get(); }

    void destroy() override;

private:
    void onGetMinesData();

    std::int32_t kind_ = 0;
    std::int32_t page_ = 0;
    std::shared_ptr<FoodsView> foods_;
    std::shared_ptr<MinesView> mines_;
    std::unique_ptr<ArrowButton> jumpBtn_;
    std::unique_ptr<ArrowButton> preBtn_;
    std::unique_ptr<ArrowButton> nextBtn_;
};

}  // namespace kestoria
