/*
 * Supplies the User-Agent text from a mutex-guarded slot that is filled in two steps. Loading
 * first stores the saved agent or the template at once, then asks a web view on the main queue for
 * the engine's real one. When a string comes back it replaces the slot's value and is saved for
 * the next run. The slot also owns the web view until it has answered.
 */
#include "Sellovrin/SellovrinUserAgentInfo.hpp"

#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/WebView.hpp"
#include "Sellovrin/Host/DeviceInfo.hpp"

namespace sellovrin {
namespace {

struct UserAgentSlot {
    std::mutex mutex;
    std::string current;
    std::shared_ptr<ui::WebView> webView;
};

// Allocated once and never freed, so a late answer or a reader on another thread still finds a
// live mutex while the process ends.
UserAgentSlot& userAgentSlot() {
    static auto* slot = new UserAgentSlot();
    return *slot;
}

void userAgentSet(std::string agent) {
    std::lock_guard lock(userAgentSlot().mutex);
    userAgentSlot().current = std::move(agent);
}

} // namespace

// Dots in the version become underscores, so 17.4.1 on a phone gives "CPU iPhone OS 17_4_1 like
// Mac OS X".
std::string SellovrinUserAgentInfo::templateUserAgent() {
    std::string kind = host::DeviceInfo::isPad() ? "iPad" : "iPhone";
    auto version = host::DeviceInfo::systemVersion();
    for (auto& c : version)
        if (c == '.') c = '_';
    return "Mozilla/5.0 (" + kind + "; CPU " + kind + " OS " + version +
           " like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148";
}

void SellovrinUserAgentInfo::load() { obtainUserAgentFromWebView(); }

void SellovrinUserAgentInfo::obtainUserAgentFromWebView() {
    auto cached = fnd::UserDefaults::standard().string(cachedUserAgentKey);
    // An empty saved string counts as absent. Setting this before the main-queue work is queued
    // means userAgent has a usable answer as soon as load returns.
    userAgentSet(cached && !cached->empty() ? *cached : templateUserAgent());
    dispatch::Queue::main()->async([] {
        auto webView = std::make_shared<ui::WebView>();
        {
            std::lock_guard lock(userAgentSlot().mutex);
            // The slot's reference keeps the web view alive after this block returns; without it
            // the view could be destroyed before the script answers.
            userAgentSlot().webView = webView;
        }
        webView->evaluateJavaScript("navigator.userAgent",
                                    [](const std::optional<fnd::Value>& result, const std::optional<fnd::Error>&) {
                                        // On an error or a result that is not a string, the agent
                                        // set earlier stays in use and nothing is saved, but the
                                        // web view is still let go below.
                                        if (result && result->asString()) {
                                            userAgentSet(*result->asString());
                                            auto& defaults = fnd::UserDefaults::standard();
                                            defaults.set(cachedUserAgentKey, *result->asString());
                                            (void)defaults.save();
                                        }
                                        // Released on a later turn: the web view is still answering here.
                                        std::shared_ptr<ui::WebView> done;
                                        {
                                            std::lock_guard lock(userAgentSlot().mutex);
                                            // Moving the pointer out empties the slot under the
                                            // lock, while the view's destruction happens later and
                                            // outside it.
                                            done = std::move(userAgentSlot().webView);
                                        }
                                        dispatch::Queue::main()->async([done] {});
                                    });
    });
}

std::string SellovrinUserAgentInfo::userAgent() {
    std::lock_guard lock(userAgentSlot().mutex);
    return userAgentSlot().current;
}

std::shared_ptr<ui::WebView> SellovrinUserAgentInfo::pendingWebView() {
    std::lock_guard lock(userAgentSlot().mutex);
    return userAgentSlot().webView;
}

} // namespace sellovrin
