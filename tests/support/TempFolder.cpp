/*
 * Makes a uniquely named folder, reads and writes files by paths relative to it, and deletes the
 * tree on destruction.
 */
#include "support/TempFolder.h"

#include "platform/io/FileText.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestoria-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the buffer must be writable and pattern then holds the
    // real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::filesystem::path& relative, std::string_view text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string TempFolder::read(const std::filesystem::path& relative) const {
    return platform::FileText::read(path_ / relative).value_or("");
}

}  // namespace testsupport
