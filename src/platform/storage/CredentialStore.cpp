#include "platform/storage/CredentialStore.h"

#include "platform/storage/DataDirectory.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Takes every right of the group and the others away from an existing file or folder.
void keepToOwner(const fs::path& p) {
    std::error_code ec;
    const auto status = fs::status(p, ec);
    if (ec || !fs::exists(status)) return;
    const auto mask = fs::perms::group_all | fs::perms::others_all;
    if ((status.permissions() & mask) != fs::perms::none) fs::permissions(p, mask, fs::perm_options::remove, ec);
}

}  // namespace

CredentialStore::CredentialStore(std::string_view storeName)
    : file_(DataDirectory::fileFor(storeName, ".credentials"), 0600) {
    DataDirectory::create();
    keepToOwner(DataDirectory::path());
    keepToOwner(file_.file());
    items_ = file_.load();
}

std::optional<std::string> CredentialStore::get(std::string_view key) const {
    const Value item = items_[key];
    if (!item.isString()) return std::nullopt;
    return item.asString();
}

bool CredentialStore::set(std::string_view key, std::string_view text) {
    items_.set(key, Value(text));
    return save();
}

bool CredentialStore::remove(std::string_view key) {
    if (!items_.has(key)) return true;
    items_.remove(key);
    return save();
}

bool CredentialStore::save() { return DataDirectory::create() && file_.save(items_); }

}  // namespace platform
