#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class DisplayObject;
class StageImage;
}  // namespace platform

namespace testsupport {

// What an object looks like on a picture of the stage: the pixels within its bounds on the
// stage, row by row. Two pictures are told apart when more than a tenth of their pixels
// differ, so that a selection frame or a corner of the cell beneath does not make the same
// art count as two.
class ObjectPicture {
public:
    ObjectPicture(const platform::StageImage& image, const platform::DisplayObject& object);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool differsFrom(const ObjectPicture& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The indexes (i, j), i < j, of the pictures that do not differ; empty when all are distinct.
std::vector<std::pair<std::size_t, std::size_t>> alikePairs(const std::vector<ObjectPicture>& pictures);

}  // namespace testsupport
