#include "views/store/WhseView.h"

#include "platform/backend/StageImage.h"
#include "platform/controls/TileList.h"
#include "support/ObjectPicture.h"
#include "support/ScenarioFile.h"
#include "views/store/StoreTest.h"

#include <cstdlib>
#include <filesystem>

namespace storetest {
namespace {

// The demo's warehouse page: each of its twelve items shows a picture of its own, and the
// locked slots of the second page the lock.
TEST_F(StoreTest, TheDemosWarehousePageShowsEachItemInItsOwnPicture) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    open(0);
    const auto whse = tab<kestoria::WhseView>();
    ASSERT_TRUE(whse);
    const auto first = page(*whse, 0);
    const platform::StageImage shown(*stage);
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(shown.savePng(std::filesystem::path(folder) / "store-warehouse.png"));
    }
    std::vector<testsupport::ObjectPicture> items;
    for (int i = 0; i < 12; ++i) items.emplace_back(shown, *ui.get(*first->cellAt(i), "itemSeat/iconMc"));
    for (const auto& [a, b] : testsupport::alikePairs(items)) {
        ADD_FAILURE() << "items " << cells(*whse)[static_cast<std::size_t>(a)] << " and "
                      << cells(*whse)[static_cast<std::size_t>(b)] << " look alike";
    }
}

}  // namespace
}  // namespace storetest
