/*
 * Cuts an object's bounding box out of a rendered stage image and compares such cut-outs pixel by
 * pixel. The box is measured against the topmost parent, rounded outward and clipped to the image.
 */
#include "support/ObjectPicture.h"

#include "platform/backend/StageImage.h"
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

ObjectPicture::ObjectPicture(const platform::StageImage& image, const platform::DisplayObject& object) {
    const platform::DisplayObject* root = &object;
    while (const platform::DisplayObject* up = root->parent()) root = up;
    const auto bounds = object.getBounds(*root);
    // Rounding outward keeps partly covered edge pixels: x 10.4 with width 5.2 spans columns 10 to
    // 15.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.x)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.y)));
    const int right = std::min(image.width(), static_cast<int>(std::ceil(bounds.x + bounds.width)));
    const int bottom = std::min(image.height(), static_cast<int>(std::ceil(bounds.y + bounds.height)));
    // An object wholly off the image gives a negative span, which becomes 0.
    width_ = std::max(0, right - left);
    height_ = std::max(0, bottom - top);
    for (int y = top; y < top + height_; ++y) {
        for (int x = left; x < left + width_; ++x) pixels_.push_back(image.pixel(x, y));
    }
}

bool ObjectPicture::differsFrom(const ObjectPicture& other) const {
    // Equal sizes also keep the index into the other picture's pixels in range below.
    if (width_ != other.width_ || height_ != other.height_) return true;
    std::size_t different = 0;
    for (std::size_t i = 0; i < pixels_.size(); ++i) different += pixels_[i] != other.pixels_[i];
    // Of 1600 pixels, 160 differing still count as alike and 161 do not; two empty pictures are
    // alike.
    return different * 10 > pixels_.size();
}

std::vector<std::pair<std::size_t, std::size_t>> alikePairs(const std::vector<ObjectPicture>& pictures) {
    std::vector<std::pair<std::size_t, std::size_t>> alike;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            if (!pictures[i].differsFrom(pictures[j])) alike.emplace_back(i, j);
        }
    }
    return alike;
}

}  // namespace testsupport
