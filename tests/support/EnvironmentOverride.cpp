/*
 * Remembers each variable's value before its first change and puts all of them back on
 * destruction.
 */
#include "support/EnvironmentOverride.h"

#include <cstdlib>

namespace testsupport {

void EnvironmentOverride::set(const char* name, const char* value) {
    // Only the first call for a name saves, so a second set() cannot replace the original with the
    // test's own value. nullopt records that it was unset.
    if (!saved_.count(name)) {
        const char* old = std::getenv(name);
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

EnvironmentOverride::~EnvironmentOverride() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

}  // namespace testsupport
