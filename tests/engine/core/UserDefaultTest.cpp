// The store: typed values across a reload, the file surviving a killed
// process, damaged files moved aside, failed writes, blocked writes, and
// writes in the background all on disk once the store goes.
#include "engine/core/UserDefault.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/RecordKeeping.h"
#include "engine/core/StoreWriter.h"
#include "support/FileText.h"
#include "support/JournalCapture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>

namespace {

namespace fs = std::filesystem;
using engine::LogPriority;
using engine::UserDefault;
using nlohmann::json;
using testsupport::JournalCapture;
using testsupport::readText;
using testsupport::RecordingPlatform;
using testsupport::TempDir;
using testsupport::writeText;

using Value = std::variant<int, bool, float, double, std::string>;

// A directory is iterated in no fixed order, so the names are sorted to compare with a fixed list.
std::vector<std::string> listNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The type held by the variant picks the setter, so a table of mixed values can go through one
// call. The branches must cover each type in Value, as the last one takes whatever is left for a
// string.
void setValue(UserDefault* store, const std::string& key, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                store->setIntegerForKey(key, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                store->setBoolForKey(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                store->setFloatForKey(key, v);
            } else if constexpr (std::is_same_v<T, double>) {
                store->setDoubleForKey(key, v);
            } else {
                store->setStringForKey(key, v);
            }
        },
        value);
}

template <typename T> bool sameValue(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    } else {
        return a == b;
    }
}

// Reads `key` through every getter: the one of the stored type must give the
// value, every other one its default (all of them when nothing is stored).
// Bools are read with both defaults, so a stored bool cannot pass for a
// default that happens to match.
void expectOnlyType(UserDefault* store, const std::string& key,
                    const std::optional<Value>& expected) {
    SCOPED_TRACE("key " + key);
    // `index` is the position of the getter's type in Value: int 0, bool 1, float 2, double 3,
    // string 4. Reordering Value means changing the numbers passed below.
    auto check = [&](const auto& got, const auto& fallback, size_t index) {
        using T = std::decay_t<decltype(got)>;
        if (expected && expected->index() == index) {
            EXPECT_TRUE(sameValue<T>(got, std::get<T>(*expected))) << "index " << index;
        } else {
            EXPECT_TRUE(sameValue<T>(got, fallback)) << "index " << index;
        }
    };
    // The defaults are values that no test stores, so a getter that falls back cannot be taken for
    // one that found the record.
    check(store->getIntegerForKey(key, 424242), 424242, 0);
    check(store->getBoolForKey(key, true), true, 1);
    check(store->getBoolForKey(key, false), false, 1);
    check(store->getFloatForKey(key, -7.25f), -7.25f, 2);
    check(store->getDoubleForKey(key, -9.5), -9.5, 3);
    check(store->getStringForKey(key, "<default>"), std::string("<default>"), 4);
}

// The store's instance, its directory, the background mode and the notice are all static state
// that outlives a test. The fixture puts them back on both sides, and gives each test a directory
// of its own.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.install();
        // An instance left from elsewhere would still hold its own records, so it goes before the
        // directory is changed.
        UserDefault::destroyInstance();
        UserDefault::setDirectory(dir.str());
    }
    void TearDown() override {
        UserDefault::setBackgroundWrites(false);
        UserDefault::destroyInstance();
        UserDefault::setDirectory("");
        // The notice is kept outside the store, so one left by a failed flush would otherwise
        // carry over into the next test.
        engine::RecordKeeping::noteKept();
    }

    // A new instance reading the file from disk, as the next run would.
    UserDefault* reopen() {
        // This ends the life of the old instance: a pointer to it must not be used again, which is
        // why the tests assign the result back to `store`. Values set but not flushed go with it.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    fs::path file() const { return dir / "UserDefault.json"; }
    // Counts the warnings since the test began, whatever their text, so a test that expects one
    // more compares with an earlier count.
    size_t warnings() const { return platform.countLogs(LogPriority::Warn); }

    TempDir dir;
    RecordingPlatform platform;
    JournalCapture journal;
};

