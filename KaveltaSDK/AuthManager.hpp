#pragma once
// Turns what the host supplies (its user identifier and username, or a token
// it holds) into a login at the quiz service, keeps the resulting user state
// and tells the facade's user-state listeners, the host's result handler and
// the page (through the bridge's payload).
//
// With a user identifier the library signs an HS256 token itself: header
// {"alg":"HS256","typ":"JWT"}, claims "sub" (the identifier) and "username"
// when given, key = the built-in part followed by the content host's part.
// The token has no lifetime; anyone holding both parts can sign for any user.
// Tokens are never written to a log.
//
// Requests run on the caller's thread, login answers on the network session's
// callback thread; every check-and-update of the flags, the counter and the
// user information is made under the manager's mutex, and nothing is called
// out while it is held.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "KaveltaSDK/Auth.hpp"
#include "KaveltaSDK/UserInfo.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"

namespace kavelta {

struct CustomClaims;

class KAVELTASDK_EXPORT AuthManager : public std::enable_shared_from_this<AuthManager> {
public:
    static constexpr const char* userKey = "user";
    static constexpr const char* errorDomain = "KaveltaSDKAuthErrorDomain";
    static constexpr int initialRetryCount = 5;

    using ResultHandler = std::function<void(Auth::AuthResultStatus status, std::optional<fnd::Error> error)>;

    AuthManager();
    static std::shared_ptr<AuthManager> shared();
    static void setShared(std::shared_ptr<AuthManager> manager);

    // The host's request; the handler is called exactly once. A request while
    // another runs is answered AUTH_FLOW_RUNNING at once.
    void setUserAuth(const std::string& value, const std::optional<std::string>& username, Auth::AuthType authType,
                     ResultHandler authResultHandler);
    // A token from the host: while logged in only the page's payload is sent again.
    void setJwt(const std::optional<std::string>& jwt);
    // Logs a host token in, at most once at a time per token and while the
    // retry budget lasts (five login answers in all, never reset).
    void validateJWT(const std::optional<std::string>& jwt);

    void saveUserExternalID(const std::string& externalID);
    std::optional<std::string> retrieveLastUserExternalID() const;

    const UserInfoPtr& userInfo() const { return userInfo_; }
    int authRetryCount() const;
    bool authFlowRunning() const;
    std::optional<std::string> currentAutenticatingJwt() const;

    // HS256 in compact serialisation; the key bytes are not kept.
    static fnd::Result<std::string> signToken(const CustomClaims& claims, const fnd::Data& key);

private:
    using TokenCompletion = std::function<void(std::optional<std::string> token, std::optional<fnd::Error> error)>;
    void generateJWT(const std::string& userId, const std::optional<std::string>& username, TokenCompletion completion);
    void setUserId(const std::optional<std::string>& userId, const std::optional<std::string>& token,
                   const std::optional<fnd::Error>& error, ResultHandler handler);
    // The evaluation of a login answer in a host-requested flow.
    void validateJWT(const std::optional<std::string>& inputJwt, const std::optional<std::string>& userId,
                     const std::optional<User>& user, const std::optional<fnd::Error>& error, ResultHandler handler);
    // A successful login's user: a new external identifier drops the stored policies.
    void acceptUser(const User& user);
    void createAndNotifyUserInfo(UserInfo::State status, const std::optional<std::string>& token,
                                 const std::optional<std::string>& userId, const std::optional<User>& profile,
                                 const std::optional<fnd::Error>& error, const ResultHandler& authResultHandler);

    mutable std::mutex mutex_;
    std::optional<std::string> currentAutenticatingJwt_;
    int authRetryCount_ = initialRetryCount;
    UserInfoPtr userInfo_;
    bool authFlowRunning_ = false;
};

} // namespace kavelta
