// File format, version 1:
//   {"version": 1, "records": {"<key>": {"type": "int", "value": 3}, ...}}
// with type one of int, bool, float, double, string. Non-finite floats and
// doubles are written as the strings "nan", "inf" and "-inf", which JSON
// cannot hold as numbers. A float is written as the shortest decimal that
// reads back as the same float (0.1, not 0.100000001490116).
//
// Any deviation from that shape (bad JSON, another version, an unknown type,
// a value of the wrong kind or out of range) makes the whole file suspect: it
// is moved aside as UserDefault.json.corrupt-N and the store starts empty,
// rather than half-trusting a file we did not write.
#include "engine/core/UserDefault.h"

#include "engine/base/ShortestDecimal.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/DataFile.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/RecordKeeping.h"
#include "engine/core/StoreWriter.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both written and demanded on reading, so raising it makes existing files fail to decode and be
// moved aside.
constexpr int kFormatVersion = 1;
constexpr const char* kFileName = "UserDefault.json";

std::unique_ptr<UserDefault> instance;
std::string directory;
bool backgroundWrites = false;

template <typename T> json finiteOrName(T v) {
    if (std::isnan(v)) {
        return "nan";
    }
    if (std::isinf(v)) {
        return v > 0 ? "inf" : "-inf";
    }
    return static_cast<double>(v);
}

json floatToJson(float f) {
    return std::isfinite(f) ? json(shortestDecimal(f)) : finiteOrName(f);
}

