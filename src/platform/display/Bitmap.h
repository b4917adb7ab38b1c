#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <memory>

namespace platform {

// Shows picture data at its own size from the origin. Not interactive: a hit on it goes to its
// nearest interactive ancestor.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : data_(std::move(data)) {}

    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        data_ = std::move(data);
        lookChanged();
    }

protected:
    [[nodiscard]] std::optional<Rectangle> contentBounds(bool /*withStrokes*/) const override {
        if (!data_) return std::nullopt;
        return Rectangle{0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
    }
    [[nodiscard]] bool contentHit(const Point& local) const override {
        const auto box = contentBounds(false);
        return box && box->containsPoint(local);
    }

private:
    std::shared_ptr<BitmapData> data_;
};

}  // namespace platform
