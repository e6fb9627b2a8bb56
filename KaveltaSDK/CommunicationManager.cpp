#include "KaveltaSDK/CommunicationManager.hpp"

#include "KaveltaSDK/ColorHex.hpp"
#include "KaveltaSDK/ContestPolicyPayload.hpp"
#include "KaveltaSDK/EnvironmentsManager.hpp"
#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/Log.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "KaveltaSDK/MessageHandlers.hpp"
#include "KaveltaSDK/MessageHandlingError.hpp"
#include "KaveltaSDK/NativePayload.hpp"
#include "KaveltaSDK/NetworkManager.hpp"
#include "KaveltaSDK/PolicyManager.hpp"
#include "KaveltaSDK/PollingManager.hpp"
#include "KaveltaSDK/detail/Origin.hpp"
#include "KaveltaSDK/detail/StateLock.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<CommunicationManager>& communicationManagerInstance() {
    static fnd::SharedInstance<CommunicationManager> slot([] { return std::make_shared<CommunicationManager>(); });
    return slot;
}

std::optional<std::string> bridgeText(const fnd::Value::Object& payload, const char* key) {
    auto entry = payload.find(key);
    if (entry == payload.end()) return std::nullopt;
    if (const std::string* text = entry->second.asString()) return *text;
    return std::nullopt;
}

std::optional<bool> bridgeFlag(const fnd::Value::Object& payload, const char* key) {
    auto entry = payload.find(key);
    return entry == payload.end() ? std::nullopt : entry->second.asBool();
}

std::optional<double> bridgeNumber(const fnd::Value::Object& payload, const char* key) {
    auto entry = payload.find(key);
    return entry == payload.end() ? std::nullopt : entry->second.asDouble();
}

void bridgeDismissController(KaveltaSDK& facade) {
    if (auto controller = facade.controller()) controller->dismiss(true);
}

// Reports a finished script evaluation; `shown` is what the line may show of the script.
ui::WebView::JavaScriptCompletion bridgeScriptReport(std::string label, std::string shown) {
    return [label = std::move(label), shown = std::move(shown)](const std::optional<fnd::Value>&,
                                                                const std::optional<fnd::Error>& error) {
        if (error) log("JS Event error: " + error->localizedDescription());
        log(label + "\n" + shown);
    };
}
} // namespace

// Registers the shared bridge with the facade once, outside the instance
// slot's own lock (the registration takes the state lock).
struct CommunicationManagerRegistration {
    static void ensure(const std::shared_ptr<CommunicationManager>& bridge) {
        if (!bridge->registered_.exchange(true)) KaveltaSDK::shared()->registerToUserState(bridge);
    }
};

CommunicationManager::CommunicationManager() = default;

std::shared_ptr<CommunicationManager> CommunicationManager::shared() {
    auto bridge = communicationManagerInstance().get();
    CommunicationManagerRegistration::ensure(bridge);
    return bridge;
}

void CommunicationManager::setShared(std::shared_ptr<CommunicationManager> manager) {
    communicationManagerInstance().set(std::move(manager));
}

double CommunicationManager::lastHeightReceived() const {
    detail::StateLock lock;
    return lastHeightReceived_;
}

void CommunicationManager::setLastHeightReceived(double height) {
    detail::StateLock lock;
    lastHeightReceived_ = height;
}

QuizStatusEntityPtr CommunicationManager::lastQuizStatusReceived() const {
    detail::StateLock lock;
    return lastQuizStatusReceived_;
}

void CommunicationManager::setLastQuizStatusReceived(QuizStatusEntityPtr status) {
    detail::StateLock lock;
    lastQuizStatusReceived_ = std::move(status);
}

UserInfoPtr CommunicationManager::currentUserInfo() const {
    detail::StateLock lock;
    return userInfo_;
}

std::optional<bool> CommunicationManager::showDialogOnStartup() const {
    detail::StateLock lock;
    return showDialogOnStartup_;
}

void CommunicationManager::userInfo(const UserInfoPtr& userInfo) {
    {
        detail::StateLock lock;
        userInfo_ = userInfo;
    }
    std::optional<std::int64_t> id;
    if (userInfo)
        if (auto profile = userInfo->profile()) id = profile->id;
    log("User in arrivo " + (id ? std::to_string(*id) : std::string("nil")));
}

