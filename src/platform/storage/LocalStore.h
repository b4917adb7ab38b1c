#pragma once

#include "platform/core/Value.h"
#include "platform/storage/StoreFile.h"

#include <filesystem>
#include <string_view>

namespace platform {

// A named persistent store of typed values, the original's shared local store: the file
// "<name>.json" in the data directory, in StoreFile's form. data() is the stored record itself,
// shared: set fields on it, then flush() writes it all out. A failed flush returns false and the
// values stay in memory, so a caller may ignore it.
class LocalStore {
public:
    explicit LocalStore(std::string_view name);

    [[nodiscard]] Value data() const { return data_; }
    bool flush();
    // Removes what saves cut short left behind (opening the store does so too).
    void removeTemporaries() const { file_.removeTemporaries(); }
    [[nodiscard]] const std::filesystem::path& file() const { return file_.file(); }

private:
    StoreFile file_;
    Value data_;
};

}  // namespace platform
