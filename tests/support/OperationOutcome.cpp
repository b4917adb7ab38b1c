/*
 * Compares a row's timeline and, when a reader is given, its stored text, with non-fatal
 * expectations so that one call can report both mismatches.
 */
#include "support/OperationOutcome.h"

#include "classes/ModelLocator.h"

#include <gtest/gtest.h>

namespace testsupport {

void expectOutcome(const std::string& row, const std::vector<std::string>& timeline,
                   const std::vector<std::string>& wantTimeline, kestoria::ModelLocator& models,
                   const Stored& stored, const std::string& wantStored) {
    EXPECT_EQ(timeline, wantTimeline) << row;
    if (stored) {
        EXPECT_EQ(stored(models), wantStored) << row;
    }
}

}  // namespace testsupport
