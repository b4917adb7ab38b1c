#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/IOErrorEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Loads a packaged text file, given relative to the assets root, on a later turn of the loop
// (as the original's loader completed): COMPLETE with data(), or IO_ERROR (IOErrorEvent) when the
// file is missing or unreadable. A loader destroyed, or loaded again, before that turn hears
// nothing of the earlier load.
class TextFileLoader : public EventDispatcher, public Lifetime {
public:
    static constexpr std::string_view COMPLETE = Event::COMPLETE;
    static constexpr std::string_view IO_ERROR = IOErrorEvent::IO_ERROR;

    void load(const std::string& relativePath);
    // The text of the last completed load.
    [[nodiscard]] const std::string& data() const { return data_; }

private:
    std::uint64_t loads_ = 0;
    std::string data_;
};

}  // namespace platform
