#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <new>
#include <utility>

namespace platform {

// A growable list like std::vector whose first storage can be lent by its owner: a list made
// with room after its owner's block keeps its elements there until it outgrows the room, so a
// short list and its owner are one allocation. Grown or made without room, it keeps its
// elements on the heap as a vector does. Iterators are pointers and end with any growth.
template <class T>
class InlineList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() noexcept = default;
    InlineList(std::initializer_list<T> items) { append(items.begin(), items.end()); }
    template <std::forward_iterator It>
    InlineList(It first, It last) {
        append(first, last);
    }
    // An empty list whose first `capacity` elements go into `room`, which outlives the list.
    InlineList(T* room, std::size_t capacity) noexcept : data_(room), capacity_(capacity), lent_(true) {}

    InlineList(const InlineList& other) { append(other.begin(), other.end()); }
    InlineList(InlineList&& other) noexcept { take(std::move(other)); }
    InlineList& operator=(const InlineList& other) {
        if (this != &other) {
            InlineList copy(other);
            clear();
            take(std::move(copy));
        }
        return *this;
    }
    InlineList& operator=(InlineList&& other) noexcept {
        if (this != &other) {
            clear();
            take(std::move(other));
        }
        return *this;
    }
    ~InlineList() {
        clear();
        freeHeap();
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] std::size_t capacity() const noexcept { return capacity_; }

    [[nodiscard]] T* data() noexcept { return data_; }
    [[nodiscard]] const T* data() const noexcept { return data_; }
    [[nodiscard]] iterator begin() noexcept { return data_; }
    [[nodiscard]] iterator end() noexcept { return data_ + size_; }
    [[nodiscard]] const_iterator begin() const noexcept { return data_; }
    [[nodiscard]] const_iterator end() const noexcept { return data_ + size_; }

    [[nodiscard]] T& operator[](std::size_t i) noexcept { return data_[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    [[nodiscard]] T& back() noexcept { return data_[size_ - 1]; }
    [[nodiscard]] const T& back() const noexcept { return data_[size_ - 1]; }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) moveTo(capacity);
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            // Made first: an argument may be one of the elements that growing moves away.
            T made(std::forward<Args>(args)...);
            moveTo(std::max<std::size_t>(8, capacity_ * 2));
            return *new (data_ + size_++) T(std::move(made));
        }
        return *new (data_ + size_++) T(std::forward<Args>(args)...);
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() noexcept { data_[--size_].~T(); }
    void resize(std::size_t size) {
        reserve(size);
        while (size_ < size) new (data_ + size_++) T();
        shrinkTo(size);
    }
    // Removes [first, last), moving the later elements down; returns where the removed began.
    iterator erase(const_iterator first, const_iterator last) {
        T* to = data_ + (first - data_);
        shrinkTo(static_cast<std::size_t>(std::move(data_ + (last - data_), end(), to) - data_));
        return to;
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    void clear() noexcept { shrinkTo(0); }

private:
    template <class It>
    void append(It first, It last) {
        reserve(size_ + static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first) new (data_ + size_++) T(*first);
    }
    void shrinkTo(std::size_t size) noexcept {
        if (size >= size_) return;
        for (T* at = data_ + size; at != data_ + size_; ++at) at->~T();
        size_ = size;
    }
    // Takes the other list's elements: its heap storage as it is, lent elements one by one.
    void take(InlineList&& other) noexcept {
        freeHeap();
        if (other.lent_) {
            data_ = nullptr;
            capacity_ = 0;
            lent_ = false;
            if (other.size_ > 0) {
                moveTo(other.size_);
                for (T& item : other) new (data_ + size_++) T(std::move(item));
                other.clear();
            }
            return;
        }
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        lent_ = false;
    }
    void moveTo(std::size_t capacity) {
        T* grown = static_cast<T*>(::operator new(capacity * sizeof(T)));
        for (std::size_t i = 0; i < size_; ++i) {
            new (grown + i) T(std::move(data_[i]));
            data_[i].~T();
        }
        freeHeap();
        data_ = grown;
        capacity_ = capacity;
        lent_ = false;
    }
    void freeHeap() noexcept {
        if (!lent_ && data_ != nullptr) ::operator delete(data_);
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool lent_ = false;
};

}  // namespace platform
