#pragma once
// The library's one HTTP client, over one URL session without a cache: every
// request reloads, times out after 60 idle seconds and is tried once.
// Completions run on the session's callback queue (a background queue), never
// moved to the main queue here. Callable from any thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "KaveltaSDK/QuizEntity.hpp"
#include "KaveltaSDK/RightPart.hpp"
#include "KaveltaSDK/User.hpp"
#include "Platform/Foundation/Error.hpp"

namespace http {
class URLSession;
}

namespace kavelta {

class KAVELTASDK_EXPORT NetworkManager {
public:
    // Errors of answers the client refuses (a login answered outside 200-299).
    static constexpr const char* errorDomain = "KaveltaSDKNetworkErrorDomain";

    using QuizCompletion = std::function<void(QuizEntityPtr quiz, std::optional<fnd::Error> error)>;
    using UserCompletion = std::function<void(std::optional<User> user, std::optional<fnd::Error> error)>;
    using RightPartCompletion = std::function<void(std::optional<RightPart> part, std::optional<fnd::Error> error)>;

    NetworkManager();
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    static std::shared_ptr<NetworkManager> shared();
    static void setShared(std::shared_ptr<NetworkManager> manager);

    // The schedule: "/live/quiz.json" of the content host for the production
    // app key (exactly), "/live/test_quiz.json" for any other key or none. A
    // body that is not a quiz document gives no quiz and no error.
    void getQuizInfo(QuizCompletion completion);
    // POST "/api/auth/login" of the API host, "Authorization: Bearer <token>"
    // when a token is given, no body. A user for 2xx with a User document;
    // else the transport error, an error of errorDomain with the status as
    // code, or the decoding error.
    void sendJwt(const std::optional<std::string>& jwt, UserCompletion completion);
    // "/live/hsk.json" of the content host.
    void retrieveRightPart(RightPartCompletion completion);
    // Fire and forget; a text that is not a URL sends nothing.
    void sendAdvPixel(const std::string& advPixelUrl);

    // The callback queue of every completion.
    const std::shared_ptr<http::URLSession>& session() const { return session_; }

private:
    std::shared_ptr<http::URLSession> session_;
};

} // namespace kavelta
