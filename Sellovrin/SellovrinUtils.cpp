/*
 * Gathers what the rest of the library leans on: finding the overlay's window, sending requests,
 * building errors, logging and hopping to the main thread. Requests share one session and one
 * cookie store, both made on first use. With cookies enabled, a request picks up stored cookies
 * before it leaves, and its response feeds the store before the caller's completion runs.
 */
#include "Sellovrin/SellovrinUtils.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Http/URLSession.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"
#include "Sellovrin/Host/CookieStore.hpp"
#include "Sellovrin/Host/WindowScene.hpp"

namespace sellovrin {
namespace {

// Made once and never destroyed: requests may still answer while the
// process ends.
std::shared_ptr<http::URLSession>& utilsSession() {
    static auto* session =
        new std::shared_ptr<http::URLSession>(http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration()));
    return *session;
}

} // namespace

bool SellovrinUtils::getWindow(std::shared_ptr<ui::Window>& window, std::shared_ptr<host::WindowScene>& scene) {
    if (!host::WindowScene::systemSupportsScenes()) {
        auto key = ui::Application::shared().keyWindow();
        if (!key) return false;
        window = std::move(key);
        scene.reset();
        return true;
    }
    std::shared_ptr<host::WindowScene> found;
    std::shared_ptr<ui::Window> foundWindow;
    bool counted = false;
    for (const auto& candidate : host::WindowScene::connectedScenes()) {
        if (candidate->activationState() != host::SceneActivationState::foregroundActive) continue;
        // The flag is set before the scene's windows are looked at, so two active scenes are
        // refused even if just one of them has a suitable window: the choice would be ambiguous.
        if (counted) return false; // a second foreground-active scene
        counted = true;
        for (const auto& w : candidate->windows()) {
            if (w.level == host::WindowScene::normalWindowLevel) {
                foundWindow = w.window;
                found = candidate;
                break;
            }
        }
    }
    // Reached with no active scene, or with one that has no window at the normal level.
    if (!foundWindow) return false;
    window = std::move(foundWindow);
    scene = std::move(found);
    return true;
}

host::CookieStore& SellovrinUtils::cookieStore() {
    // Never destroyed, like the session, because a completion arriving during process exit may
    // still store cookies.
    static auto* store = new host::CookieStore();
    return *store;
}

void SellovrinUtils::sendRequest(http::URLRequest request, RequestCompletion completion, bool handleCookies) {
    if (handleCookies && request.url()) {
        if (auto cookie = cookieStore().cookieHeader(*request.url())) request.setValue(*cookie, "Cookie");
    }
    // Copied before the request is moved into the task, since the completion needs the address to
    // file the cookies under.
    auto url = request.url();
    auto task = utilsSession()->dataTask(
        std::move(request),
        [completion = std::move(completion), handleCookies, url](
            std::optional<http::Bytes> body, std::optional<http::HTTPURLResponse> response, std::optional<fnd::Error> error) {
            // Storing comes before the completion, so a follow-up request sent from there already
            // carries the new cookies. It depends on a response being present, not on its status.
            if (handleCookies && response && url) {
                if (auto field = response->value("Set-Cookie")) cookieStore().setCookies(*field, *url);
            }
            // A partly received body is dropped on error, so callers can take a present body to
            // mean success of the transfer, though not of the HTTP status.
            if (error) body.reset();
            if (completion) completion(std::move(body), std::move(response), std::move(error));
        });
    // A data task is created suspended and sends nothing until resumed.
    task->resume();
}

fnd::Error SellovrinUtils::error(long code, const std::string& description) {
    return fnd::Error(errorDomain, code, {{descriptionKey, description}});
}

void SellovrinUtils::log(const std::string& line) { fnd::LogSink::write("Sellovrin", line); }

void SellovrinUtils::performOnMainAndWait(const std::function<void()>& work) {
    // Waiting on the main queue from the main thread would block the very thread that has to run
    // the work, so it is called directly.
    if (dispatch::Queue::isMainThread()) {
        work();
        return;
    }
    dispatch::Queue::main()->sync(work);
}

} // namespace sellovrin
