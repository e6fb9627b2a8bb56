#pragma once
// The bridge between the quiz page and the library. Every script message of
// a quiz view reaches the one shared bridge, which carries out the message's
// action (on the library, the host's screens or the device) and, for some
// messages, builds a status for the host. In the other direction it sends the
// page scripts: the application's foreground state, and the payload with the
// user's token and profile, the host's app key, the stored contest policies
// and the start-up dialog flag.
//
// The payload goes only to a page on the quiz web host (checked on the main
// queue when the script is evaluated); the diagnostic of a sent payload shows
// every text argument as "***". Its fields are behind the library's state lock.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "KaveltaSDK/KaveltaUserInfo.hpp"
#include "KaveltaSDK/QuizStatusEntity.hpp"

namespace kavelta {

class MainView;

class KAVELTASDK_EXPORT CommunicationManager : public KaveltaUserInfo, public std::enable_shared_from_this<CommunicationManager> {
public:
    static constexpr const char* showDialogOnStartupKey = "setShowDialogOnStartup";

    CommunicationManager();
    // Made on first use; it then registers itself as a user-state listener of the facade.
    static std::shared_ptr<CommunicationManager> shared();
    static void setShared(std::shared_ptr<CommunicationManager> manager);

    double lastHeightReceived() const;
    void setLastHeightReceived(double height);
    QuizStatusEntityPtr lastQuizStatusReceived() const;
    void setLastQuizStatusReceived(QuizStatusEntityPtr status);
    UserInfoPtr currentUserInfo() const;
    std::optional<bool> showDialogOnStartup() const;

    // Listener: stores the state ("User in arrivo " and the profile's id).
    void userInfo(const UserInfoPtr& userInfo) override;

    // Carries out the message and answers the status to forward, or none.
    QuizStatusEntityPtr buildStatusEntityFromReceivedEvent(const MainView* caller, const std::string& handler,
                                                           const fnd::Value::Object& messagePayload);
    // A Tick without a runnable quiz stops here; anything else reaches the
    // host's status callback, on the calling thread.
    void sendStatusToHostApp(const QuizStatusEntityPtr& entity);
    // onAppStatusChanged(true|false) in the full-screen page, else the embedded one.
    void sendAppStatusToWeb(bool isInForeground);
    // The payload script into the full-screen or the embedded page.
    void sendMessageToWeb(bool isFullScreen);

private:
    friend struct CommunicationManagerRegistration;
    std::atomic<bool> registered_{false};
    double lastHeightReceived_ = 0;
    QuizStatusEntityPtr lastQuizStatusReceived_;
    UserInfoPtr userInfo_;
    std::optional<bool> showDialogOnStartup_;
};

} // namespace kavelta
