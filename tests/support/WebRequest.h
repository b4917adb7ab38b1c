#pragma once

#include <map>
#include <string>

namespace testsupport {

// A request the stand-in web API received: the path and the decoded query values.
struct WebRequest {
    std::string path;
    std::multimap<std::string, std::string> query;

    // The first value of a query key, or "".
    [[nodiscard]] std::string param(const std::string& key) const {
        auto it = query.find(key);
        return it == query.end() ? std::string() : it->second;
    }
};

}  // namespace testsupport
