/*
 * Switches one scene between the farm page and the paged gold mines. Both child views are made
 * once and stay in place; showScreen decides which is visible and whether the page controls are.
 * For mines, show passes on to changePage, which sends the request, and the reply event makes
 * onGetMinesData draw what the shared SystermProxy holds.
 */
#include "views/area/AreaFoodView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "views/area/FoodsView.h"
#include "views/area/MinesView.h"
#include "views/area/PageControls.h"
#include "views/component/ArrowButton.h"

namespace kestoria {

using namespace CommandCodes;

AreaFoodView::AreaFoodView() {
    setView(SKIN);
    foods_ = std::make_shared<FoodsView>();
    mines_ = std::make_shared<MinesView>();
    addChildAt(foods_, 0);
    addChildAt(mines_, 1);
    PageControls::make(*this, jumpBtn_, preBtn_, nextBtn_, [this](PageControls::Ask ask) {
        // The farms have no pages, so a press is ignored while kind 0 is shown.
        if (kind_ == 0) return;
        changePage(PageControls::asked(*this, ask, page_, ModelLocator::Instance().systerProxy().areaMineNum));
    });
    listen(GameDefine::EVENT_GET_MINES_DATA_SUCESSES, &AreaFoodView::onGetMinesData);
}

AreaFoodView::~AreaFoodView() = default;

void AreaFoodView::show(std::int32_t kind) {
    kind_ = kind;
    if (kind == 0) {
        showScreen(0);
        // Farms need no page request from this class, so the method ends here.
        if (foods_) foods_->show();
        return;
    }
    showScreen(1);
    // Starts from the page number shared with AreaCityView. Coming from region page 7 when there
    // are 5 mine pages, changePage limits it to 5.
    changePage(ModelLocator::Instance().systerProxy().areaCurrBlockId);
}

void AreaFoodView::showScreen(std::int32_t mode) {
    const bool mines = mode != 0;
    if (mines_) mines_->setVisible(mines);
    if (foods_) foods_->setVisible(!mines);
    // These children belong to paging, so they appear and vanish with the mines; a name the skin
    // lacks is skipped.
    for (const auto name : {"jumpBtn", "preBtn", "nextBtn", "pageTxt", "text_bg"}) {
        if (auto child = dis(name)) child->setVisible(mines);
    }
    if (!mines) {
        if (auto field = dis<platform::TextField>("pageTxt")) field->setText("");
    }
}

void AreaFoodView::changePage(std::int32_t page) {
    SystermProxy& proxy = ModelLocator::Instance().systerProxy();
    // page_ takes the limited value, and the same number goes to the request, the proxy and the
    // controls.
    page_ = PageControls::clamp(page, proxy.areaMineNum);
    request(World::FAMILY, World::MINES, platform::Value::array({page_}));
    proxy.areaCurrBlockId = page_;
    PageControls::showPage(*this, preBtn_.get(), nextBtn_.get(), page_, proxy.areaMineNum);
}

void AreaFoodView::onGetMinesData() {
    showScreen(1);
    // Reads the mines from the proxy, which must therefore be filled before the event is sent.
    if (mines_) mines_->updateMines(ModelLocator::Instance().systerProxy().mines);
}

void AreaFoodView::destroy() {
    // Looping over the addresses of the pointers lets one pass both destroy each button and clear
    // its member.
    for (auto* button : {&jumpBtn_, &preBtn_, &nextBtn_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (foods_) foods_->destroy();
    foods_.reset();
    if (mines_) mines_->destroy();
    mines_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
