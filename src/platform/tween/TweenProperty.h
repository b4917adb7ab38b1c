#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace platform {

// A numeric property of a display object that a tween moves: how to read it and how to write it.
struct TweenProperty {
    std::function<double(const DisplayObject&)> get;
    std::function<void(DisplayObject&, double)> set;

    static TweenProperty x() { return of(&DisplayObject::x, &DisplayObject::setX); }
    static TweenProperty y() { return of(&DisplayObject::y, &DisplayObject::setY); }
    static TweenProperty alpha() { return of(&DisplayObject::alpha, &DisplayObject::setAlpha); }
    static TweenProperty scaleX() { return of(&DisplayObject::scaleX, &DisplayObject::setScaleX); }
    static TweenProperty scaleY() { return of(&DisplayObject::scaleY, &DisplayObject::setScaleY); }
    static TweenProperty rotation() { return of(&DisplayObject::rotation, &DisplayObject::setRotation); }

    // Any numeric property of a display-object class, by its getter and setter. On an object of
    // another class it reads 0 and writes nothing.
    template <class T>
    static TweenProperty of(double (T::*getter)() const, void (T::*setter)(double)) {
        static_assert(std::is_base_of_v<DisplayObject, T>, "tweens move display objects");
        return {[getter](const DisplayObject& o) {
                    const auto* t = dynamic_cast<const T*>(&o);
                    return t ? (t->*getter)() : 0.0;
                },
                [setter](DisplayObject& o, double v) {
                    if (auto* t = dynamic_cast<T*>(&o)) (t->*setter)(v);
                }};
    }
};

}  // namespace platform