TEST_F(UserDefaultTest, FreshDirectoryGivesDefaultsAndCreatesNothing) {
    UserDefault* store = UserDefault::getInstance();
    expectOnlyType(store, "score", std::nullopt);
    EXPECT_TRUE(store->getValueForKey("score").is_null());
    // Reading alone must leave no file behind, not even an empty one.
    EXPECT_TRUE(listNames(dir.path()).empty());
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(UserDefaultTest, DefaultDirectoryIsThePlatformsAndIsCreatedOnFlush) {
    platform.dataDirectory = (dir / "pref" / "tessellon").string();
    UserDefault::setDirectory("");
    UserDefault::getInstance()->setIntegerForKey("level", 4);
    // Neither `pref` nor the folder under it exists yet, so the flush has to make both levels
    // before it can write.
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    EXPECT_TRUE(fs::is_regular_file(dir / "pref" / "tessellon" / "UserDefault.json"));
    EXPECT_EQ(reopen()->getIntegerForKey("level"), 4);
}

TEST_F(UserDefaultTest, EveryTypeRoundTripsExactlyThroughTheFile) {
    // The values sit at the edges of their types. NaN and the infinities have no number form in
    // JSON, so they need another one in the file. The string with a NUL is built with its length
    // of 3, since a plain literal would end at the "a".
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int zero", 0},
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"bool true", true},
        {"bool false", false},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float largest", std::numeric_limits<float>::max()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"float -inf", -std::numeric_limits<float>::infinity()},
        {"double tenth", 0.1},
        {"double third", 1.0 / 3.0},
        {"double largest", std::numeric_limits<double>::max()},
        {"double inf", std::numeric_limits<double>::infinity()},
        {"string empty", std::string()},
        {"string awkward", std::string("quote \" back \\ tab \t newline \n é 🙂")},
        {"string nul", std::string("a\0b", 3)},
        {"", std::string("an empty key")},
    };
    UserDefault* store = UserDefault::getInstance();
    for (const auto& [key, value] : cases) {
        setValue(store, key, value);
    }
    ASSERT_TRUE(store->flush());
    // From here on the values come from the file, not from the memory of the instance that set
    // them.
    store = reopen();
    for (const auto& [key, value] : cases) {
        expectOnlyType(store, key, value);
    }
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(UserDefaultTest, OverwritingAKeyWithAnotherTypeKeepsOnlyTheLast) {
    // Each step changes the type. The number seven comes as an int and later as a double, so the
    // value alone cannot tell which getter should answer.
    const std::vector<Value> steps = {7, 2.5f, std::string("seven"), 7.0, false, 8};
    for (const Value& value : steps) {
        // The instance is fetched anew in each round because reopen() destroyed the one before.
        setValue(UserDefault::getInstance(), "k", value);
        ASSERT_TRUE(UserDefault::getInstance()->flush());
        expectOnlyType(reopen(), "k", value);
    }
}

TEST_F(UserDefaultTest, FileKeepsIntsAsIntsAndFloatsShort) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("i", 3);
    store->setFloatForKey("f", 0.1f);
    store->setDoubleForKey("d", 3.0);
    ASSERT_TRUE(store->flush());
    json doc = json::parse(readText(file()));
    EXPECT_EQ(doc["version"], 1);
    EXPECT_TRUE(doc["records"]["i"]["value"].is_number_integer());
    EXPECT_EQ(doc["records"]["i"]["type"], "int");
    // 0.1f widened to a double is 0.10000000149011612, which is not equal to 0.1. The comparison
    // holds only when the float is written with the fewest digits that still give it back.
    EXPECT_EQ(doc["records"]["f"], json({{"type", "float"}, {"value", 0.1}}));
    // A double that is a whole number must keep its fraction in the text, or the parser would read
    // 3 as an integer.
    EXPECT_TRUE(doc["records"]["d"]["value"].is_number_float());
    EXPECT_EQ(store->getValueForKey("f"), json({{"type", "float"}, {"value", 0.1}}));
}

TEST_F(UserDefaultTest, AllRecordsAreTakenAndReplacedWholeAsTheFileKeepsThem) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("i", 3);
    store->setFloatForKey("f", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(store->flush());
    // The records come out in the file's own form, including the infinity, which is not a JSON
    // number there.
    json records = store->getRecords();
    EXPECT_EQ(records, json::parse(readText(file()))["records"]);

    json other = {{"s", {{"type", "string"}, {"value", "x"}}}};
    ASSERT_TRUE(store->setRecords(other));
    EXPECT_EQ(store->getRecords(), other) << "replaced, not merged";
    // Putting the earlier records back must also bring back what the typed getters read, not just
    // the JSON.
    ASSERT_TRUE(store->setRecords(records));
    EXPECT_EQ(store->getIntegerForKey("i"), 3);
    EXPECT_TRUE(std::isinf(store->getFloatForKey("f")));

    // A shape the file could not hold changes nothing.
    for (const json& bad : {json::array(), json({{"i", {{"type", "int"}, {"value", "3"}}}}),
                            json({{"i", {{"type", "long"}, {"value", 3}}}})}) {
        // Refused in turn are an array in place of an object, an int whose value is a string, and
        // a type name the store does not know. After each one the earlier records are still
        // complete.
        EXPECT_FALSE(store->setRecords(bad)) << bad;
        EXPECT_EQ(store->getRecords(), records);
    }
}

