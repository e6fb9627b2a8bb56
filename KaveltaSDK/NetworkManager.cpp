#include "KaveltaSDK/NetworkManager.hpp"

#include "KaveltaSDK/EnvironmentsManager.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/KaveltaSettings.hpp"
#include "KaveltaSDK/Log.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Http/URLSession.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<NetworkManager>& networkManagerInstance() {
    static fnd::SharedInstance<NetworkManager> slot([] { return std::make_shared<NetworkManager>(); });
    return slot;
}

constexpr double kaveltaRequestTimeout = 60.0;

std::optional<http::URLRequest> kaveltaRequest(const std::string& address) {
    auto url = fnd::URL::fromString(address);
    if (!url || !url->scheme() || !url->host()) return std::nullopt;
    return http::URLRequest(*url, http::CachePolicy::reloadIgnoringLocalCacheData, kaveltaRequestTimeout);
}

fnd::Error kaveltaBadAddress(const std::string& address) {
    return fnd::Error(fnd::Error::urlErrorDomain, -1000, {{fnd::Error::localizedDescriptionKey, "URL non valido: " + address}});
}

std::string kaveltaBodyText(const std::optional<http::Bytes>& body) { return body ? http::toString(*body) : std::string(); }
} // namespace

NetworkManager::NetworkManager() : session_(http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration())) {}

NetworkManager::~NetworkManager() = default;

std::shared_ptr<NetworkManager> NetworkManager::shared() { return networkManagerInstance().get(); }

void NetworkManager::setShared(std::shared_ptr<NetworkManager> manager) { networkManagerInstance().set(std::move(manager)); }

void NetworkManager::getQuizInfo(QuizCompletion completion) {
    auto appKey = KaveltaSDK::shared()->appKey();
    bool production = appKey && *appKey == KaveltaSettings::shared()->productionAppKey;
    std::string address = EnvironmentsManager::shared()->cdnUrl() + (production ? "/live/quiz.json" : "/live/test_quiz.json");
    auto request = kaveltaRequest(address);
    if (!request) {
        session_->delegateQueue()->async([completion, address] { completion(nullptr, kaveltaBadAddress(address)); });
        return;
    }
    session_
        ->dataTask(
            *request,
            [completion](std::optional<http::Bytes> body, std::optional<http::HTTPURLResponse>, std::optional<fnd::Error> error) {
                if (error) return completion(nullptr, error);
                auto quiz = QuizEntity::fromJSON(kaveltaBodyText(body));
                if (quiz.isFailure()) return completion(nullptr, std::nullopt);
                completion(std::make_shared<const QuizEntity>(std::move(quiz).value()), std::nullopt);
            })
        ->resume();
}

void NetworkManager::sendJwt(const std::optional<std::string>& jwt, UserCompletion completion) {
    std::string address = EnvironmentsManager::shared()->apiUrl() + "/api/auth/login";
    auto request = kaveltaRequest(address);
    if (!request) {
        session_->delegateQueue()->async([completion, address] { completion(std::nullopt, kaveltaBadAddress(address)); });
        return;
    }
    request->setHTTPMethod(http::HTTPMethod::post);
    if (jwt) request->setValue("Bearer " + *jwt, "Authorization");
    session_
        ->dataTask(*request,
                   [completion](std::optional<http::Bytes> body, std::optional<http::HTTPURLResponse> response,
                                std::optional<fnd::Error> error) {
                       if (error) return completion(std::nullopt, error);
                       int status = response ? response->statusCode() : 0;
                       if (status < 200 || status > 299)
                           return completion(std::nullopt,
                                             fnd::Error(errorDomain, status,
                                                        {{fnd::Error::localizedDescriptionKey,
                                                          "Login refused with HTTP status " + std::to_string(status)}}));
                       auto user = User::fromJSON(kaveltaBodyText(body));
                       if (user.isFailure()) return completion(std::nullopt, user.error());
                       completion(std::move(user).value(), std::nullopt);
                   })
        ->resume();
}

void NetworkManager::retrieveRightPart(RightPartCompletion completion) {
    std::string address = EnvironmentsManager::shared()->cdnUrl() + "/live/hsk.json";
    auto request = kaveltaRequest(address);
    if (!request) {
        session_->delegateQueue()->async([completion, address] { completion(std::nullopt, kaveltaBadAddress(address)); });
        return;
    }
    session_
        ->dataTask(
            *request,
            [completion](std::optional<http::Bytes> body, std::optional<http::HTTPURLResponse>, std::optional<fnd::Error> error) {
                if (error) return completion(std::nullopt, error);
                auto part = RightPart::fromJSON(kaveltaBodyText(body));
                if (part.isFailure()) return completion(std::nullopt, part.error());
                completion(std::move(part).value(), std::nullopt);
            })
        ->resume();
}

void NetworkManager::sendAdvPixel(const std::string& advPixelUrl) {
    if (advPixelUrl.empty()) return;
    auto request = kaveltaRequest(advPixelUrl);
    if (!request) return;
    session_
        ->dataTask(*request,
                   [](std::optional<http::Bytes>, std::optional<http::HTTPURLResponse>, std::optional<fnd::Error> error) {
                       if (error) log("Error during send Adv Pixel " + error->localizedDescription());
                   })
        ->resume();
}

} // namespace kavelta
