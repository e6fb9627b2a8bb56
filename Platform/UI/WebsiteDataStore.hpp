#pragma once
// The web views' stored website data and cookies, seeded by tests (nothing is
// ever fetched, so nothing else fills them). Records are fetched and removed
// by data type, answering on a later main-queue turn; removals are recorded.
// The default store's cookies are the process's shared cookie store, which
// also removes cookies by date at once, as the process's cookie storage does.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.hpp"
#include "UIExport.hpp"

namespace ui {

struct WebsiteDataTypes {
    static constexpr const char* cookies = "WKWebsiteDataTypeCookies";
    static constexpr const char* diskCache = "WKWebsiteDataTypeDiskCache";
    static constexpr const char* memoryCache = "WKWebsiteDataTypeMemoryCache";
    static constexpr const char* localStorage = "WKWebsiteDataTypeLocalStorage";
    static constexpr const char* sessionStorage = "WKWebsiteDataTypeSessionStorage";
    static constexpr const char* indexedDBDatabases = "WKWebsiteDataTypeIndexedDBDatabases";
    static constexpr const char* serviceWorkerRegistrations = "WKWebsiteDataTypeServiceWorkerRegistrations";
};

struct WebsiteDataRecord {
    std::string displayName;
    std::set<std::string> dataTypes;
    // When the data was last written (for removals by date).
    fnd::Date modified;
    bool operator==(const WebsiteDataRecord&) const = default;
};

struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
    std::optional<fnd::Date> expiresDate;
    fnd::Date created;
    bool operator==(const HTTPCookie&) const = default;
};

class UI_EXPORT HTTPCookieStore {
public:
    // The process's cookie storage.
    static std::shared_ptr<HTTPCookieStore> shared();

    void getAllCookies(std::function<void(const std::vector<HTTPCookie>&)> completion) const;
    void setCookie(HTTPCookie cookie, std::function<void()> completion = {});
    void deleteCookie(const HTTPCookie& cookie, std::function<void()> completion = {});
    // At once: every cookie created at or after the date.
    void removeCookies(fnd::Date since);

    // -- Tests --
    void seed(std::vector<HTTPCookie> cookies);
    const std::vector<HTTPCookie>& cookies() const { return cookies_; }
    const std::vector<HTTPCookie>& removedCookies() const { return removed_; }
    void reset();

private:
    std::vector<HTTPCookie> cookies_;
    std::vector<HTTPCookie> removed_;
};

class UI_EXPORT WebsiteDataStore {
public:
    struct Removal {
        std::set<std::string> dataTypes;
        // The records named, or those modified since `since`.
        std::vector<std::string> recordNames;
        std::optional<fnd::Date> since;
    };

    WebsiteDataStore();
    static std::shared_ptr<WebsiteDataStore> defaultDataStore();
    static std::set<std::string> allWebsiteDataTypes();

    // The records holding any of the types, with only those types.
    void fetchDataRecords(const std::set<std::string>& dataTypes,
                          std::function<void(const std::vector<WebsiteDataRecord>&)> completion) const;
    void removeData(const std::set<std::string>& dataTypes, const std::vector<WebsiteDataRecord>& records,
                    std::function<void()> completion);
    void removeData(const std::set<std::string>& dataTypes, fnd::Date modifiedSince, std::function<void()> completion);
    const std::shared_ptr<HTTPCookieStore>& httpCookieStore() const { return cookies_; }

    // -- Tests --
    void seed(std::vector<WebsiteDataRecord> records);
    const std::vector<WebsiteDataRecord>& records() const { return records_; }
    const std::vector<Removal>& removals() const { return removals_; }
    void reset();

private:
    explicit WebsiteDataStore(std::shared_ptr<HTTPCookieStore> cookies);
    void removeTypes(const std::set<std::string>& dataTypes, const std::function<bool(const WebsiteDataRecord&)>& chosen);

    std::vector<WebsiteDataRecord> records_;
    std::vector<Removal> removals_;
    std::shared_ptr<HTTPCookieStore> cookies_;
};

} // namespace ui
