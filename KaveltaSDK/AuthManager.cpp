/*
 * Runs the two ways of logging a user in and publishes the outcome. A request from the host takes
 * the single flow slot, signs a token first if it came with a user identifier, sends the token to
 * the service and evaluates the answer; a bare token from the host goes through its own check for
 * repeats and remaining retries. Both ways end in one method that stores the user state, tells the
 * facade and the result handler, and frees the slot. The steps are chained by callbacks that hold
 * the manager weakly, so an answer that comes after its destruction is dropped.
 */
#include "KaveltaSDK/AuthManager.hpp"

#include <jwt.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "KaveltaSDK/CommunicationManager.hpp"
#include "KaveltaSDK/CustomClaims.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/LocalStrategyManager.hpp"
#include "KaveltaSDK/Log.hpp"
#include "KaveltaSDK/NetworkManager.hpp"
#include "KaveltaSDK/PolicyManager.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<AuthManager>& authManagerInstance() {
    // The slot is made on first use, and the language guarantees that this happens once even when
    // several threads arrive together.
    static fnd::SharedInstance<AuthManager> slot([] { return std::make_shared<AuthManager>(); });
    return slot;
}

// Every signing failure has the same domain and code 1; only the text tells which step failed.
fnd::Error authSigningError(const std::string& what) {
    return fnd::Error(AuthManager::errorDomain, 1, {{fnd::Error::localizedDescriptionKey, "Token signing failed: " + what}});
}

// Frees the token object (and its copy of the key, which the library scrubs).
struct AuthJwtDeleter {
    void operator()(jwt_t* token) const { jwt_free(token); }
};
} // namespace

AuthManager::AuthManager() : userInfo_(std::make_shared<UserInfo>()) {}

std::shared_ptr<AuthManager> AuthManager::shared() { return authManagerInstance().get(); }

void AuthManager::setShared(std::shared_ptr<AuthManager> manager) { authManagerInstance().set(std::move(manager)); }

int AuthManager::authRetryCount() const {
    std::lock_guard lock(mutex_);
    return authRetryCount_;
}

bool AuthManager::authFlowRunning() const {
    std::lock_guard lock(mutex_);
    return authFlowRunning_;
}

std::optional<std::string> AuthManager::currentAutenticatingJwt() const {
    std::lock_guard lock(mutex_);
    return currentAutenticatingJwt_;
}

void AuthManager::saveUserExternalID(const std::string& externalID) {
    fnd::UserDefaults::standard().set(userKey, fnd::Value(externalID));
}

std::optional<std::string> AuthManager::retrieveLastUserExternalID() const {
    return fnd::UserDefaults::standard().string(userKey);
}

fnd::Result<std::string> AuthManager::signToken(const CustomClaims& claims, const fnd::Data& key) {
    auto claimsJson = fnd::json::encode(claims);
    if (claimsJson.isFailure()) return authSigningError("claims");
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0 || !raw) return authSigningError("no token object");
    // From here the token object has an owner, so each early return below frees it.
    std::unique_ptr<jwt_t, AuthJwtDeleter> token(raw);
    if (key.empty()) return authSigningError("empty key");
    if (jwt_set_alg(token.get(), JWT_ALG_HS256, key.data(), static_cast<int>(key.size())) != 0) return authSigningError("key");
    if (jwt_add_grants_json(token.get(), claimsJson.value().c_str()) != 0) return authSigningError("claims");
    char* encoded = jwt_encode_str(token.get());
    if (!encoded) return authSigningError("encoding");
    // The library hands over a C string that the caller must free, so it is copied first and
    // released right after.
    std::string compact(encoded);
    std::free(encoded);
    return compact;
}