QuizStatusEntityPtr CommunicationManager::buildStatusEntityFromReceivedEvent(const MainView*, const std::string& handler,
                                                                             const fnd::Value::Object& payload) {
    auto facade = KaveltaSDK::shared();
    auto poller = PollingManager::shared();

    double height = bridgeNumber(payload, "height").value_or(lastHeightReceived());
    bool force = bridgeFlag(payload, "force").value_or(false);
    QuizEntityPtr quiz;
    if (auto carried = QuizEntity::parseQuizFromPayload(payload)) quiz = std::make_shared<const QuizEntity>(std::move(*carried));
    else quiz = poller->lastQuizEntityReceived();
    auto url = bridgeText(payload, "url");
    auto policies = bridgeText(payload, "policies");
    auto topColor = bridgeText(payload, "topColor");
    auto bottomColor = bridgeText(payload, "bottomColor");
    auto user = User::parseUserFromPayload(payload);

    std::optional<QuizStatusType> status;
    auto name = messageHandlerFromRaw(handler);
    if (!name) {
        bridgeDismissController(*facade);
        status = QuizStatusType::Error;
    } else {
        switch (*name) {
        case MessageHandlers::CTAClickedHandler: status = QuizStatusType::CTAClicked; break;
        case MessageHandlers::CTAPregameClickedHandler: status = QuizStatusType::CTAPregameClicked; break;
        case MessageHandlers::NeedRefreshMessageHandler:
            if (facade->isRunningFullscreen()) {
                auto controller = facade->controller();
                if (controller && !controller->mainView.expired()) facade->askRefreshUser();
            } else if (facade->mainView()) {
                facade->askRefreshUser();
            }
            break;
        case MessageHandlers::FirstCallMessageHandler:
            sendMessageToWeb(facade->isRunningFullscreen());
            status = QuizStatusType::Tick;
            break;
        case MessageHandlers::UpdateHeightHandler: {
            detail::StateLock lock;
            auto last = poller->lastQuizEntityReceived();
            if (force || (last && last->isRunnable())) {
                lastHeightReceived_ = height;
            } else {
                height = 0;
                lastHeightReceived_ = 0;
            }
            status = QuizStatusType::Tick;
            break;
        }
        case MessageHandlers::CloseHandler: bridgeDismissController(*facade); break;
        case MessageHandlers::PixelUrlHandler:
            if (url) NetworkManager::shared()->sendAdvPixel(*url);
            break;
        case MessageHandlers::UpdateColorsHandler:
            if (auto controller = facade->controller()) {
                if (topColor)
                    if (auto band = controller->topView.lock()) band->setBackgroundColor(colorFromHex(*topColor));
                if (bottomColor)
                    if (auto band = controller->bottomView.lock()) band->setBackgroundColor(colorFromHex(*bottomColor));
            }
            break;
        case MessageHandlers::SetShowDialogOnStartup: {
            bool value = bridgeFlag(payload, "value").value_or(false);
            {
                detail::StateLock lock;
                showDialogOnStartup_ = value;
            }
            fnd::UserDefaults::standard().set(showDialogOnStartupKey, fnd::Value(value));
            break;
        }
        case MessageHandlers::OpenUrlHandler:
            if (url)
                if (auto address = fnd::URL::fromString(*url))
                    if (ui::Application::shared().canOpenURL(*address)) ui::Application::shared().open(*address);
            break;
        case MessageHandlers::ContestPoliciesHandler:
            if (policies && !policies->empty()) {
                auto policy = ContestPolicyPayload::fromJSON(*policies);
                if (policy.isSuccess()) PolicyManager::shared()->savePolicy(policy.value());
            }
            break;
        case MessageHandlers::AuthenticatedMessageHandler:
            facade->deallocMainView();
            status = QuizStatusType::Authenticated;
            break;
        case MessageHandlers::QuizMessageHandler: status = QuizStatusType::Tick; break;
        case MessageHandlers::EndQuizMessageHandler:
            poller->setReloadViewOnQuizReceived(true);
            if (auto button = facade->floatingButton()) button->triggerCallback(FloatingButtonEvent::hide);
            poller->startTimer();
            poller->fireTimer();
            status = QuizStatusType::EndQuiz;
            break;
        case MessageHandlers::UpdateUserHandler: {
            auto info = facade->userInfo();
            if (user && info) {
                info->setProfile(*user);
                for (const auto& listener : facade->userInfoCallbacks()) listener->userInfo(info);
            } else {
                log("### User info undefined or user undefined");
            }
            break;
        }
        }
    }
    if (!status) return nullptr;

    std::shared_ptr<const QuizError> error;
    if (*status == QuizStatusType::Error)
        error = std::make_shared<MessageHandlingError>(messageHandlingErrorCode, messageHandlingErrorMessage);
    auto entity = std::make_shared<QuizStatusEntity>(*status, quiz ? quiz->secondsFromStart() : 0, height, quiz, error);
    detail::StateLock lock;
    if (*status != QuizStatusType::EndQuiz && quiz) {
        auto last = poller->lastQuizEntityReceived();
        if ((!last || !(*quiz == *last)) && quiz->isRunnable()) poller->setLastQuizEntityReceived(quiz);
    }
    lastQuizStatusReceived_ = entity;
    return entity;
}

