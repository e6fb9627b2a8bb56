/*
 * Turns topic subscriptions into HTTP requests sent one at a time. subscribe() and unsubscribe()
 * differ only in the method they hand to call(), which builds the request on the caller's thread
 * and then moves to the serial queue. There the request joins waiting_, and startNext() sends it
 * once underWay_ is clear; each answer clears the flag and starts the next. The device token stays
 * apart from this path, under its own mutex.
 */
#include "Platform/Services/HttpMessaging.hpp"

#include <nlohmann/json.hpp>

#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "Platform/Http/URLSession.hpp"

namespace services {

namespace {

constexpr const char* httpMessagingErrorDomain = "Drovo.Services.Messaging";

fnd::Error httpMessagingError(long code, const std::string& message) {
    return fnd::Error(httpMessagingErrorDomain, code, {{fnd::Error::localizedDescriptionKey, message}});
}

} // namespace

std::shared_ptr<HttpMessaging> HttpMessaging::make(std::string baseURL) {
    // The constructor is private, so make_shared cannot reach it; shared ownership is required
    // because call() relies on weak_from_this().
    return std::shared_ptr<HttpMessaging>(new HttpMessaging(std::move(baseURL)));
}

HttpMessaging::HttpMessaging(std::string baseURL)
    : base_(std::move(baseURL)),
      installation_(fnd::UUID().uuidString()),
      queue_(dispatch::Queue::makeSerial("services.messaging")) {
    if (!base_.empty() && base_.back() != '/') base_ += '/';
    session_ = http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration(), queue_);
}

HttpMessaging::~HttpMessaging() = default;

void HttpMessaging::call(const std::string& method, const std::string& topic, Completion completion) {
    // The topic as one part of the address: every byte but letters, digits and "-._~" as %XX.
    const auto encoded = fnd::PercentEncoding::encode(topic, fnd::PercentEncoding::Allowed::unreserved);
    auto url = encoded ? fnd::URL::fromString(base_ + "v1/topics/" + *encoded) : std::nullopt;
    if (topic.empty() || !url) {
        // Refused topics are answered through the queue too, so the completion never runs inside
        // the caller's own call, and they take no place in waiting_.
        queue_->async([completion = std::move(completion)] {
            if (completion) completion(httpMessagingError(400, "Argomento delle notifiche non valido."));
        });
        return;
    }
    http::URLRequest request(*url);
    request.setHTTPMethod(method);
    request.setTimeoutInterval(20);
    request.setValue("application/json", "Content-Type");
    request.setHTTPBody(http::toBytes(nlohmann::json{{"installation", installation_}}.dump()));
    // Queued work holds the client weakly: requests do not prolong its life, and those not yet
    // started when it goes are dropped without calling their completions.
    std::weak_ptr<HttpMessaging> weak = weak_from_this();
    queue_->async([weak, request = std::move(request), completion = std::move(completion)]() mutable {
        auto self = weak.lock();
        if (!self) return;
        self->waiting_.push_back([weak, request = std::move(request), completion = std::move(completion)] {
            auto client = weak.lock();
            if (!client) return;
            auto task = client->session_->dataTask(
                request, [weak, completion](std::optional<http::Bytes>, std::optional<http::HTTPURLResponse> response,
                                            std::optional<fnd::Error> error) {
                    // A missing response counts as status 0. An error from the session is kept as
                    // it is; otherwise 204 passes and 404 becomes an error with code 404.
                    const int status = response ? response->statusCode() : 0;
                    if (!error && (status < 200 || status >= 300))
                        error = httpMessagingError(status, "Il servizio delle notifiche ha rifiutato la richiesta.");
                    if (completion) completion(std::move(error));
                    // The flag is cleared only after the completion returns, so the next request
                    // waits for it. Without this step the queue would stall.
                    if (auto again = weak.lock()) {
                        again->underWay_ = false;
                        again->startNext();
                    }
                });
            task->resume();
        });
        self->startNext();
    });
}

// Called both when a request joins and when one ends; whichever finds the line free takes the
// oldest entry.
void HttpMessaging::startNext() {
    if (underWay_ || waiting_.empty()) return;
    underWay_ = true;
    auto next = std::move(waiting_.front());
    waiting_.pop_front();
    next();
}

void HttpMessaging::subscribe(const std::string& topic, Completion completion) { call("POST", topic, std::move(completion)); }

void HttpMessaging::unsubscribe(const std::string& topic, Completion completion) { call("DELETE", topic, std::move(completion)); }

void HttpMessaging::setDelegate(std::weak_ptr<MessagingDelegate>) {
    // No registration token ever arrives: there is nothing to tell a delegate.
}

std::optional<std::string> HttpMessaging::registrationToken() const { return std::nullopt; }

void HttpMessaging::setDeviceToken(const fnd::Data& token, DeviceTokenType type) {
    // The lock is needed because callers reach the token directly from their own threads, not
    // through the queue.
    std::lock_guard lock(mutex_);
    deviceToken_ = DeviceToken{token, type};
}

std::optional<DeviceToken> HttpMessaging::deviceToken() const {
    std::lock_guard lock(mutex_);
    return deviceToken_;
}

} // namespace services