void AuthManager::setUserAuth(const std::string& value, const std::optional<std::string>& username, Auth::AuthType authType,
                              ResultHandler authResultHandler) {
    bool running = false;
    {
        // The flag is read and set under one lock, so of two simultaneous requests only one sees
        // false and goes on. It is cleared in createAndNotifyUserInfo, so every way out of a
        // started flow has to end there or later requests would all be answered AUTH_FLOW_RUNNING.
        std::lock_guard lock(mutex_);
        running = authFlowRunning_;
        authFlowRunning_ = true;
    }
    if (running) {
        // Called after the lock is released: the handler may call back into the manager, and the
        // mutex is not recursive.
        if (authResultHandler) authResultHandler(Auth::AuthResultStatus::AUTH_FLOW_RUNNING, std::nullopt);
        return;
    }
    std::weak_ptr<AuthManager> weak = weak_from_this();
    if (authType == Auth::AuthType::AUTH_WITH_JWT) {
        // No user identifier is passed on for a ready-made token, which is how the stored state
        // later gets the type AUTH_WITH_JWT.
        NetworkManager::shared()->sendJwt(
            value, [weak, value, authResultHandler](std::optional<User> user, std::optional<fnd::Error> error) {
                if (auto self = weak.lock()) self->validateJWT(value, std::nullopt, user, error, authResultHandler);
            });
        return;
    }
    generateJWT(value, username,
                [weak, value, authResultHandler](std::optional<std::string> token, std::optional<fnd::Error> error) {
                    if (auto self = weak.lock()) self->setUserId(value, token, error, authResultHandler);
                });
}

void AuthManager::generateJWT(const std::string& userId, const std::optional<std::string>& username, TokenCompletion completion) {
    CustomClaims claims{userId, username};
    LocalStrategyManager::shared()->localPrivate(
        [claims, completion](std::optional<fnd::Data> key, std::optional<fnd::Error> error) {
            if (!key) return completion(std::nullopt, error);
            auto token = signToken(claims, *key);
            // The key is wiped before the result is checked, so a failed signing clears it as
            // well. Unlike a plain memset, explicit_bzero is not removed by the optimiser when the
            // buffer isn't read again.
            explicit_bzero(key->data(), key->size());
            if (token.isFailure()) return completion(std::nullopt, token.error());
            completion(token.value(), std::nullopt);
        });
}

// Second step of the flow with a user identifier: a signed token goes to the service, while a
// missing token or an error ends the flow as anonymous, with that error handed to the host.
void AuthManager::setUserId(const std::optional<std::string>& userId, const std::optional<std::string>& token,
                            const std::optional<fnd::Error>& error, ResultHandler handler) {
    if (!token) log("JWT: null");
    if (token && !error) {
        std::weak_ptr<AuthManager> weak = weak_from_this();
        NetworkManager::shared()->sendJwt(
            *token, [weak, token, userId, handler](std::optional<User> user, std::optional<fnd::Error> answerError) {
                if (auto self = weak.lock()) self->validateJWT(token, userId, user, answerError, handler);
            });
        return;
    }
    createAndNotifyUserInfo(UserInfo::State::anonymous, std::nullopt, std::nullopt, std::nullopt, error, handler);
}

void AuthManager::validateJWT(const std::optional<std::string>& inputJwt, const std::optional<std::string>& userId,
                              const std::optional<User>& user, const std::optional<fnd::Error>& error, ResultHandler handler) {
    {
        std::lock_guard lock(mutex_);
        // Every answer counts, successful or not. The counter is shared with the tokens given to
        // setJwt: after five answers it goes from 5 to 0 and validateJWT(jwt) sends nothing more,
        // whereas setUserAuth does not look at it.
        --authRetryCount_;
    }
    if (error) {
        createAndNotifyUserInfo(UserInfo::State::anonymous, std::nullopt, std::nullopt, std::nullopt, error, handler);
        return;
    }
    // An answer with neither error nor user leaves the state anonymous but keeps the token and
    // identifier in it. The host gets USER_NOT_LOGGED without an error.
    if (!user) {
        createAndNotifyUserInfo(UserInfo::State::anonymous, inputJwt, userId, std::nullopt, std::nullopt, handler);
        if (KaveltaSDK::shared()->isQuizViewPresent()) KaveltaSDK::shared()->askRefreshUser();
        return;
    }
    // The stored policies are dealt with before the login is announced, so nobody is told of the
    // new user while those of another one are still stored. The message to the page comes last,
    // when the new state is already set.
    acceptUser(*user);
    createAndNotifyUserInfo(UserInfo::State::loggedIn, inputJwt, userId, user, std::nullopt, handler);
    CommunicationManager::shared()->sendMessageToWeb(KaveltaSDK::shared()->isRunningFullscreen());
}

