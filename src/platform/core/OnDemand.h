#pragma once

#include <memory>

namespace platform {

// A block of fields that most holders never fill, kept off the holder until something writes to
// it: an unfilled block reads as one made by default, and fill() makes it on the first write.
// A copy of the holder copies the block, so two holders never share one.
//   OnDemand<Cultivation> Cultivate;
//   Cultivate.fill().Level = "3";      // made here
//   show(Cultivate->Level);            // "" until filled
template <class T>
class OnDemand {
public:
    OnDemand() = default;
    OnDemand(const OnDemand& other) : block_(other.block_ ? std::make_unique<T>(*other.block_) : nullptr) {}
    OnDemand& operator=(const OnDemand& other) {
        if (this != &other) block_ = other.block_ ? std::make_unique<T>(*other.block_) : nullptr;
        return *this;
    }
    OnDemand(OnDemand&&) noexcept = default;
    OnDemand& operator=(OnDemand&&) noexcept = default;
    ~OnDemand() = default;

    [[nodiscard]] const T& get() const { return block_ ? *block_ : unfilled(); }
    [[nodiscard]] const T& operator*() const { return get(); }
    [[nodiscard]] const T* operator->() const { return &get(); }
    // The block to write to, made on the first call.
    [[nodiscard]] T& fill() {
        if (!block_) block_ = std::make_unique<T>();
        return *block_;
    }
    [[nodiscard]] bool filled() const { return block_ != nullptr; }

private:
    static const T& unfilled() {
        static const T made{};
        return made;
    }

    std::unique_ptr<T> block_;
};

}  // namespace platform
