#include "platform/io/TextFileLoader.h"

#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "platform/time/Scheduler.h"

namespace platform {

void TextFileLoader::load(const std::string& relativePath) {
    const std::uint64_t load = ++loads_;
    Scheduler::current().post([this, load, token = lifeToken(), file = AssetsRoot::path() / relativePath] {
        if (token.expired() || load != loads_) return;
        auto text = FileText::read(file);
        if (!text) {
            // Names the file where it was looked for, for the message that ends start-up.
            dispatchEvent(IOErrorEvent(IO_ERROR, "cannot read " + file.string()));
            return;
        }
        data_ = std::move(*text);
        dispatchEvent(Event(COMPLETE));
    });
}

}  // namespace platform
