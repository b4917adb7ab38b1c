/*
 * Drives the two portrait seats of the dialog skin and hands out its text field and mask.
 * setImagtes() fills both seats and hides them; showImage() then shows one seat per line and can
 * change its face. Seats and skin parts may be absent, so each use of a seat checks for null.
 */
#include "views/dialog/DialogView.h"

#include "platform/geom/Rectangle.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

namespace {

void setShown(const IconSeat* seat, bool shown) {
    if (seat && seat->skin()) seat->skin()->setVisible(shown);
}

// Turns the picture about its own box, which stays where the seat put it.
void mirror(platform::DisplayObject& picture) {
    // The rectangle is in the picture's own coordinates, so x must move by both edges, scaled. At
    // x 10, scale 1 and a box from 0 to 80, the new x is 90 and the picture still covers 10 to 90.
    const platform::Rectangle r = picture.getRect(picture);
    const double scale = picture.scaleX();
    picture.setScaleX(-scale);
    picture.setX(picture.x() + (2 * r.x + r.width) * scale);
}

}  // namespace

DialogView::DialogView() {
    setView(SKIN);
    left_ = IconSeat::on(dis<platform::Sprite>("icon_left"));
    right_ = IconSeat::on(dis<platform::Sprite>("icon_right"));
    if (auto marker = dis<platform::Sprite>("leaderCoin")) marker->setButtonMode(true);
}

DialogView::~DialogView() = default;

void DialogView::setImagtes(std::string_view left, std::string_view right) {
    if (left_) left_->addDis(ObjectUtils::GetInstanceByClassName(left.empty() ? DEFAULT_LEFT : left));
    if (right_) right_->addDis(ObjectUtils::GetInstanceByClassName(right.empty() ? DEFAULT_RIGHT : right));
    setShown(left_.get(), false);
    setShown(right_.get(), false);
}

void DialogView::showImage(std::string_view side, std::string_view faceId) {
    const bool right = FieldReader::toWhole(platform::Value(std::string(side))) == RIGHT_SIDE;
    setShown(left_.get(), !right);
    setShown(right_.get(), right);
    IconSeat* seat = right ? right_.get() : left_.get();
    // Leaving here on an empty id also keeps the left picture from being mirrored back.
    if (!seat || faceId.empty()) return;
    const auto face = BitmapUtils::getHeroface(faceId);
    // The seat places the picture first, since mirror() works from that position.
    seat->addDis(face);
    if (!right) mirror(*face);
}

void DialogView::showIcon(bool visible) {
    if (auto marker = dis("leaderCoin")) marker->setVisible(visible);
}

std::shared_ptr<platform::TextField> DialogView::textField() const { return dis<platform::TextField>("megTxt"); }

std::shared_ptr<platform::DisplayObject> DialogView::maskMC() const { return dis("maskMC"); }

}  // namespace kestoria