TEST_F(UserDefaultTest, OnlyFlushedChangesReachTheFile) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("kept", 1);
    store->setIntegerForKey("deleted", 2);
    ASSERT_TRUE(store->flush());

    store = reopen();
    // The delete and the set are made in memory only. The reopen below drops both, so the deleted
    // key gives its 2 again and the new key its default.
    store->deleteValueForKey("deleted");
    store->setIntegerForKey("unflushed", 3);
    EXPECT_EQ(store->getIntegerForKey("unflushed"), 3);
    store = reopen();
    EXPECT_EQ(store->getIntegerForKey("deleted", -1), 2);
    EXPECT_EQ(store->getIntegerForKey("unflushed", -1), -1);

    // The same delete, this time flushed, lasts across the reload and leaves the other key alone.
    store->deleteValueForKey("deleted");
    ASSERT_TRUE(store->flush());
    store = reopen();
    EXPECT_EQ(store->getIntegerForKey("deleted", -1), -1);
    EXPECT_EQ(store->getIntegerForKey("kept"), 1);
}

// A flush as the very first call must merge with the file, not replace it
// with an empty store.
TEST_F(UserDefaultTest, FlushBeforeAnyReadKeepsTheRecords) {
    UserDefault::getInstance()->setStringForKey("name", "ada");
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    // This instance is asked for nothing but the flush, so it has to load the file by itself
    // before it writes.
    ASSERT_TRUE(reopen()->flush());
    EXPECT_EQ(reopen()->getStringForKey("name"), "ada");
}

