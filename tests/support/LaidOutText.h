#pragma once

#include <string>

namespace platform {
class TextField;
}

namespace testsupport {

// Everything a field's layout gives the drawing (its text, sizes, scroll bound, each line's box
// and each character's place, advance and format), as text, so that two layouts compare line
// by line.
std::string laidOut(const platform::TextField& f);

}  // namespace testsupport
