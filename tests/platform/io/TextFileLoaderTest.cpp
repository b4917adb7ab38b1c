/*
 * Loads small files from a temporary assets folder and checks when and with what the loader
 * reports back. load() only starts the work; the complete or error event comes when the clock runs
 * what is pending, so a test loads, runs the clock and then compares the probe's log.
 */
#include "platform/io/TextFileLoader.h"

#include "platform/io/AssetsRoot.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::AssetsRoot;
using platform::IOErrorEvent;
using platform::TextFileLoader;

namespace {

struct Probe : platform::Lifetime {
    explicit Probe(TextFileLoader& l) : loader(&l) {
        l.addEventListener(TextFileLoader::COMPLETE, this, &Probe::onComplete);
        l.addEventListener(TextFileLoader::IO_ERROR, this, &Probe::onError);
    }
    // The text is read from the loader, not from an event, so the loader must have stored it
    // before it raises COMPLETE.
    void onComplete() { log.push_back("complete: " + loader->data()); }
    void onError(IOErrorEvent& e) { log.push_back("ioError: " + e.text); }
    TextFileLoader* loader;
    std::vector<std::string> log;
};

class TextFileLoaderTest : public testsupport::ManualClockTest {
protected:
    TextFileLoaderTest() {
        folder.write("lan/T.xml", "<lan>\xc3\xa9</lan>");
        folder.write("config/C.xml", "<config/>");
        AssetsRoot::setPath(folder.path());
    }
    testsupport::TempFolder folder;
    TextFileLoader loader;
    // Declared after the loader because its constructor registers listeners on it.
    Probe probe{loader};
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(TextFileLoaderTest, CompletesWithTheFileTextOnALaterTurn) {
    loader.load("lan/T.xml");
    EXPECT_TRUE(probe.log.empty());
    clock.runPending();
    EXPECT_EQ(probe.log, Log{"complete: <lan>\xc3\xa9</lan>"});
}

TEST_F(TextFileLoaderTest, AMissingOrUnreadableFileGivesAnIoError) {
    loader.load("lan/T.xml");
    clock.runPending();
    loader.load("lan/XX.xml");
    clock.runPending();
    loader.load("lan");  // a folder: unreadable as a file
    clock.runPending();
    const std::string root = folder.path().string();
    EXPECT_EQ(probe.log, (Log{"complete: <lan>\xc3\xa9</lan>", "ioError: cannot read " + root + "/lan/XX.xml",
                              "ioError: cannot read " + root + "/lan"}));
    EXPECT_EQ(loader.data(), "<lan>\xc3\xa9</lan>");  // the last completed load
}

TEST_F(TextFileLoaderTest, OnlyTheLatestLoadOfALiveLoaderIsDelivered) {
    loader.load("lan/T.xml");
    // Started before the first load was delivered, this one replaces it: one complete event, with
    // the second file's text.
    loader.load("config/C.xml");
    auto gone = std::make_unique<TextFileLoader>();
    // This probe outlives its loader and keeps a plain pointer to it, so a complete event after
    // the reset would read a destroyed object.
    Probe goneProbe(*gone);
    gone->load("lan/T.xml");
    gone.reset();
    clock.runPending();
    EXPECT_EQ(probe.log, Log{"complete: <config/>"});
    EXPECT_TRUE(goneProbe.log.empty());
}