// A number, or one of the names finiteOrName writes.
bool jsonToDouble(const json& v, double& out) {
    // Whole numbers count too, so a float or double record holding 3 loads as 3.0.
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "nan") {
            out = std::numeric_limits<double>::quiet_NaN();
        } else if (s == "inf") {
            out = std::numeric_limits<double>::infinity();
        } else if (s == "-inf") {
            out = -std::numeric_limits<double>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

// The index is that of the variant in UserDefault::Value, so the names must keep the order of its
// alternatives, as must the cases in valueToJson. A new type needs a change in all three and in
// jsonToValue.
const char* typeName(size_t index) {
    static const char* const names[] = {"int", "bool", "float", "double", "string"};
    return names[index];
}

template <typename Value> json valueToJson(const Value& value) {
    switch (value.index()) {
    case 0:
        return std::get<0>(value);
    case 1:
        return std::get<1>(value);
    case 2:
        return floatToJson(std::get<2>(value));
    case 3:
        return finiteOrName(std::get<3>(value));
    default:
        return std::get<4>(value);
    }
}

template <typename Value> bool jsonToValue(const json& record, Value& out) {
    // Exactly two members are accepted, so an extra one fails the record. The contains tests must
    // precede the lookups, because reading an absent key of a const JSON object is undefined.
    if (!record.is_object() || record.size() != 2 || !record.contains("type") ||
        !record.contains("value") || !record["type"].is_string()) {
        return false;
    }
    const std::string& type = record["type"].get_ref<const std::string&>();
    const json& v = record["value"];
    if (type == "int") {
        // The parser stores whole numbers from zero up as unsigned and negative ones as signed, so
        // 3 from a file comes this way and -3 goes below. JSON built from an int, as getRecords
        // does, is signed and goes below as well.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            // Compared at 64 bits before narrowing, so 2147483648 is refused instead of wrapping
            // to a negative int.
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return false;
            }
            out = static_cast<int>(u);
            return true;
        }
        // A number with a fraction part, even 3.0, is not accepted as an int.
        if (!v.is_number_integer()) {
            return false;
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(i);
        return true;
    }
    if (type == "bool") {
        if (!v.is_boolean()) {
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    if (type == "string") {
        if (!v.is_string()) {
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    double d = 0;
    // Reached by float, double and unknown types alike; an unknown type holding a number falls
    // through to the last return.
    if (!jsonToDouble(v, d)) {
        return false;
    }
    if (type == "double") {
        out = d;
        return true;
    }
    // Narrowing a double beyond the float range is undefined. The shortest
    // decimal of the largest float lies a little above it, so the bound is
    // where rounding would reach infinity: the largest float plus half an ulp.
    if (type == "float" && (!std::isfinite(d) || std::fabs(d) < 0x1.ffffffp+127)) {
        // A value of 3.4028235e38 passes and rounds to the largest float, while 1e39 is refused.
        // NaN and the infinities convert to their float counterparts.
        out = static_cast<float>(d);
        return true;
    }
    return false;
}

template <typename Map> bool decodeRecords(const json& records, Map& out) {
    if (!records.is_object()) {
        return false;
    }
    for (const auto& [key, record] : records.items()) {
        // The lookup creates the entry before its record is checked, so after a failure the map is
        // partly filled. Callers must discard it: load clears its map and setRecords decodes into
        // a temporary one.
        if (!jsonToValue(record, out[key])) {
            return false;
        }
    }
    return true;
}

template <typename Map> bool decode(const std::string& text, Map& out) {
    std::string error;
    json doc = parseBoundedJson(text, JsonLimits::store, error);
    if (doc.is_discarded() || !doc.is_object() || doc.size() != 2 || !doc.contains("version") ||
        doc["version"] != kFormatVersion || !doc.contains("records")) {
        return false;
    }
    return decodeRecords(doc["records"], out);
}

template <typename Map> json encodeRecords(const Map& values) {
    // Starts as an object so that an empty store is written as {} and not as null, which
    // decodeRecords would refuse.
    json records = json::object();
    for (const auto& [key, value] : values) {
        records[key] = {{"type", typeName(value.index())}, {"value", valueToJson(value)}};
    }
    return records;
}

} // namespace

// Creating the instance reads nothing; the file is loaded by the first call that needs the values.
UserDefault* UserDefault::getInstance() {
    if (!instance) {
        instance = std::make_unique<UserDefault>();
    }
    return instance.get();
}

UserDefault::UserDefault() : writer_(std::make_unique<StoreWriter>()) {
    writer_->setBackground(backgroundWrites);
}

// The writer's destructor waits for its queue: nothing handed over is lost.
UserDefault::~UserDefault() = default;

void UserDefault::destroyInstance() {
    if (instance) {
        instance->finishWrites();
    }
    instance.reset();
}

void UserDefault::finishPendingWrites() {
    if (instance) {
        instance->finishWrites();
    }
}

void UserDefault::setBackgroundWrites(bool background) {
    backgroundWrites = background;
    if (instance) {
        instance->writer_->setBackground(background);
        instance->reportWrites();
    }
}

void UserDefault::setDirectory(const std::string& dir) {
    directory = dir;
    if (instance) {
        instance->loaded_ = false;
        instance->unreadable_ = false;
        instance->values_.clear();
    }
}

std::string UserDefault::getDirectory() {
    return directory.empty() ? platform().userDataDirectory() : directory;
}

void UserDefault::ensureLoaded() {
    if (!loaded_) {
        // Set before loading and whatever the outcome, so an unreadable file is dealt with once
        // and not on every access.
        loaded_ = true;
        load();
    }
}

void UserDefault::load() {
    // A write still in flight would lose its temporary file to the clean-up
    // below, and the records read would be older than the ones flushed.
    writer_->wait();
    reportWrites();
    values_.clear();
    std::string dir = directory.empty() ? platform().userDataDirectory() : directory;
    fs::path file = fs::path(dir) / kFileName;
    filePath_ = file.string();
    // What a flush left behind when the process died before its rename; the
    // file itself still holds the previous records.
    AtomicFile::removeStaleTemporaries(filePath_);
    std::string text;
    std::string why;
    switch (DataFile::read(filePath_, JsonLimits::store, text, why)) {
    case DataFile::Read::Missing:
        return;
    case DataFile::Read::Denied:
    case DataFile::Read::Directory:
        // Not damaged: the records are there, only not for us (or a
        // directory holds the name). Writing a fresh store over them would
        // lose them.
        unreadable_ = true;
        logWarn("store: " + why + "; left in place, and nothing is written over it");
        RecordKeeping::noteLost(why);
        return;
    case DataFile::Read::Done:
        if (decode(text, values_)) {
            return;
        }
        break;
    default:
        break;
    }
    values_.clear();
    std::string error;
    std::string aside = AtomicFile::moveAside(filePath_, error);
    if (aside.empty()) {
        logWarn("store: cannot read " + filePath_ + " and cannot move it aside (" + error +
                "); starting from defaults");
    } else {
        logWarn("store: cannot read " + filePath_ + "; moved it to " + aside +
                " and starting from defaults");
    }
}

std::string UserDefault::refusedWrite() const {
    if (unreadable_) {
        return "cannot read " + filePath_ + ", so nothing is written over it";
    }
    return RecordKeeping::refusal();
}

// T is deduced from the default, so the parameter type of each public getter decides which
// alternative it reads.
template <typename T> T UserDefault::get(const std::string& key, T defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // Yields null for a value of another type, with no conversion: an int 3 read as a float gives
    // the default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    return get(key, defaultValue);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    return get(key, defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return get(key, defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    return get(key, defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return get(key, defaultValue);
}

json UserDefault::getValueForKey(const std::string& key) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        // Becomes a JSON null.
        return nullptr;
    }
    return {{"type", typeName(it->second.index())}, {"value", valueToJson(it->second)}};
}

void UserDefault::setValue(const std::string& key, Value value) {
    // Tested before loading, so a blocked write does not even read the file.
    if (writesBlocked_) {
        return;
    }
    ensureLoaded();
    // Built before the value is moved into the map, since it needs the value's type and content.
    json entry = {{"type", "store"},
                  {"action", "set"},
                  {"key", key},
                  {"valueType", typeName(value.index())},
                  {"value", valueToJson(value)}};
    values_[key] = std::move(value);
    Journal::record(std::move(entry));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    setValue(key, value);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // The argument's own type picks the variant alternative, so true is stored as a bool and not
    // as the int 1.
    setValue(key, value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    setValue(key, value);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    setValue(key, value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    setValue(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (writesBlocked_) {
        return;
    }
    ensureLoaded();
    // Erasing an absent key does nothing, but the deletion is still journalled.
    values_.erase(key);
    Journal::record({{"type", "store"}, {"action", "delete"}, {"key", key}});
}

json UserDefault::getRecords() {
    ensureLoaded();
    return encodeRecords(values_);
}

bool UserDefault::setRecords(const json& records) {
    if (writesBlocked_) {
        return false;
    }
    ensureLoaded();
    // Decoded apart from values_, so a bad record halfway through leaves the current values whole.
    std::map<std::string, Value> values;
    if (!decodeRecords(records, values)) {
        return false;
    }
    values_ = std::move(values);
    return true;
}

bool UserDefault::flush() {
    if (writesBlocked_) {
        return false;
    }
    ensureLoaded();
    Journal::record({{"type", "store"}, {"action", "flush"}});
    if (std::string refused = refusedWrite(); !refused.empty()) {
        logWarn("store: " + refused + "; the records are kept in memory only");
        RecordKeeping::noteLost(refused);
        return false;
    }

    json doc = {{"version", kFormatVersion}, {"records", encodeRecords(values_)}};
    // A string that is not UTF-8 cannot go into JSON as it is; its bad bytes
    // are written as U+FFFD rather than failing the whole flush.
    std::string text = doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
    if (text.size() > JsonLimits::store) {
        const std::string why = "the records would not fit in " + filePath_;
        logWarn("store: " + why + "; the records are kept in memory only");
        RecordKeeping::noteLost(why);
        return false;
    }

    fs::path dir = fs::path(filePath_).parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        const std::string error = "cannot create " + dir.string() + ": " + ec.message();
        logWarn("store: " + error + "; the records are kept in memory only");
        RecordKeeping::noteLost(error);
        return false;
    }
    // Earlier writes are told before this one is handed over, so that in the
    // background its own result always waits for the next flush() or
    // finishWrites(), however soon the worker gets to it.
    const bool earlier = reportWrites();
    const bool written = writer_->write(filePath_, std::move(text));
    if (writer_->isBackground()) {
        return earlier && written;
    }
    return reportWrites() && earlier && written;
}

bool UserDefault::finishWrites() {
    writer_->wait();
    return reportWrites();
}

bool UserDefault::reportWrites() {
    bool ok = true;
    for (const StoreWriter::Report& report : writer_->takeReports()) {
        if (!report.error.empty()) {
            ok = false;
            logWarn("store: " + report.error + "; the records are kept in memory only");
            RecordKeeping::noteLost(report.error);
            continue;
        }
        RecordKeeping::noteKept();
        if (!report.syncWarning.empty()) {
            logWarn("store: " + report.syncWarning +
                    "; the new records may not survive a power loss");
        }
    }
    return ok;
}

} // namespace engine
