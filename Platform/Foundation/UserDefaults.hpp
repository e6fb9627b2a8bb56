#pragma once
// User defaults: typed preferences and markers by key, saved to a private
// JSON file of the data folder after every change. Safe from any thread.
//
// A file that cannot be read or is not a defaults file gives a fresh store
// with one log line (LogSink); the bad file is kept beside it as
// "<name>.corrupt" so nothing is lost. Single entries that cannot be read are
// dropped with a log line, the original file kept aside the same way.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd {

class FOUNDATION_EXPORT UserDefaults {
public:
    // A store kept in the given file (made, 0600, at the first change).
    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The process-wide store: "Library/Preferences/UserDefaults.json" of the
    // data folder as set when it is first used.
    static UserDefaults& standard();
    const std::filesystem::path& file() const;

    // Reading. A stored value wins over a registered default. Each reader
    // answers only for values of its kind: a text is not a number, a number
    // is not a flag; integral doubles read as integers, integers as doubles.
    bool hasValue(const std::string& key) const;
    // Flags, numbers, texts, arrays and dictionaries (data and dates: none).
    std::optional<Value> object(const std::string& key) const;
    std::optional<bool> boolValue(const std::string& key) const;
    std::optional<std::int64_t> integer(const std::string& key) const;
    std::optional<double> doubleValue(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;
    std::optional<Data> data(const std::string& key) const;
    std::optional<Date> date(const std::string& key) const;
    std::optional<Value::Array> array(const std::string& key) const;
    std::optional<Value::Object> dictionary(const std::string& key) const;

    // Writing; a null Value removes the key. Failures to save are logged and
    // the value stays in memory (save() reports them).
    void set(const std::string& key, Value value);
    void set(const std::string& key, const Data& data);
    void set(const std::string& key, const Date& date);
    void removeObject(const std::string& key);
    // Values answered for keys that hold nothing; never saved.
    void registerDefaults(const Value::Object& defaults);
    // Writes the file now.
    VoidResult save();
    // Posted to the default notification centre, on the thread of the change,
    // when a change cannot be saved after the last save succeeded (once for a
    // stretch of failures, however many changes it holds).
    static constexpr const char* saveFailedNotification = "UserDefaultsSaveFailed";
    // Whether the last save failed (a failure before anyone observed the notification).
    bool isSaveFailing() const;

    // Observation: the callback runs after a change of the key's stored value
    // (set to a different value, or removed), on the thread that changed it.
    using Observer = std::function<void(const std::string& key)>;
    using ObserverToken = std::uint64_t;
    ObserverToken addObserver(const std::string& key, Observer observer);
    void removeObserver(ObserverToken token);

private:
    struct Impl;
    Impl* impl_;
};

} // namespace fnd