TEST_F(UserDefaultTest, FlushedRecordsSurviveTheProcessBeingKilled) {
    UserDefault::getInstance()->setIntegerForKey("best", 10);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    // Without this the child would inherit the parent's instance through fork() and never load the
    // file for itself.
    UserDefault::destroyInstance();

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("best", 20);
        store->setStringForKey("who", "child");
        bool ok = store->flush();
        // Set after the flush and never written, so the parent must find 20 and not 30.
        store->setIntegerForKey("best", 30);
        // Either exit code means the child did not die as planned: 1 for a failed flush, 2 for a
        // kill that did not take effect. The parent then fails its check on the signal and prints
        // the status. _exit() also keeps the child from running the test program's own exit
        // handlers.
        if (!ok) {
            _exit(1);
        }
        // SIGKILL cannot be caught, so no destructor or exit handler gets the chance to write what
        // the flush left out.
        kill(getpid(), SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    UserDefault* store = reopen();
    EXPECT_EQ(store->getIntegerForKey("best"), 20);
    EXPECT_EQ(store->getStringForKey("who"), "child");
    // The flush was complete before the kill, so its temporary file has already become the real
    // one.
    EXPECT_EQ(listNames(dir.path()), std::vector<std::string>{"UserDefault.json"});
    EXPECT_EQ(warnings(), 0u);
}

// A process that died between writing the temporary file and renaming it
// leaves the old file whole and a torn temporary beside it.
TEST_F(UserDefaultTest, TornTemporaryFromACrashIsIgnoredAndRemoved) {
    UserDefault::getInstance()->setIntegerForKey("coins", 5);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    std::string whole = readText(file());
    // Half of a valid document is what a write cut short would leave. It has to be ignored in
    // favour of the whole file.
    writeText(dir / "UserDefault.json.tmp-Xy12ab", whole.substr(0, whole.size() / 2));
    // The one name every flush used to write through.
    writeText(dir / "UserDefault.json.tmp", whole.substr(0, whole.size() / 3));

    // Loading the store is what clears both temporaries away; no flush happens here. It does so
    // without a warning, as nothing was lost.
    EXPECT_EQ(reopen()->getIntegerForKey("coins"), 5);
    EXPECT_EQ(listNames(dir.path()), std::vector<std::string>{"UserDefault.json"});
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(UserDefaultTest, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
    writeText(file(), "first");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a", -1), -1);
    // The first load moved the damaged file away, so the name is free for a second one. That one
    // must get the next number, 2, and not overwrite the first.
    writeText(file(), "second");
    EXPECT_EQ(reopen()->getIntegerForKey("a", -1), -1);
    EXPECT_EQ(readText(dir / "UserDefault.json.corrupt-1"), "first");
    EXPECT_EQ(readText(dir / "UserDefault.json.corrupt-2"), "second");
    EXPECT_EQ(warnings(), 2u);
}

TEST_F(UserDefaultTest, BlockedWritesChangeNothingAndRecordNothing) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("a", 1);
    ASSERT_TRUE(store->flush());
    std::string before = readText(file());
    // Takes out the entries of the set and flush above, so the check at the end sees only what the
    // blocked calls might add.
    journal.take();

    store->setWritesBlocked(true);
    store->setIntegerForKey("a", 2);
    store->setStringForKey("b", "x");
    store->deleteValueForKey("a");
    // A blocked flush reports failure, so a caller cannot take it for a write that was done.
    EXPECT_FALSE(store->flush());

    EXPECT_EQ(store->getIntegerForKey("a"), 1);
    EXPECT_EQ(store->getStringForKey("b", "none"), "none");
    EXPECT_EQ(readText(file()), before);
    EXPECT_TRUE(journal.take({"store"}).empty());
    // The block belongs to the instance and is not stored: the next one starts without it.
    EXPECT_FALSE(reopen()->areWritesBlocked());
}

TEST_F(UserDefaultTest, SetsDeletesAndFlushesAreJournalled) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("i", 3);
    store->setBoolForKey("b", true);
    // The journal is expected to hold 0.8 and not 0.800000011920929, the same float as a double,
    // so it uses the short form that the file uses.
    store->setFloatForKey("f", 0.8f);
    store->setDoubleForKey("d", 0.25);
    store->setStringForKey("s", "hi");
    store->deleteValueForKey("i");
    store->flush();
    auto set = [](const char* key, const char* type, json value) {
        return json{{"type", "store"},
                    {"action", "set"},
                    {"key", key},
                    {"valueType", type},
                    {"value", value}};
    };
    std::vector<json> expected = {
        set("i", "int", 3),
        set("b", "bool", true),
        set("f", "float", 0.8),
        set("d", "double", 0.25),
        set("s", "string", "hi"),
        {{"type", "store"}, {"action", "delete"}, {"key", "i"}},
        {{"type", "store"}, {"action", "flush"}},
    };
    // Whole lists are compared, so a missing entry, an extra one or a change of order fails the
    // test.
    EXPECT_EQ(journal.take({"store"}), expected);
}

TEST_F(UserDefaultTest, ChangingTheDirectoryReloadsFromTheNewOne) {
    UserDefault::getInstance()->setIntegerForKey("a", 1);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    fs::create_directory(dir / "other");
    // The records of the old directory must not follow into the new one, so `a` gives its default
    // there until it is set again.
    UserDefault::setDirectory((dir / "other").string());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a", -1), -1);
    UserDefault::getInstance()->setIntegerForKey("a", 2);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    UserDefault::setDirectory(dir.str());
    // The first directory still holds its own 1; the 2 went only to the other file.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a"), 1);
}

TEST_F(UserDefaultTest, TheNoticeLastsUntilAWriteReachesTheDisk) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("a", 1);
    // A guard that returns a text refuses the write, and that text becomes the notice.
    engine::RecordKeeping::setGuard([] { return std::string("no lock"); });
    EXPECT_FALSE(store->flush()) << "nothing is written while the guard refuses";
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(engine::RecordKeeping::notice(), "no lock");
    engine::RecordKeeping::setGuard(nullptr);
    // The value set before the refusal is still waiting in memory, so this flush writes it without
    // setting it again, and the notice is cleared.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(engine::RecordKeeping::notice(), "");

    // A store a flush could not fit in its file is not written at all.
    store->setStringForKey("huge", std::string(engine::JsonLimits::store, 'x'));
    // The string alone is as long as the limit, so with its key, the quotes and the rest of the
    // document around it the text has to go over.
    EXPECT_FALSE(store->flush());
    EXPECT_NE(engine::RecordKeeping::notice().find("would not fit"), std::string::npos);
    EXPECT_EQ(reopen()->getIntegerForKey("a"), 1) << "the last whole records stay";
}

