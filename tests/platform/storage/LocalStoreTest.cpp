/*
 * Writes stores to a temporary data directory, opens them again and checks what survives: value
 * types after a restart, the previous file after a failed write, and unreadable files moved aside.
 * Changes made through data() stay in memory until flush() writes them, so the tests open a second
 * LocalStore of the same name to see what reached the disk. The data directory is a static
 * setting, which the fixture points at its own folder before a store is opened.
 */
#include "platform/storage/LocalStore.h"

#include "platform/storage/DataDirectory.h"
#include "platform/storage/StoreFile.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

using platform::DataDirectory;
using platform::LocalStore;
using platform::Value;

namespace {

class LocalStoreTest : public testsupport::ManualClockTest {
protected:
    LocalStoreTest() { DataDirectory::setPath(folder.path() / "data"); }

    [[nodiscard]] std::vector<std::string> filesInData() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "data"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared. The folder must exist by then, or the iterator throws.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder folder;
};

// Lowers the largest file this process may write, as a full disk would stop a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default; with the signal
        // ignored, the write fails with an error that the store can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Restored after the limit, so the signal is still ignored for as long as the lowered
        // limit applies. Both settings hold for the whole process, so the object should live only
        // around the write under test.
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

TEST_F(LocalStoreTest, ARecordOfTypedFieldsComesBackWithItsTypesAfterARestart) {
    const Value server = Value::object({{"code", "s1"}, {"port", "9000"}, {"type", 3}, {"islastsignin", true}});
    {
        LocalStore store("app_2.0.1");
        EXPECT_EQ(store.data().size(), 0u);  // a fresh store is empty
        // This copy refers to the same record as the store: what is set on it is what flush()
        // writes.
        Value data = store.data();
        data.set("sound", 1);
        data.set("music", 0.5);
        // A whole number held as Number must not come back as Int, so the file has to keep the two
        // apart.
        data.set("whole", 5.0);
        data.set("name", "J\xc3\xb6rg \"quoted\"");
        data.set("autoLogin", false);
        data.set("server", server);
        // Above 2147483647, the largest signed 32-bit value, so it has to come back as UInt.
        data.set("big", std::uint32_t{4000000000u});
        data.set("negative", -7);
        ASSERT_TRUE(store.flush());
    }
    LocalStore reopened("app_2.0.1");
    const Value data = reopened.data();
    EXPECT_TRUE(Value::deepEquals(data["server"], server));
    const struct {
        const char* key;
        Value::Type type;
        Value value;
    } fields[] = {
        {"sound", Value::Type::Int, 1},
        {"music", Value::Type::Number, 0.5},
        {"whole", Value::Type::Number, 5.0},
        {"name", Value::Type::String, "J\xc3\xb6rg \"quoted\""},
        {"autoLogin", Value::Type::Boolean, false},
        {"big", Value::Type::UInt, std::uint32_t{4000000000u}},
        {"negative", Value::Type::Int, -7},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(data[f.key].type(), f.type) << f.key;
        EXPECT_TRUE(data[f.key] == f.value) << f.key << ": " << data[f.key].toString();
    }
    EXPECT_EQ(data["server"]["type"].type(), Value::Type::Int);
    EXPECT_EQ(data["server"]["islastsignin"].type(), Value::Type::Boolean);
    // The fields in the table and the nested server record, 7 + 1 = 8, with nothing added by the
    // store itself.
    EXPECT_EQ(data.size(), std::size(fields) + 1);
    EXPECT_EQ(filesInData(), std::vector<std::string>{"app_2.0.1.json"});
}

TEST_F(LocalStoreTest, AFailedWriteIsReportedAndLeavesThePreviousFileIntact) {
    LocalStore store("app");
    store.data().set("userName", "first");
    ASSERT_TRUE(store.flush());
    const std::string before = folder.read("data/app.json");

    store.data().set("userName", std::string(64 * 1024, 'x'));
    {
        // The record holds a 65536-byte name, so a limit of 1024 bytes is reached in the middle of
        // the file.
        FileSizeLimit limit(1024);  // the write stops part of the way, as on a full disk
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(store.data()["userName"].asString().size(), 64u * 1024);  // kept in memory
    EXPECT_EQ(folder.read("data/app.json"), before);
    EXPECT_EQ(filesInData(), std::vector<std::string>{"app.json"});  // no temporary left behind
    EXPECT_EQ(LocalStore("app").data()["userName"].toString(), "first");

    // A data directory that cannot be made: the store is denied.
    folder.write("blocked", "a file where the folder should be");
    // The parent is a regular file, so no folder can be created below it, whatever the user's
    // permissions.
    DataDirectory::setPath(folder.path() / "blocked" / "data");
    LocalStore denied("app");
    denied.data().set("k", 1);
    EXPECT_FALSE(denied.flush());
}

TEST_F(LocalStoreTest, ACorruptFileOpensAsAnEmptyStoreAndIsKeptAside) {
    // A cut-off object, valid JSON whose root is not an object, an empty file and bytes that are
    // not JSON: each must count as corrupt.
    for (const std::string corrupt : {"{\"userName\": \"trunc", "[1, 2]", "", "\x89PNG"}) {
        folder.write("data/app.json", corrupt);
        // Clears the copy kept in the previous round, so the one read below comes from this round;
        // removing a missing file is not an error.
        std::filesystem::remove(folder.path() / "data/app.json.corrupt");
        LocalStore store("app");
        EXPECT_EQ(store.data().size(), 0u) << corrupt;
        EXPECT_EQ(folder.read("data/app.json.corrupt"), corrupt);
        store.data().set("k", 2);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(folder.read("data/app.json.corrupt"), corrupt);  // never overwritten
        EXPECT_EQ(LocalStore("app").data()["k"].toInt(), 2);
    }
}

// Reading is bounded: a file too deep for the reader's stack or too large to be read whole is
// kept aside like any unreadable one, so that it cannot fail every later start.
TEST_F(LocalStoreTest, AFileTooDeepOrTooLargeOpensAsAnEmptyStoreAndIsKeptAside) {
    const auto nested = [](std::size_t depth) {
        // A depth of 2 gives {"k": [[]]}: well-formed at any depth, so only the nesting can make
        // it unreadable.
        return "{\"k\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // The name alone fills MAX_BYTES and the 16 characters around it take the file past the bound,
    // though its JSON is valid.
    const std::string large = "{\"userName\": \"" + std::string(platform::StoreFile::MAX_BYTES, 'a') + "\"}";
    for (const std::string& unreadable : {nested(50000), large}) {
        folder.write("data/app.json", unreadable);
        std::filesystem::remove(folder.path() / "data/app.json.corrupt");
        LocalStore store("app");
        EXPECT_EQ(store.data().size(), 0u) << unreadable.size();
        EXPECT_EQ(std::filesystem::file_size(folder.path() / "data/app.json.corrupt"), unreadable.size());
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/app.json"));
    }
    // Nesting well within the bound reads as it always did.
    folder.write("data/app.json", nested(32));
    // The outermost array holds just the next one, so its size is 1 whatever the depth.
    EXPECT_EQ(LocalStore("app").data()["k"].size(), 1u);
}

TEST_F(LocalStoreTest, AStoreNameBecomesAFileNameInsideTheDataDirectory) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"app_1.2.0", "app_1.2.0.json"},
        {"../../etc/passwd", ".._.._etc_passwd.json"},
        {"a b/c\\d\xc3\xa9", "a_b_c_d__.json"},
    };
    // Dots are kept while separators become underscores, so "../../etc/passwd" is one file name
    // and cannot climb out of the folder. Replacement goes byte by byte: the two UTF-8 bytes of
    // the last letter give two underscores.
    for (const auto& c : cases) {
        LocalStore store(c.name);
        EXPECT_EQ(store.file(), folder.path() / "data" / c.file) << c.name;
        store.data().set("k", 1);
        EXPECT_TRUE(store.flush()) << c.name;
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / c.file)) << c.name;
    }
}
