#include "platform/assets/AssetLibrary.h"

#include "platform/backend/StageImage.h"
#include "platform/io/AssetsRoot.h"
#include "support/ObjectPicture.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using platform::AssetLibrary;
using testsupport::ObjectPicture;

namespace {

std::string code(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The packaged skins' art, laid out on the stage in rows as it comes.
class PackagedArtTest : public testsupport::StageTest {
protected:
    PackagedArtTest() { EXPECT_TRUE(library.loadFolder(platform::AssetsRoot::path() / "skins").empty()); }

    // The pictures of the named classes at their own size, `across` a row.
    std::vector<ObjectPicture> draw(const std::vector<std::string>& names, int across, const std::string& keepAs) {
        std::vector<std::shared_ptr<platform::DisplayObject>> shown;
        double x = 0;
        double y = 0;
        double rowHeight = 0;
        for (const auto& name : names) {
            auto art = library.create(name);
            if (!art) {
                ADD_FAILURE() << "no art for " << name;
                continue;
            }
            if (shown.size() % static_cast<std::size_t>(across) == 0 && !shown.empty()) {
                x = 0;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            art->setX(x);
            art->setY(y);
            x += art->width() + 4;
            rowHeight = std::max(rowHeight, art->height());
            stage->addChild(art);
            shown.push_back(art);
        }
        const platform::StageImage image(*stage);
        if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
            EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / keepAs));
        }
        std::vector<ObjectPicture> pictures;
        for (const auto& art : shown) pictures.emplace_back(image, *art);
        for (const auto& art : shown) stage->removeChild(art.get());
        return pictures;
    }

    AssetLibrary library;
};

}  // namespace

// Every small icon is a picture of its own at its 24 px, and the prices' gold, food and ruby
// (S018, S019, S020) are among them.
TEST_F(PackagedArtTest, TheFortyThreeSmallIconsArePairwiseDifferent) {
    std::vector<std::string> names;
    for (int n = 1; n <= 43; ++n) names.push_back(code("main.Icon_S%03d", n));
    const auto pictures = draw(names, 20, "small-icons.png");
    ASSERT_EQ(pictures.size(), 43u);
    EXPECT_EQ(pictures[17].width(), 24);
    for (const auto& [a, b] : testsupport::alikePairs(pictures)) {
        ADD_FAILURE() << names[a] << " looks like " << names[b];
    }
}

// Each family of id-made art gives as many codes in a row as many different pictures as its
// pool promises; kinds of items with a pool of their own tell their codes apart as well.
TEST_F(PackagedArtTest, CodesInARowShowDifferentPicturesUpToThePoolsSize) {
    const struct {
        const char* format;
        int count;
    } families[] = {
        {"hero_face_4012_%04d", 24}, {"equi_7005_%04d", 12}, {"tech_3001_%04d", 8}, {"equi_6001_%04d", 5},
        {"equi_6002_%04d", 3},       {"equi_6003_%04d", 3},  {"equi_6004_%04d", 3}, {"equi_6005_%04d", 3},
        {"equi_6006_%04d", 3},       {"trader_7001_%04d", 6}, {"trader_7101_%04d", 6}, {"trader_7201_%04d", 6},
        {"ore_4101_%04d", 4},
    };
    for (const auto& f : families) {
        std::vector<std::string> names;
        for (int n = 1; n <= f.count; ++n) names.push_back(code(f.format, n));
        const auto pictures = draw(names, 8, code(f.format, 0) + ".png");
        for (const auto& [a, b] : testsupport::alikePairs(pictures)) {
            ADD_FAILURE() << names[a] << " looks like " << names[b];
        }
    }
}