TEST_F(UserDefaultTest, TextThatIsNotUtf8StillFlushes) {
    UserDefault* store = UserDefault::getInstance();
    // The byte 0xFF never occurs in UTF-8. The literal is split because a hex escape takes in
    // every hex digit that follows, and "b" is one.
    store->setStringForKey("bad", "a\xff"
                                  "b");
    store->setIntegerForKey("good", 1);
    ASSERT_TRUE(store->flush());
    store = reopen();
    // The bad byte comes back as U+FFFD, the three bytes EF BF BD, while the letters on both sides
    // are kept.
    EXPECT_EQ(store->getStringForKey("bad"), "a\xEF\xBF\xBD"
                                             "b");
    EXPECT_EQ(store->getIntegerForKey("good"), 1);
}

// Each case makes the flush fail at a different step; the values must stay
// readable in memory and no temporary may be left behind.
struct WriteFailure {
    const char* name;
    // Runs inside the test, because the temporary directory it builds the obstacle in exists only
    // once the fixture does.
    std::function<std::string(const TempDir&)> prepare; // returns the store directory
};

TEST_F(UserDefaultTest, BackgroundFlushesAreAllOnDiskOnceTheStoreGoes) {
    UserDefault::setBackgroundWrites(true);
    UserDefault* store = UserDefault::getInstance();
    for (int i = 0; i < 100; ++i) {
        store->setIntegerForKey("n", i);
        // In the background a flush only hands the write over, so true does not yet mean that it
        // is on disk.
        EXPECT_TRUE(store->flush());
    }
    UserDefault::destroyInstance();
    UserDefault::setBackgroundWrites(false);
    // Destroying the instance had to wait for the queue. The file holds the last of the hundred
    // values, 99, so no older write landed after it.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("n"), 99);
    EXPECT_EQ(warnings(), 0u);
}

// A temporary name that takes its time, so a write in the background is
// still under way when the caller looks.
std::string slowName() {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The counter gives a new name on each call: slow1, slow2 and so on.
    static int n = 0;
    return "slow" + std::to_string(++n);
}

// Stores a value on its way to the background, as the game does.
class StoringApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        UserDefault::getInstance()->setIntegerForKey("best", 42);
        UserDefault::getInstance()->flush();
    }
};

TEST_F(UserDefaultTest, WhatIsStoredOnTheWayToTheBackgroundIsOnDiskOnceThere) {
    UserDefault::setBackgroundWrites(true);
    // The name source is global, so it is set back below as soon as the event has been handled.
    engine::AtomicFile::setNameSource(&slowName);
    StoringApplication app;
    engine::InputEvent background;
    background.kind = engine::InputEvent::Kind::Background;
    // The call may return only when the write is done, since the process can be stopped at any
    // time once it is in the background.
    app.handleEvent(background);
    engine::AtomicFile::setNameSource(nullptr);
    // The file is read directly. Going through reopen() would destroy the instance, which waits
    // for the writes itself and would hide one that was still under way.
    std::ifstream in(file());
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("42"), std::string::npos) << "the file: " << text.str();
}

TEST_F(UserDefaultTest, ABackgroundFlushThatFailsIsReportedWhenTheWritesFinish) {
    if (!engine::StoreWriter::hasWorker()) {
        GTEST_SKIP() << "a build without the worker reports the failure at the flush";
    }
    UserDefault::setBackgroundWrites(true);
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("a", 7);
    // Read as absent; only the write then finds it cannot replace a directory.
    fs::create_directories(dir / "UserDefault.json" / "inside");
    // The failure cannot be known yet, so the flush reports success; finishWrites() waits for the
    // write and gives the real result.
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(store->finishWrites());
    EXPECT_NE(engine::RecordKeeping::notice(), "") << "the notice learns it too";
    UserDefault::setBackgroundWrites(false);
    // Still a single warning after the mode was switched back: a failure already reported is not
    // reported again.
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "kept in memory"), 1u);
    EXPECT_EQ(store->getIntegerForKey("a"), 7);
    // The failed write was accounted for by the first call, so with nothing under way this one
    // succeeds.
    EXPECT_TRUE(store->finishWrites());
}

