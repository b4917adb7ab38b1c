#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestoria {
class ModelLocator;
}

namespace testsupport {

// What an operation stored, as text, read from the app's models; null where a row checks no store.
using Stored = std::function<std::string(kestoria::ModelLocator&)>;

// The checks that every row of a table of operations makes once its operation has been handled,
// whichever driver ran it (HandlerTest over the socket double, StandInAppTest over the link):
// the app events and notices in order, then what the operation stored when the row names a
// store. Each failure names the row.
void expectOutcome(const std::string& row, const std::vector<std::string>& timeline,
                   const std::vector<std::string>& wantTimeline, kestoria::ModelLocator& models,
                   const Stored& stored, const std::string& wantStored);

}  // namespace testsupport
