#include "Core/Helper/Text/LocalizedString.hpp"

#include <mutex>
#include <set>

#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

namespace {
// A missing key is logged the first time only: screens ask again at every refresh.
bool firstMissOfLocalizationKey(const std::string& key) {
    static std::mutex mutex;
    static std::set<std::string> missed;
    std::lock_guard lock(mutex);
    return missed.insert(key).second;
}
} // namespace

std::string localizedString(const std::string& key, const std::vector<fnd::StringFormat::Argument>& arguments) {
    auto text = fnd::LocalizationTable::main().find(key);
    if (!text && firstMissOfLocalizationKey(key)) Logger::log("Missing localisation key: " + key);
    return fnd::StringFormat::format(text ? *text : key, arguments);
}

} // namespace drovo
