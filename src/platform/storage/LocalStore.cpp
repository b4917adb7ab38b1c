/*
 * Loads a store's file into one record at construction and writes that whole record back on
 * flush().
 */
#include "platform/storage/LocalStore.h"

#include "platform/storage/DataDirectory.h"

namespace platform {

LocalStore::LocalStore(std::string_view name)
    : file_(DataDirectory::fileFor(name, ".json"), 0600), data_(file_.load()) {}

bool LocalStore::flush() { return DataDirectory::create() && file_.save(data_); }

}  // namespace platform
