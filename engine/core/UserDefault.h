// The player's records: a typed key-value store kept in one small file,
// <dir>/UserDefault.json, read on first use and written only by flush().
// Types are exact: a key set as an int reads back only as an int; any other
// getter returns its default. A flush replaces the file atomically, either
// before it returns or, with background writes on, on the store's worker
// thread (StoreWriter), in the order the flushes were made.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace engine {

class StoreWriter;

class UserDefault {
public:
    UserDefault();
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    static UserDefault* getInstance();
    // Waits for the flushes still being written, then drops the instance
    // and its unflushed values; the next use reloads. A program calls it
    // before it exits, so every flush it made is on disk.
    static void destroyInstance();

    // Off (the default): flush() writes the file before it returns. On:
    // flush() hands the finished text to a worker thread and returns, so a
    // frame never waits for the disk; the game in a window does this.
    // Headless runs and tests keep the default. Turning it off waits for
    // the writes already handed over.
    static void setBackgroundWrites(bool background);
    // finishWrites() on the instance, if there is one: the application calls
    // it when it goes to the background, where it may be killed unasked.
    static void finishPendingWrites();

    // Where the file lives; "" (the default) means the platform's data
    // directory. Takes effect at the next load: an instance that has already
    // read its file forgets it, unflushed values included.
    static void setDirectory(const std::string& dir);
    // The directory the file lives in: the one given to setDirectory, else
    // the platform's data directory.
    static std::string getDirectory();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    // {"type": ..., "value": ...} as the file holds it, or null when absent.
    nlohmann::json getValueForKey(const std::string& key);

    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Every value, as the file keeps them: {"<key>": {"type", "value"}, ...}.
    nlohmann::json getRecords();
    // Replaces every value by `records` (the shape getRecords returns), not
    // yet flushed. False, with the values unchanged, when `records` does not
    // have that shape; also while writes are blocked.
    bool setRecords(const nlohmann::json& records);

    // Writes every value to the file. False (after a warning in the log) when
    // it cannot be written, or, in the background, when an earlier write is
    // now known to have failed; the values stay in memory either way. A
    // store that exists but may not be read is never written over, and
    // nothing is written while RecordKeeping's guard refuses; RecordKeeping
    // learns how each flush went (in the background, at the next flush or
    // finishWrites).
    bool flush();
    // Returns once every flush made so far is on disk; false (after a
    // warning) when one written in the background since the last look failed.
    bool finishWrites();

    // While blocked, sets, deletes and flushes are ignored and leave no
    // journal entry: the headless driver stops a bad script from reaching
    // the records this way.
    void setWritesBlocked(bool blocked) { writesBlocked_ = blocked; }
    bool areWritesBlocked() const { return writesBlocked_; }

private:
    using Value = std::variant<int, bool, float, double, std::string>;

    void ensureLoaded();
    // Logs what the writes carried out since the last look ended in; false
    // when one of them failed.
    bool reportWrites();
    void load();
    void setValue(const std::string& key, Value value);
    // "" when a flush may write the file, else why not.
    std::string refusedWrite() const;
    template <typename T> T get(const std::string& key, T defaultValue);

    std::string filePath_;
    bool loaded_ = false;
    bool unreadable_ = false;
    bool writesBlocked_ = false;
    std::map<std::string, Value> values_;
    std::unique_ptr<StoreWriter> writer_;
};

} // namespace engine
