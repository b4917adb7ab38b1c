/*
 * Builds the rows of the VIP level table from constants, without waiting for a reply. The
 * constructor hooks fill to the moment the view joins the stage, and destroy unhooks it; callData
 * separately asks for the VIP figures that RechargePage draws.
 */
#include "views/topUp/RechargeIntroView.h"

#include "views/component/list/ScrollListComponet.h"
#include "views/topUp/RechargeIntroRender.h"

#include <string>
#include <vector>

namespace kestoria {

namespace {

// The description of VIP level n is language text 2012,<FIRST_INFO + n>.
constexpr int FIRST_INFO = 18002;

}  // namespace

RechargeIntroView::RechargeIntroView()
    : RechargePage(SKIN, {IRender::classOf<RechargeIntroRender>(), RechargeIntroRender::SKIN}) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &RechargeIntroView::fill);
}

RechargeIntroView::~RechargeIntroView() = default;

void RechargeIntroView::callData() { askVipData(); }

void RechargeIntroView::fill() {
    if (!list()) return;
    std::vector<platform::ListItem> rows;
    // Levels count from 1, so the ids run from 18002 + 1 = 18003 for level 1 to 18002 + 10 = 18012
    // for level 10.
    for (int n = 1; n <= LEVELS; ++n) {
        rows.emplace_back(platform::Value::object(
            {{"level", n}, {"info", "2012," + std::to_string(FIRST_INFO + n)}}));
    }
    // Replaces the whole content, so showing the tab again does not add the rows twice.
    list()->setData(std::move(rows));
}

void RechargeIntroView::destroy() {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &RechargeIntroView::fill);
    RechargePage::destroy();
}

}  // namespace kestoria
