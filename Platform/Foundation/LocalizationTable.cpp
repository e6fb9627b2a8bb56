#include "Platform/Foundation/LocalizationTable.hpp"

#include <nlohmann/json.hpp>

#include <mutex>
#include <shared_mutex>

#include "Platform/Foundation/FileManager.hpp"

namespace fnd {

struct LocalizationTable::Impl {
    mutable std::shared_mutex mutex;
    std::map<std::string, std::string> texts;
};

LocalizationTable::LocalizationTable() : impl_(new Impl) {}
LocalizationTable::~LocalizationTable() { delete impl_; }

LocalizationTable& LocalizationTable::main() {
    static LocalizationTable table;
    return table;
}

VoidResult LocalizationTable::load(const std::filesystem::path& file) {
    auto bytes = FileManager::defaultManager().contents(file);
    if (!bytes) return bytes.error();
    auto loaded = loadJSON(std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()));
    if (!loaded) {
        Error e = loaded.error();
        e.userInfo()["NSFilePath"] = file.string();
        return e;
    }
    return Unit{};
}

VoidResult LocalizationTable::loadJSON(std::string_view json) {
    auto fail = [](const std::string& why) {
        return Error("NSCocoaErrorDomain", 3840,
                     {{Error::localizedDescriptionKey, "The localisation table is not valid: " + why}});
    };
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail("it is not JSON");
    if (!doc.is_object()) return fail("it is not an object of key to text");
    std::map<std::string, std::string> texts;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) return fail("the value of \"" + it.key() + "\" is not a text");
        texts[it.key()] = it.value().get<std::string>();
    }
    addTexts(texts);
    return Unit{};
}

void LocalizationTable::setText(const std::string& key, std::string text) {
    std::unique_lock lock(impl_->mutex);
    impl_->texts[key] = std::move(text);
}

void LocalizationTable::addTexts(const std::map<std::string, std::string>& texts) {
    std::unique_lock lock(impl_->mutex);
    for (const auto& [k, v] : texts) impl_->texts[k] = v;
}

void LocalizationTable::removeAll() {
    std::unique_lock lock(impl_->mutex);
    impl_->texts.clear();
}

std::optional<std::string> LocalizationTable::find(const std::string& key) const {
    std::shared_lock lock(impl_->mutex);
    auto it = impl_->texts.find(key);
    if (it == impl_->texts.end()) return std::nullopt;
    return it->second;
}

std::string LocalizationTable::text(const std::string& key) const { return find(key).value_or(key); }

} // namespace fnd
