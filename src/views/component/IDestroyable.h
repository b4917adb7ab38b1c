#pragma once

namespace kestoria {

// What an owner takes down when it is done with it: widgets and views. destroy() removes the
// object's listeners, destroys what it made and lets go of its display objects; a second call
// does nothing. It is the game's "take down", not C++ destruction.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;

protected:
    IDestroyable() = default;
    IDestroyable(const IDestroyable&) = default;
    IDestroyable& operator=(const IDestroyable&) = default;
};

}  // namespace kestoria