class UserDefaultWriteFailureTest : public UserDefaultTest,
                                    public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(UserDefaultWriteFailureTest, KeepsValuesInMemoryAndWarns) {
    std::string storeDir = GetParam().prepare(dir);
    // The directory is set only after the obstacle is in place, so the store meets it from its
    // first access on.
    UserDefault::setDirectory(storeDir);
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("a", 7);
    // Counted just before the flush, so only a warning that the flush itself gives is checked.
    size_t before = warnings();
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "kept in memory"), 1u);
    EXPECT_FALSE(engine::RecordKeeping::notice().empty()) << "the player is told";
    EXPECT_EQ(store->getIntegerForKey("a"), 7);
    // In the first case the store directory does not exist. With an error code the iterator is
    // then simply at its end, where the other form would throw, and the loop has nothing to check.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(storeDir, ec)) {
        EXPECT_FALSE(engine::AtomicFile::isTemporaryName(entry.path().filename().string(),
                                                         "UserDefault.json"))
            << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    UserDefault, UserDefaultWriteFailureTest,
    ::testing::Values(
        // The directory cannot be created: a file stands where a parent should be.
        WriteFailure{"NoDirectory",
                     [](const TempDir& d) {
                         // `file` is a regular file, so no directory `sub` can be made below it.
                         writeText(d / "file", "x");
                         return (d / "file" / "sub").string();
                     }},
        // The temporary is written but cannot replace a directory of that name.
        WriteFailure{"RenameRefused",
                     [](const TempDir& d) {
                         fs::create_directories(d / "UserDefault.json" / "inside");
                         return d.str();
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is a std::string because one case contains NUL bytes, at which a C string would end.
// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct DamagedFile {
    const char* name;
    std::string text;
};

class UserDefaultDamagedFileTest : public UserDefaultTest,
                                   public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(UserDefaultDamagedFileTest, IsMovedAsideAndTheStoreStartsFromDefaults) {
    // Written before the first getInstance(), as the file is read by the instance that starts on
    // it.
    writeText(file(), GetParam().text);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("a", -1), -1);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(platform.logs.at(0).tag, "engine");
    // The file is moved with its bytes unchanged, so whatever it held can still be looked at.
    EXPECT_EQ(readText(dir / "UserDefault.json.corrupt-1"), GetParam().text);
    EXPECT_FALSE(fs::exists(file()));

    // After the move the store has to work as in a fresh directory: a new file is written, it
    // loads without a second warning, and the copy set aside is not touched.
    store->setIntegerForKey("a", 2);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("a"), 2);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(readText(dir / "UserDefault.json.corrupt-1"), GetParam().text);
}

// A document the store accepts, used as the base for damage. The truncated case drops the last
// nine characters, `ue": 1}}}`, and so ends in the middle of the key "value".
const std::string kGood = R"({"version": 1, "records": {"a": {"type": "int", "value": 1}}})";

// Puts one record under "a" in an otherwise valid document, so the record is the only reason for a
// refusal. Given the int record with value 1 it would produce the same text as kGood.
std::string withRecord(const std::string& record) {
    return R"({"version": 1, "records": {"a": )" + record + "}}";
}

// One bad record is enough to have the whole file set aside. Two cases are about range: 3000000000
// is above the largest 32-bit int, 2147483647, and 1e39 is above the largest float, about 3.4e38.
// The last one shows that a float may not be just any string, although NaN and the infinities are
// not stored as numbers.
INSTANTIATE_TEST_SUITE_P(
    UserDefault, UserDefaultDamagedFileTest,
    ::testing::Values(
        DamagedFile{"Empty", ""}, DamagedFile{"Truncated", kGood.substr(0, kGood.size() - 9)},
        DamagedFile{"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        DamagedFile{"TrailingJunk", kGood + "x"}, DamagedFile{"Array", "[1, 2]"},
        DamagedFile{"NoVersion", R"({"records": {}})"},
        DamagedFile{"NewerVersion", R"({"version": 2, "records": {}})"},
        DamagedFile{"RecordsNotAnObject", R"({"version": 1, "records": []})"},
        DamagedFile{"FlatKeys", R"({"a": {"type": "int", "value": 1}})"},
        DamagedFile{"UnknownType", withRecord(R"({"type": "long", "value": 1})")},
        DamagedFile{"NoValue", withRecord(R"({"type": "int"})")},
        DamagedFile{"IntWithFraction", withRecord(R"({"type": "int", "value": 1.5})")},
        DamagedFile{"IntTooLarge", withRecord(R"({"type": "int", "value": 3000000000})")},
        DamagedFile{"FloatTooLarge", withRecord(R"({"type": "float", "value": 1e39})")},
        DamagedFile{"BoolAsNumber", withRecord(R"({"type": "bool", "value": 1})")},
        DamagedFile{"StringAsNumber", withRecord(R"({"type": "string", "value": 1})")},
        DamagedFile{"FloatNamedWrongly", withRecord(R"({"type": "float", "value": "NaN"})")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
