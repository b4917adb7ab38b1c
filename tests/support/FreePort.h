#pragma once

namespace testsupport {

// A loopback TCP port that nothing listens on: the system picks it for a socket that is then
// closed. For a run that must find nobody there, or a child program told where to listen.
class FreePort {
public:
    [[nodiscard]] static int pick();
};

}  // namespace testsupport
