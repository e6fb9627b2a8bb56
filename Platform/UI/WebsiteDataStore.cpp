/*
 * Keeps cookies and website-data records in plain vectors, changes them before the call returns,
 * and posts each completion to the main queue, so a completion never runs inside the call that
 * took it. The two removeData overloads share one path: log a Removal, strip the types from the
 * matching records through removeTypes, then go to the cookie store if cookies were among the
 * types. The default store sits on HTTPCookieStore::shared(), so what it does to cookies shows to
 * everyone using that shared store.
 */
#include "Platform/UI/WebsiteDataStore.hpp"

#include <algorithm>

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

namespace {
// An empty completion is dropped here, which lets callers pass on their defaulted `{}` unchecked;
// calling an empty std::function would throw.
void answerDataStoreOnMain(std::function<void()> work) {
    if (work) dispatch::Queue::main()->async(std::move(work));
}
// Value and dates don't count, so the same cookie with a new value is still the same. Domains
// compare exactly: ".example.com" and "example.com" make two cookies.
bool sameCookie(const HTTPCookie& a, const HTTPCookie& b) { return a.name == b.name && a.domain == b.domain && a.path == b.path; }
} // namespace

// -- Cookies --

std::shared_ptr<HTTPCookieStore> HTTPCookieStore::shared() {
    static auto store = std::make_shared<HTTPCookieStore>();
    return store;
}

void HTTPCookieStore::getAllCookies(std::function<void(const std::vector<HTTPCookie>&)> completion) const {
    if (!completion) return;
    // The cookies are copied into the closure now: changes made before the main queue's turn don't
    // show in the answer, and the store need not outlive it.
    answerDataStoreOnMain([completion = std::move(completion), cookies = cookies_] { completion(cookies); });
}

void HTTPCookieStore::setCookie(HTTPCookie cookie, std::function<void()> completion) {
    // Must run before the move below, since the predicate reads `cookie`. A replaced cookie is not
    // noted in removed_.
    cookies_.erase(std::remove_if(cookies_.begin(), cookies_.end(), [&](const auto& c) { return sameCookie(c, cookie); }),
                   cookies_.end());
    cookies_.push_back(std::move(cookie));
    answerDataStoreOnMain(std::move(completion));
}

void HTTPCookieStore::deleteCookie(const HTTPCookie& cookie, std::function<void()> completion) {
    auto it = std::find_if(cookies_.begin(), cookies_.end(), [&](const auto& c) { return sameCookie(c, cookie); });
    if (it != cookies_.end()) {
        // Notes the stored cookie, whose value may differ from the argument's, and does so before
        // erase invalidates the iterator.
        removed_.push_back(*it);
        cookies_.erase(it);
    }
    answerDataStoreOnMain(std::move(completion));
}

void HTTPCookieStore::removeCookies(fnd::Date since) {
    std::vector<HTTPCookie> kept;
    for (auto& cookie : cookies_) {
        if (cookie.created.timeIntervalSince(since) >= 0) removed_.push_back(cookie);
        else kept.push_back(cookie);
    }
    cookies_ = std::move(kept);
}

void HTTPCookieStore::seed(std::vector<HTTPCookie> cookies) {
    for (auto& cookie : cookies) cookies_.push_back(std::move(cookie));
}

void HTTPCookieStore::reset() {
    cookies_.clear();
    removed_.clear();
}

// -- Website data --

WebsiteDataStore::WebsiteDataStore() : cookies_(std::make_shared<HTTPCookieStore>()) {}
WebsiteDataStore::WebsiteDataStore(std::shared_ptr<HTTPCookieStore> cookies) : cookies_(std::move(cookies)) {}

std::shared_ptr<WebsiteDataStore> WebsiteDataStore::defaultDataStore() {
    // The constructor taking cookies is private, out of reach of std::make_shared, hence the plain
    // `new`.
    static std::shared_ptr<WebsiteDataStore> store(new WebsiteDataStore(HTTPCookieStore::shared()));
    return store;
}

