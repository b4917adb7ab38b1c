#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kestoria {

// The bytes received and not yet cut into packets, with the search for the packet magic that
// frames them. A search that finds no magic keeps only the last three bytes, in which a magic
// split over two reads may begin, so the next search looks at those and the new bytes alone:
// bytes without the magic cost neither memory nor a second look. Once found, the magic is known
// to be there until bytes are consumed from the front; the rest is then searched afresh.
class ReceiveBuffer {
public:
    // Bytes kept of a failed search: a magic split over two reads begins in them.
    static constexpr std::size_t KEPT_OF_A_FAILED_SEARCH = 3;

    void append(std::span<const std::uint8_t> bytes);
    // Whether the four big-endian bytes of `magic` occur in the unconsumed bytes; a failed search
    // drops all of them but the last three.
    [[nodiscard]] bool findMagic(std::uint32_t magic);
    // The unconsumed bytes.
    [[nodiscard]] std::span<const std::uint8_t> unconsumed() const;
    // Drops `count` bytes from the front (at most size()); the vector is shortened by compact().
    void consume(std::size_t count);
    // Moves the unconsumed bytes to the front of the vector.
    void compact();
    void clear();
    [[nodiscard]] std::size_t size() const { return bytes_.size() - start_; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    // The vector itself, for the listeners that are handed the whole buffer (after compact()).
    [[nodiscard]] std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t start_ = 0;     // bytes before it are consumed
    bool found_ = false;
};

}  // namespace kestoria
