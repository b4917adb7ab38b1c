/*
 * Builds named display objects of a known size, each filled with one plain rectangle.
 */
#include "support/StageTest.h"

namespace testsupport {

namespace {

void fill(platform::Graphics& g, double w, double h) {
    g.beginFill(0x808080);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

}  // namespace

std::shared_ptr<platform::Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    // The fill starts at the sprite's own origin, so box("a", 10, 20, 30, 40) covers 10 to 40
    // across and 20 to 60 down in its parent.
    fill(s->graphics(), w, h);
    return s;
}

std::shared_ptr<platform::MovieClip> clip(const std::string& name, double w, double h, int frames) {
    auto c = std::make_shared<platform::MovieClip>();
    c->setName(name);
    c->setTotalFrames(frames);
    fill(c->graphics(), w, h);
    c->gotoAndStop(1);
    return c;
}

}  // namespace testsupport
