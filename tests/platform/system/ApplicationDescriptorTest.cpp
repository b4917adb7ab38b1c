/*
 * Reads the version number from application descriptors written to a temporary folder, then from
 * the packaged one; a missing file, a missing or empty element, a different root or malformed XML
 * gives no value instead of an error.
 */
#include "platform/system/ApplicationDescriptor.h"

#include "BuildInfo.h"
#include "platform/io/AssetsRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::ApplicationDescriptor;

TEST(ApplicationDescriptor, GivesTheVersionNumberOrNothingWhenItIsMissing) {
    const struct {
        const char* what;
        std::optional<std::string> file;
        std::optional<std::string> version;
    } cases[] = {
        {"present", "<application><versionNumber>1.2.0</versionNumber></application>", "1.2.0"},
        {"no file", std::nullopt, std::nullopt},
        {"no element", "<application><id>x</id></application>", std::nullopt},
        {"empty element", "<application><versionNumber/></application>", std::nullopt},
        {"other root", "<app><versionNumber>1.2.0</versionNumber></app>", std::nullopt},
        {"not well-formed", "<application><versionNumber>1.2.0</application>", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so a case without a file cannot find the descriptor of the
        // one before.
        testsupport::TempFolder root;
        if (c.file) root.write(std::string(ApplicationDescriptor::FILE_NAME), *c.file);
        EXPECT_EQ(ApplicationDescriptor::versionNumber(root.path()), c.version) << c.what;
    }
}

TEST(ApplicationDescriptor, ThePackagedDescriptorCarriesTheProjectVersion) {
    // Ties the packaged file to the version built into the program: changing one without the other
    // fails here.
    EXPECT_EQ(ApplicationDescriptor::versionNumber(platform::AssetsRoot::path()), std::string(KESTORIA_VERSION));
}
