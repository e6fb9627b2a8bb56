#include "KaveltaSDK/CleanCache.hpp"

#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

namespace kavelta {

namespace {
// The platform's distant past: 0001-01-01 00:00:00 UTC.
constexpr double cleanCacheDistantPast = -63114076800.0;
} // namespace

void cleanCache() {
    ui::HTTPCookieStore::shared()->removeCookies(fnd::Date::fromTimeIntervalSinceReferenceDate(cleanCacheDistantPast));
    auto store = ui::WebsiteDataStore::defaultDataStore();
    store->fetchDataRecords(ui::WebsiteDataStore::allWebsiteDataTypes(),
                            [store](const std::vector<ui::WebsiteDataRecord>& records) {
                                for (const auto& record : records) store->removeData(record.dataTypes, {record}, [] {});
                            });
}

} // namespace kavelta
