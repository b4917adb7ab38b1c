/*
 * Gathers received bytes in one vector and finds the magic in them. Consuming only moves an
 * offset, and compact() does the costly shift, so many packets can be taken for one move. Spans
 * from unconsumed() last until the vector next changes.
 */
#include "net/ReceiveBuffer.h"

#include <algorithm>
#include <array>

namespace kestoria {

void ReceiveBuffer::append(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

bool ReceiveBuffer::findMagic(std::uint32_t magic) {
    // Appending cannot remove a magic already found, so the answer holds until consume() or
    // clear(); it does not say where the magic lies.
    if (found_) return true;
    const std::array<std::uint8_t, 4> needle{static_cast<std::uint8_t>(magic >> 24), static_cast<std::uint8_t>(magic >> 16),
                                             static_cast<std::uint8_t>(magic >> 8), static_cast<std::uint8_t>(magic)};
    const auto rest = unconsumed();
    if (std::search(rest.begin(), rest.end(), needle.begin(), needle.end()) != rest.end()) {
        found_ = true;
        return true;
    }
    // Only the last three bytes can still begin a magic: keep them and nothing else.
    const std::size_t kept = std::min(size(), KEPT_OF_A_FAILED_SEARCH);
    // Ten bytes without a magic lose seven; two bytes are both kept.
    consume(size() - kept);
    compact();
    return false;
}

std::span<const std::uint8_t> ReceiveBuffer::unconsumed() const {
    return std::span<const std::uint8_t>(bytes_).subspan(start_);
}

void ReceiveBuffer::consume(std::size_t count) {
    start_ += std::min(count, size());
    found_ = false;
}

void ReceiveBuffer::compact() {
    if (start_ == 0) return;
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
}

void ReceiveBuffer::clear() {
    bytes_.clear();
    start_ = 0;
    found_ = false;
}

}  // namespace kestoria
