#pragma once

#include <memory>

namespace platform {

// A liveness token for objects that are not shared-owned (singletons, widgets held by
// unique_ptr): registrations made with it are dropped once the object is destroyed, so no
// dangling owner is ever called. A copy gets a token of its own.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    [[nodiscard]] std::weak_ptr<void> lifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

// Base of shared-owned objects (display objects, views). Listeners registered by one keep it
// alive until they are removed, as the original runtime's listeners did. The token covers the
// time before the first shared_ptr exists (registrations made in a constructor).
class SharedObject : public std::enable_shared_from_this<SharedObject>, public Lifetime {
public:
    virtual ~SharedObject() = default;

protected:
    SharedObject() = default;
    SharedObject(const SharedObject&) = default;
    SharedObject& operator=(const SharedObject&) = default;
};

}  // namespace platform
