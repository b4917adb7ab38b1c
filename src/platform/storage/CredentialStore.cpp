/*
 * Keeps text items in one record in memory, read from the store's file at construction and written
 * out whole after a change.
 */
#include "platform/storage/CredentialStore.h"

#include "platform/storage/DataDirectory.h"

namespace platform {

CredentialStore::CredentialStore(std::string_view storeName)
    : file_(DataDirectory::fileFor(storeName, ".credentials"), 0600) {
    DataDirectory::create();
    items_ = file_.load(true);
}

std::optional<std::string> CredentialStore::get(std::string_view key) const {
    const Value item = items_[key];
    // An item of another kind in the file reads as nothing instead of being converted.
    if (!item.isString()) return std::nullopt;
    return std::string(item.asString());
}

bool CredentialStore::set(std::string_view key, std::string_view text) {
    items_.set(key, Value(text));
    return save();
}

bool CredentialStore::remove(std::string_view key) {
    // Removing a key that is not there counts as success and leaves the file unwritten.
    if (!items_.has(key)) return true;
    items_.remove(key);
    return save();
}

bool CredentialStore::save() { return DataDirectory::create() && file_.save(items_); }

}  // namespace platform
