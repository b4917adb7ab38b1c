/*
 * Pages through the cities of one region. show sets the region and hands over to changePage, which
 * limits the page number, sends the request and updates the controls at once; the cities are drawn
 * later, when the update event reaches onUpdataArea. The page count lives in the shared
 * SystermProxy together with the region it belongs to, and count() compares the two before
 * trusting it.
 */
#include "views/area/AreaCityView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/area/CitysView.h"
#include "views/area/PageControls.h"
#include "views/component/ArrowButton.h"

#include <limits>

namespace kestoria {

using namespace CommandCodes;

AreaCityView::AreaCityView() {
    setView(SKIN);
    citys_ = std::make_shared<CitysView>();
    addChildAt(citys_, 0);
    // The callback reads blockId_ and count() at each press, so the buttons always work from the
    // current page and region.
    PageControls::make(*this, jumpBtn_, preBtn_, nextBtn_, [this](PageControls::Ask ask) {
        changePage(PageControls::asked(*this, ask, blockId_, count()));
    });
    listen(GameDefine::EVENT_AREA_UPDATA, &AreaCityView::onUpdataArea);
}

AreaCityView::~AreaCityView() = default;

void AreaCityView::show(std::string areaId, std::int32_t blockId) {
    // Must be set before changePage, which uses it both in the request and, through count(), for
    // the limit.
    areaId_ = std::move(areaId);
    blockId_ = blockId;
    changePage(blockId);
}

std::int32_t AreaCityView::count() const {
    // If the last region had 3 pages and page 8 of a new one is wanted, the old count would cut it
    // to 3; the largest integer lets 8 through.
    const SystermProxy& proxy = ModelLocator::Instance().systerProxy();
    // Another region's count would lower this one's first page: none until its own reply.
    if (proxy.areaCountedId && *proxy.areaCountedId != areaId_) return std::numeric_limits<std::int32_t>::max();
    return proxy.areaToatalBlock;
}

void AreaCityView::changePage(std::int32_t page) {
    // Limited first, so that the request, the shared page number and the controls all agree.
    blockId_ = PageControls::clamp(page, count());
    request(World::FAMILY, World::REGION_PAGE, platform::Value::array({areaId_, blockId_}));
    // AreaFoodView reads this shared number as its starting page for the mines.
    ModelLocator::Instance().systerProxy().areaCurrBlockId = blockId_;
    PageControls::showPage(*this, preBtn_.get(), nextBtn_.get(), blockId_, count());
}

void AreaCityView::onUpdataArea() {
    SystermProxy& proxy = ModelLocator::Instance().systerProxy();
    // Marks the proxy's count as belonging to this region; from here on count() returns it.
    proxy.areaCountedId = areaId_;
    setChildText("areaNameTxt", proxy.areaName);
    if (citys_) citys_->updateCitys(proxy.citys);
    proxy.areaCurrBlockId = blockId_;
    // Set again because changePage may have run without a known count. On page 5 of 5 the button
    // goes off, on page 4 it stays on.
    if (nextBtn_) nextBtn_->setEnabled(blockId_ != proxy.areaToatalBlock);
    setFilters({});
}

void AreaCityView::destroy() {
    for (auto* button : {&jumpBtn_, &preBtn_, &nextBtn_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (citys_) citys_->destroy();
    citys_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