std::set<std::string> WebsiteDataStore::allWebsiteDataTypes() {
    return {WebsiteDataTypes::cookies,
            WebsiteDataTypes::diskCache,
            WebsiteDataTypes::memoryCache,
            WebsiteDataTypes::localStorage,
            WebsiteDataTypes::sessionStorage,
            WebsiteDataTypes::indexedDBDatabases,
            WebsiteDataTypes::serviceWorkerRegistrations};
}

void WebsiteDataStore::fetchDataRecords(const std::set<std::string>& dataTypes,
                                        std::function<void(const std::vector<WebsiteDataRecord>&)> completion) const {
    if (!completion) return;
    std::vector<WebsiteDataRecord> found;
    for (const auto& record : records_) {
        // Starts with no types and gains only those asked for; the stored record stays whole. One
        // holding cookies and diskCache, asked for diskCache and localStorage, is shown with
        // diskCache alone.
        WebsiteDataRecord shown{record.displayName, {}, record.modified};
        for (const auto& type : record.dataTypes)
            if (dataTypes.count(type)) shown.dataTypes.insert(type);
        if (!shown.dataTypes.empty()) found.push_back(std::move(shown));
    }
    answerDataStoreOnMain([completion = std::move(completion), found = std::move(found)] { completion(found); });
}

void WebsiteDataStore::removeTypes(const std::set<std::string>& dataTypes,
                                   const std::function<bool(const WebsiteDataRecord&)>& chosen) {
    std::vector<WebsiteDataRecord> kept;
    for (auto& record : records_) {
        if (chosen(record))
            for (const auto& type : dataTypes) record.dataTypes.erase(type);
        // Runs for unchosen records too: whichever has no types left is dropped, even one seeded
        // without any.
        if (!record.dataTypes.empty()) kept.push_back(std::move(record));
    }
    records_ = std::move(kept);
}

void WebsiteDataStore::removeData(const std::set<std::string>& dataTypes, const std::vector<WebsiteDataRecord>& records,
                                  std::function<void()> completion) {
    Removal removal{dataTypes, {}, std::nullopt};
    for (const auto& r : records) removal.recordNames.push_back(r.displayName);
    // Logged even when no record matches.
    removals_.push_back(removal);
    std::set<std::string> names(removal.recordNames.begin(), removal.recordNames.end());
    removeTypes(dataTypes, [&](const WebsiteDataRecord& r) { return names.count(r.displayName) > 0; });
    // A record is named after its site: its cookies are those of that domain.
    if (dataTypes.count(WebsiteDataTypes::cookies))
        for (const auto& cookie : std::vector<HTTPCookie>(cookies_->cookies())) {
            // The loop walks a copy because deleteCookie erases from the very vector that
            // cookies() refers to.
            std::string domain = cookie.domain;
            if (!domain.empty() && domain[0] == '.') domain.erase(0, 1);
            if (names.count(domain)) cookies_->deleteCookie(cookie);
        }
    answerDataStoreOnMain(std::move(completion));
}

void WebsiteDataStore::removeData(const std::set<std::string>& dataTypes, fnd::Date modifiedSince,
                                  std::function<void()> completion) {
    removals_.push_back(Removal{dataTypes, {}, modifiedSince});
    // Records go by their modified date but cookies by their created date, so a site's cookie can
    // stay while its record goes.
    removeTypes(dataTypes, [&](const WebsiteDataRecord& r) { return r.modified.timeIntervalSince(modifiedSince) >= 0; });
    if (dataTypes.count(WebsiteDataTypes::cookies)) cookies_->removeCookies(modifiedSince);
    answerDataStoreOnMain(std::move(completion));
}

void WebsiteDataStore::seed(std::vector<WebsiteDataRecord> records) {
    for (auto& record : records) records_.push_back(std::move(record));
}

void WebsiteDataStore::reset() {
    records_.clear();
    removals_.clear();
    cookies_->reset();
}

} // namespace ui
