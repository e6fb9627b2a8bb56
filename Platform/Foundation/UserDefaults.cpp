#include "Platform/Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <mutex>
#include <system_error>
#include <variant>
#include <vector>

#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonNlohmann.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

namespace fnd {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* logTag = "UserDefaults";
constexpr int formatVersion = 1;

using Entry = std::variant<Value, Data, Date>;

Json doubleToJson(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    return d;
}
std::optional<double> doubleFromJson(const Json& j) {
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) {
        auto s = j.get<std::string>();
        if (s == "nan") return std::nan("");
        if (s == "inf") return INFINITY;
        if (s == "-inf") return -INFINITY;
    }
    return std::nullopt;
}

// One stored entry: {"type": ..., "value": ...}; the type keeps data and dates
// apart from texts and numbers, and integers apart from doubles.
Json entryToJson(const Entry& e) {
    if (auto d = std::get_if<Data>(&e)) return {{"type", "data"}, {"value", Base64::encode(*d)}};
    if (auto t = std::get_if<Date>(&e)) return {{"type", "date"}, {"value", doubleToJson(t->timeIntervalSinceReferenceDate())}};
    const Value& v = std::get<Value>(e);
    if (v.isBool()) return {{"type", "bool"}, {"value", *v.asBool()}};
    if (v.isInteger()) return {{"type", "integer"}, {"value", std::get<std::int64_t>(v.storage())}};
    if (v.isDouble()) return {{"type", "double"}, {"value", doubleToJson(std::get<double>(v.storage()))}};
    if (v.isString()) return {{"type", "string"}, {"value", *v.asString()}};
    if (v.isArray()) return {{"type", "array"}, {"value", fnd::json::toNlohmann(v)}};
    return {{"type", "dictionary"}, {"value", fnd::json::toNlohmann(v)}};
}

std::optional<Entry> entryFromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    auto t = j.find("type");
    auto v = j.find("value");
    if (t == j.end() || v == j.end() || !t->is_string()) return std::nullopt;
    const std::string type = t->get<std::string>();
    if (type == "bool" && v->is_boolean()) return Entry(Value(v->get<bool>()));
    if (type == "integer" && v->is_number_integer()) {
        if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return Entry(Value(v->get<long long>()));
    }
    if (type == "double") {
        if (auto d = doubleFromJson(*v)) return Entry(Value(*d));
        return std::nullopt;
    }
    if (type == "string" && v->is_string()) return Entry(Value(v->get<std::string>()));
    if (type == "data" && v->is_string()) {
        if (auto d = Base64::decode(v->get<std::string>())) return Entry(std::move(*d));
        return std::nullopt;
    }
    if (type == "date") {
        if (auto d = doubleFromJson(*v)) return Entry(Date::fromTimeIntervalSinceReferenceDate(*d));
        return std::nullopt;
    }
    if ((type == "array" && v->is_array()) || (type == "dictionary" && v->is_object())) {
        auto value = fnd::json::fromNlohmann(*v);
        if (value.isSuccess()) return Entry(std::move(value).value());
    }
    return std::nullopt;
}

fs::path corruptPath(const fs::path& file) {
    fs::path first = file;
    first += ".corrupt";
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(first, ec))) return first;
    for (int i = 2; i < 1000; ++i) {
        fs::path p = file;
        p += ".corrupt-" + std::to_string(i);
        if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
    return first;
}

} // namespace

struct UserDefaults::Impl {
    fs::path file;
    mutable std::mutex mutex;
    std::map<std::string, Entry> values;
    Value::Object defaults;
    struct ObserverEntry {
        std::string key;
        Observer callback;
    };
    std::map<ObserverToken, ObserverEntry> observers;
    ObserverToken nextToken = 1;
    bool saveFailing = false;

    // Called with the mutex held.
    const Entry* lookup(const std::string& key, Entry& scratch) const {
        auto it = values.find(key);
        if (it != values.end()) return &it->second;
        auto d = defaults.find(key);
        if (d != defaults.end() && !d->second.isNull()) {
            scratch = d->second;
            return &scratch;
        }
        return nullptr;
    }

    void load() {
        std::error_code ec;
        auto status = fs::status(file, ec);
        if (ec || !fs::exists(status)) return; // first start: nothing stored yet
        auto bytes = FileManager::defaultManager().contents(file);
        if (!bytes) {
            setAside("could not be read (" + bytes.error().localizedDescription() + ")", true);
            return;
        }
        auto doc = Json::parse(bytes.value().begin(), bytes.value().end(), nullptr, false);
        const Json* entries = nullptr;
        if (!doc.is_discarded() && doc.is_object()) {
            auto it = doc.find("values");
            if (it != doc.end() && it->is_object()) entries = &*it;
        }
        if (!entries) {
            setAside("is not a user-defaults file", true);
            return;
        }
        std::vector<std::string> dropped;
        for (auto it = entries->begin(); it != entries->end(); ++it) {
            if (auto e = entryFromJson(it.value())) values.emplace(it.key(), std::move(*e));
            else dropped.push_back(it.key());
        }
        if (!dropped.empty()) {
            std::string keys;
            for (const auto& k : dropped) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
            setAside("holds entries that could not be read (" + keys + "); they are dropped", false);
        }
    }

