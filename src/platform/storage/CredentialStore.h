#pragma once

#include "platform/core/Value.h"
#include "platform/storage/StoreFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Protected text items under (store name, key), kept apart from the plain store in the file
// "<name>.credentials" of the data directory, readable by the user alone: the file has mode 0600,
// and opening narrows a looser one (the folder is DataDirectory's). Items never reach the trace.
class CredentialStore {
public:
    explicit CredentialStore(std::string_view storeName);

    [[nodiscard]] std::optional<std::string> get(std::string_view key) const;
    // Both write the file at once; false when that failed (the change stays in memory).
    bool set(std::string_view key, std::string_view text);
    bool remove(std::string_view key);
    // Removes what saves cut short left behind (opening the store does so too).
    void removeTemporaries() const { file_.removeTemporaries(); }

private:
    bool save();

    StoreFile file_;
    Value items_;
};

}  // namespace platform
