/*
 * Turns a web view's request into an HTTP task and the task's outcome into a page response. A
 * fetch copies the request's fields, starts the task on the loader's own session and returns a
 * function that cancels it. The task's handler builds the page, then hands it with the error to
 * the main queue, where the caller's completion runs.
 */
#include "Platform/Services/WebPageHTTPLoader.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/URLCache.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "Platform/Http/URLSession.hpp"

namespace services {

WebPageHTTPLoader::WebPageHTTPLoader() {
    auto configuration = http::URLSessionConfiguration::defaultConfiguration();
    configuration.urlCache = std::make_shared<http::URLCache>(8 * 1024 * 1024, 0, std::string(), std::filesystem::path());
    session_ = http::URLSession::make(configuration);
}

WebPageHTTPLoader::~WebPageHTTPLoader() = default;

std::function<void()> WebPageHTTPLoader::fetch(const ui::WebRequest& request, Completion completion) {
    http::URLRequest outgoing(request.url, request.cachePolicy, request.timeoutInterval);
    for (const auto& [field, value] : request.httpHeaderFields) outgoing.setValue(value, field);
    outgoing.setHTTPMethod(request.httpMethod);
    if (request.httpBody) outgoing.setHTTPBody(http::Bytes(request.httpBody->begin(), request.httpBody->end()));
    auto task = session_->dataTask(std::move(outgoing), [completion = std::move(completion)](
                                                            std::optional<http::Bytes> body,
                                                            std::optional<http::HTTPURLResponse> response,
                                                            std::optional<fnd::Error> error) mutable {
        std::optional<ui::WebResponse> page;
        // The status is not looked at here: a 404 that comes without an error still gives a page,
        // with statusCode 404.
        if (!error && response) {
            page = ui::WebResponse{};
            page->statusCode = response->statusCode();
            page->mimeType = response->mimeType().value_or("");
            if (body) page->body.assign(body->begin(), body->end());
            page->url = fnd::URL::fromString(response->url());
        }
        // Mutable, since the captures would otherwise be const and the moves would copy the page's
        // body.
        dispatch::Queue::main()->async([completion = std::move(completion), page = std::move(page),
                                        error = std::move(error)]() mutable { completion(std::move(page), std::move(error)); });
    });
    task->resume();
    // Held weakly, so a cancel function the caller keeps does not keep the task alive; once the
    // task is gone, calling it does nothing.
    std::weak_ptr<http::URLSessionTask> weak = task;
    return [weak] {
        if (auto running = weak.lock()) running->cancel();
    };
}

void WebPageHTTPLoader::installShared() { ui::WebPageLoader::install(std::make_shared<WebPageHTTPLoader>()); }

} // namespace services