void AuthManager::acceptUser(const User& user) {
    auto stored = retrieveLastUserExternalID();
    // With "a" stored, an answer for "a" keeps the policies, while an answer for "b" drops them
    // and stores "b". Nothing stored yet, or an answer without an identifier, also counts as a
    // change.
    if (!stored || !user.external_id || *stored != *user.external_id) {
        PolicyManager::shared()->flushPolicies();
        saveUserExternalID(user.external_id.value_or(std::string()));
    }
}

void AuthManager::setJwt(const std::optional<std::string>& jwt) {
    // For a logged-in user the given token is not examined or stored, so a different token does
    // not switch the user here.
    if (userInfo_->state() == UserInfo::State::loggedIn) {
        CommunicationManager::shared()->sendMessageToWeb(KaveltaSDK::shared()->isRunningFullscreen());
        return;
    }
    validateJWT(jwt);
}

void AuthManager::validateJWT(const std::optional<std::string>& jwt) {
    if (!jwt || jwt->empty()) {
        createAndNotifyUserInfo(UserInfo::State::anonymous, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // The token is known to be non-empty here, so an unset marker never equals it. Comparing
        // and setting under one lock keeps two threads from sending the same token twice.
        if (currentAutenticatingJwt_ == jwt) return;
        currentAutenticatingJwt_ = jwt;
        if (authRetryCount_ <= 0) return;
    }
    std::weak_ptr<AuthManager> weak = weak_from_this();
    // The error parameter has no name because a failed request and an answer without a user are
    // treated alike: anonymous, with no error passed on.
    NetworkManager::shared()->sendJwt(jwt, [weak, jwt](std::optional<User> user, std::optional<fnd::Error>) {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            // The marker is cleared before anyone is notified, so a listener that reacts by
            // handing in the same token again is not turned away as a repeat.
            self->currentAutenticatingJwt_.reset();
            --self->authRetryCount_;
        }
        if (!user) {
            self->createAndNotifyUserInfo(UserInfo::State::anonymous, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {});
            if (KaveltaSDK::shared()->isQuizViewPresent()) KaveltaSDK::shared()->askRefreshUser();
            return;
        }
        self->acceptUser(*user);
        self->createAndNotifyUserInfo(UserInfo::State::loggedIn, jwt, std::nullopt, user, std::nullopt, {});
        CommunicationManager::shared()->sendMessageToWeb(KaveltaSDK::shared()->isRunningFullscreen());
    });
}

void AuthManager::createAndNotifyUserInfo(UserInfo::State status, const std::optional<std::string>& token,
                                          const std::optional<std::string>& userId, const std::optional<User>& profile,
                                          const std::optional<fnd::Error>& error, const ResultHandler& authResultHandler) {
    {
        std::lock_guard lock(mutex_);
        UserInfo::Fields fields;
        fields.state = status;
        // An identifier such as "u1" gives AUTH_WITH_USER_ID; a missing or empty one gives
        // AUTH_WITH_JWT.
        fields.authType = userId && !userId->empty() ? Auth::AuthType::AUTH_WITH_USER_ID : Auth::AuthType::AUTH_WITH_JWT;
        fields.token = token;
        fields.userId = userId;
        fields.profile = profile;
        // The shared object is updated in place and not replaced, so holders of the pointer from
        // userInfo() see the new state.
        userInfo_->set(std::move(fields));
    }
    // The lock has ended by now because listeners and the handler may use methods that take the
    // mutex themselves, which would block this thread for good.
    KaveltaSDK::shared()->setUserState(userInfo_);
    if (authResultHandler) {
        if (status == UserInfo::State::loggedIn) authResultHandler(Auth::AuthResultStatus::USER_LOGGED, std::nullopt);
        else authResultHandler(Auth::AuthResultStatus::USER_NOT_LOGGED, error);
    }
    std::lock_guard lock(mutex_);
    // Freed only after the notifications, so a handler that calls setUserAuth from inside its own
    // callback is answered AUTH_FLOW_RUNNING; it has to start the next request after returning.
    authFlowRunning_ = false;
}

} // namespace kavelta
