#pragma once

#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Sets or clears environment variables for one test and restores them after it.
class EnvironmentOverride {
public:
    EnvironmentOverride() = default;
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

    // A null value unsets the variable.
    void set(const char* name, const char* value);

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace testsupport
