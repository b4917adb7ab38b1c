#include "platform/net/Socket.h"

namespace platform {

// Placeholder until the asio connection lands: a socket that never connects.
struct Socket::Impl {};

Socket::Socket() = default;
Socket::~Socket() = default;
void Socket::connect(const std::string&, int) {}
void Socket::close() {}
void Socket::writeBytes(const std::vector<std::uint8_t>&) {}
void Socket::flush() {}
bool Socket::connected() const { return false; }

}  // namespace platform