    // Keeps the bad file beside the store: moved when the store starts
    // afresh, copied when the readable entries are kept.
    void setAside(const std::string& why, bool move) {
        fs::path aside = corruptPath(file);
        std::error_code ec;
        if (move) fs::rename(file, aside, ec);
        else fs::copy_file(file, aside, ec);
        LogSink::write(logTag, "The user-defaults file " + file.string() + " " + why + "; " +
                                   (move ? "starting with empty defaults" : "keeping the other entries") +
                                   (ec ? " (the file could not be kept aside: " + ec.message() + ")"
                                       : ", the file is kept as " + aside.string()) +
                                   ".");
    }

    // Called with the mutex held.
    VoidResult write() const {
        Json entries = Json::object();
        for (const auto& [k, e] : values) entries[k] = entryToJson(e);
        Json doc = {{"format", formatVersion}, {"values", std::move(entries)}};
        auto text = doc.dump(1, '\t', false, Json::error_handler_t::replace);
        return FileManager::defaultManager().writeAtomically(file, text, 0600);
    }

    void change(const std::string& key, std::optional<Entry> entry) {
        std::vector<Observer> toCall;
        bool beganFailing = false;
        {
            std::lock_guard lock(mutex);
            auto it = values.find(key);
            if (entry) {
                if (it != values.end() && it->second == *entry) return;
                values[key] = std::move(*entry);
            } else {
                if (it == values.end()) return;
                values.erase(it);
            }
            auto saved = write();
            if (!saved) LogSink::write(logTag, "Saving the user defaults failed: " + saved.error().localizedDescription());
            beganFailing = !saved && !saveFailing;
            saveFailing = !saved;
            for (const auto& [token, o] : observers)
                if (o.key == key) toCall.push_back(o.callback);
        }
        // Outside the lock: whoever is told may read the defaults.
        if (beganFailing) NotificationCenter::defaultCenter().post(Notification{saveFailedNotification, {}});
        for (auto& callback : toCall) callback(key);
    }
};

UserDefaults::UserDefaults(fs::path file) : impl_(new Impl) {
    impl_->file = std::move(file);
    impl_->load();
}

UserDefaults::~UserDefaults() { delete impl_; }

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(FileManager::defaultManager().preferencesDirectory() / "UserDefaults.Json");
    return defaults;
}

const fs::path& UserDefaults::file() const { return impl_->file; }

bool UserDefaults::hasValue(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    Entry scratch;
    return impl_->lookup(key, scratch) != nullptr;
}

std::optional<Value> UserDefaults::object(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    Entry scratch;
    auto e = impl_->lookup(key, scratch);
    if (!e) return std::nullopt;
    if (auto v = std::get_if<Value>(e)) return *v;
    return std::nullopt;
}

std::optional<bool> UserDefaults::boolValue(const std::string& key) const {
    auto v = object(key);
    return v ? v->asBool() : std::nullopt;
}

std::optional<std::int64_t> UserDefaults::integer(const std::string& key) const {
    auto v = object(key);
    return v ? v->asInteger() : std::nullopt;
}

std::optional<double> UserDefaults::doubleValue(const std::string& key) const {
    auto v = object(key);
    return v ? v->asDouble() : std::nullopt;
}

std::optional<std::string> UserDefaults::string(const std::string& key) const {
    auto v = object(key);
    if (!v || !v->asString()) return std::nullopt;
    return *v->asString();
}

std::optional<Data> UserDefaults::data(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    Entry scratch;
    auto e = impl_->lookup(key, scratch);
    if (auto d = e ? std::get_if<Data>(e) : nullptr) return *d;
    return std::nullopt;
}

std::optional<Date> UserDefaults::date(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    Entry scratch;
    auto e = impl_->lookup(key, scratch);
    if (auto d = e ? std::get_if<Date>(e) : nullptr) return *d;
    return std::nullopt;
}

std::optional<Value::Array> UserDefaults::array(const std::string& key) const {
    auto v = object(key);
    if (!v || !v->asArray()) return std::nullopt;
    return *v->asArray();
}

std::optional<Value::Object> UserDefaults::dictionary(const std::string& key) const {
    auto v = object(key);
    if (!v || !v->asObject()) return std::nullopt;
    return *v->asObject();
}

void UserDefaults::set(const std::string& key, Value value) {
    if (value.isNull()) impl_->change(key, std::nullopt);
    else impl_->change(key, Entry(std::move(value)));
}

void UserDefaults::set(const std::string& key, const Data& data) { impl_->change(key, Entry(data)); }
void UserDefaults::set(const std::string& key, const Date& date) { impl_->change(key, Entry(date)); }
void UserDefaults::removeObject(const std::string& key) { impl_->change(key, std::nullopt); }

void UserDefaults::registerDefaults(const Value::Object& defaults) {
    std::lock_guard lock(impl_->mutex);
    for (const auto& [k, v] : defaults) impl_->defaults[k] = v;
}

VoidResult UserDefaults::save() {
    std::lock_guard lock(impl_->mutex);
    auto saved = impl_->write();
    impl_->saveFailing = !saved;
    return saved;
}

bool UserDefaults::isSaveFailing() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->saveFailing;
}

UserDefaults::ObserverToken UserDefaults::addObserver(const std::string& key, Observer observer) {
    std::lock_guard lock(impl_->mutex);
    auto token = impl_->nextToken++;
    impl_->observers[token] = {key, std::move(observer)};
    return token;
}

void UserDefaults::removeObserver(ObserverToken token) {
    std::lock_guard lock(impl_->mutex);
    impl_->observers.erase(token);
}

} // namespace fnd