void CommunicationManager::sendStatusToHostApp(const QuizStatusEntityPtr& entity) {
    detail::StateLock::assertNotHeld();
    if (!entity) return;
    if (entity->status == QuizStatusType::Tick && (!entity->quiz || !entity->quiz->isRunnable())) {
        log("Entity quiz nil or not runnable during tick status.");
        return;
    }
    if (auto callback = KaveltaSDK::shared()->statusCallback()) callback(entity);
}

void CommunicationManager::sendAppStatusToWeb(bool isInForeground) {
    std::string script =
        std::string("javascript:(function() {onAppStatusChanged(") + (isInForeground ? "true" : "false") + ");})()";
    dispatch::Queue::main()->async([script] {
        auto facade = KaveltaSDK::shared();
        std::shared_ptr<MainView> view;
        if (auto controller = facade->controller()) view = controller->mainView.lock();
        if (!view) view = facade->mainView();
        if (!view || !view->webView()) return;
        view->webView()->evaluateJavaScript(script, bridgeScriptReport("JS Event sendAppStatusToWeb: ", script));
    });
}

void CommunicationManager::sendMessageToWeb(bool isFullScreen) {
    auto info = currentUserInfo();
    if (!info) return;
    auto fields = info->snapshot();
    if (!fields.token || !fields.profile) return;
    bool showDialog = fnd::UserDefaults::standard().boolValue(showDialogOnStartupKey).value_or(false);
    {
        detail::StateLock lock;
        showDialogOnStartup_ = showDialog;
    }
    NativePayload payload{*fields.token, KaveltaSDK::shared()->appKey().value_or(std::string()), *fields.profile, showDialog};
    std::string script, shown;
    if (EnvironmentsManager::shared()->useBaseBuildJSEvent()) {
        script = payload.buildJSEvent();
        shown = payload.maskedJSEvent();
    } else if (isFullScreen) {
        script = payload.buildJSEventWithQuizFullscreen();
        shown = payload.maskedJSEventWithQuizFullscreen();
    } else {
        script = payload.buildJSEventWithQuiz();
        shown = payload.maskedJSEventWithQuiz();
    }
    dispatch::Queue::main()->async([isFullScreen, script = std::move(script), shown = std::move(shown)] {
        auto facade = KaveltaSDK::shared();
        std::shared_ptr<MainView> view;
        if (isFullScreen) {
            if (auto controller = facade->controller()) view = controller->mainView.lock();
            if (!view) return log("Controller fullscreen not active.");
        } else {
            view = facade->mainView();
            if (!view) return log("MainView HalfScreen not active");
        }
        auto webView = view->webView();
        if (!webView) return;
        // The token and the app key go only to the quiz page.
        auto current = webView->url();
        if (!current || !detail::isOnQuizWebHost(*current)) return log("JS Event not sent: the page is not on the quiz web host");
        webView->evaluateJavaScript(script, bridgeScriptReport("JS Event sent: ", shown));
    });
}

} // namespace kavelta
