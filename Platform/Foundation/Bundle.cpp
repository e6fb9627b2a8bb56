/*
 * Builds information dictionaries by laying the keys of a JSON object over a fixed set of built-in
 * entries, and holds one such bundle for the whole process. Text and file loading meet in
 * parseInfo, which receives the built-in entries as its starting dictionary. A bundle published as
 * main is immutable and shared by pointer, so a reader keeps the one it got even after setMain
 * installs another.
 */
#include "Platform/Foundation/Bundle.hpp"

#include <nlohmann/json.hpp>

#include <mutex>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonNlohmann.hpp"

namespace fnd {

namespace {

std::mutex& mainMutex() {
    static std::mutex m;
    return m;
}
// Returns the shared slot itself, so callers hold mainMutex for as long as they use the reference.
std::shared_ptr<const Bundle>& mainBundle() {
    static std::shared_ptr<const Bundle> bundle = std::make_shared<const Bundle>(Bundle::builtIn());
    return bundle;
}

} // namespace

Bundle Bundle::builtIn() {
    return Bundle(Value::Object{
        {InfoKey::bundleName, "Drovo"},
        {InfoKey::shortVersionString, "1.0.0"},
        {InfoKey::bundleVersion, "1"},
    });
}

namespace {
// "what" names the source in the error text.
Result<Bundle> parseInfo(std::string_view json, const std::string& what, Value::Object info) {
    // The extra arguments mean no callback and no exceptions: malformed text comes back as a
    // discarded value, tested next.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Error("NSCocoaErrorDomain", 3840,
                     {{Error::localizedDescriptionKey,
                       what + (doc.is_discarded() ? " is not valid JSON." : " does not hold a JSON object.")}});
    auto entries = json::fromNlohmann(doc);
    if (entries.isFailure()) return entries.error();
    // Replaces whole top-level values without merging nested objects. A file holding only
    // CFBundleVersion "7" changes the build number and keeps the built-in name.
    for (auto& [key, value] : *entries.value().asObject()) info[key] = std::move(value);
    return Bundle(std::move(info));
}
} // namespace

Result<Bundle> Bundle::fromJSON(std::string_view json) { return parseInfo(json, "The configuration file", builtIn().info_); }

Result<Bundle> Bundle::fromFile(const std::filesystem::path& file) {
    auto bytes = FileManager::defaultManager().contents(file);
    if (!bytes) return bytes.error();
    auto bundle = parseInfo(std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()),
                            "The configuration file \u201c" + file.string() + "\u201d", builtIn().info_);
    if (!bundle) {
        Error e = bundle.error();
        e.userInfo()["NSFilePath"] = file.string();
        return e;
    }
    return bundle;
}

std::shared_ptr<const Bundle> Bundle::main() {
    std::lock_guard lock(mainMutex());
    return mainBundle();
}

void Bundle::setMain(Bundle bundle) {
    // Allocated before locking, so the mutex covers little more than the pointer change.
    auto b = std::make_shared<const Bundle>(std::move(bundle));
    std::lock_guard lock(mainMutex());
    mainBundle() = std::move(b);
}

VoidResult Bundle::loadMain(const std::filesystem::path& file) {
    auto bundle = fromFile(file);
    if (!bundle) return bundle.error();
    setMain(std::move(bundle).value());
    return Unit{};
}

// The pointer leads into this bundle's dictionary, so a caller going through main() must keep the
// shared pointer while using it.
const Value* Bundle::object(const std::string& key) const {
    auto it = info_.find(key);
    return it == info_.end() ? nullptr : &it->second;
}

std::optional<std::string> Bundle::infoString(const std::string& key) const {
    auto v = object(key);
    if (!v) return std::nullopt;
    if (auto s = v->asString()) return *s;
    return std::nullopt;
}

} // namespace fnd
