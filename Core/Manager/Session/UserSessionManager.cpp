#include "Core/Manager/Session/UserSessionManager.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Network/DrovoService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "Core/Persistence/StoredDataClearing.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/Messaging.hpp"

namespace drovo {

namespace user_session_manager_detail {

// The main back-end's requests carry the session's token, installed when the
// library loads: before any request can go out.
[[maybe_unused]] const bool userTokenSourceInstalled = [] {
    DrovoServiceDefaults::setUserTokenSource([] { return UserSessionManager::shared().token(); });
    return true;
}();

} // namespace user_session_manager_detail

UserSessionManager& UserSessionManager::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot =
        new fnd::SharedInstance<UserSessionManager>([] { return std::shared_ptr<UserSessionManager>(new UserSessionManager()); });
    return *slot->get();
}

std::int64_t UserSessionManager::identifier() const {
    std::lock_guard lock(mutex_);
    return identifier_;
}

std::string UserSessionManager::token() const {
    std::lock_guard lock(mutex_);
    return token_;
}

std::string UserSessionManager::username() const {
    std::lock_guard lock(mutex_);
    return username_;
}

void UserSessionManager::setToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void UserSessionManager::setUser(std::int64_t identifier, std::string token, std::string username) {
    Logger::setCustomValue(fnd::Value(std::to_string(identifier)), "user-id");
    Logger::setUserIdentifier(username);
    {
        std::lock_guard lock(mutex_);
        identifier_ = identifier;
        token_ = std::move(token);
        username_ = std::move(username);
    }
    // The token itself is a credential and never reaches the log.
    Logger::log("Current Token: ");
}

void UserSessionManager::restoreSession() {
    auto login = RLM_Login::current();
    if (login) setUser(login->id(), login->usertoken(), login->username());
    else setUser(0, "", "");
}

bool UserSessionManager::startSession(const RLM_Utenti& user) {
    auto& manager = RealmManager::shared();
    auto handle = manager.realm();
    if (!handle) return false;
    auto login = std::make_shared<RLM_Login>();
    login->id = user.id();
    login->username = user.username();
    login->usertoken = user.utente_token();
    login->sendbirdToken = user.sendbirdToken();
    // Removal and insertion in one transaction: a failed write keeps the
    // previous login whole instead of leaving none, and the session with it,
    // so the session never names a user the stored login does not.
    const bool written = RealmManager::writeTransaction(*handle, [&](odb::Database& db) -> fnd::VoidResult {
        auto removed = db.removeAll<RLM_Login>();
        if (removed.isFailure()) return removed;
        return RealmManager::save(db, login);
    });
    if (!written) return false;
    setUser(user.id(), user.utente_token(), user.username());
    // Custom roles belong to a league; a new session starts without any.
    manager.clearPlayersRoles();
    return true;
}

bool UserSessionManager::startSessionWithUser(const RLM_Utenti& user) {
    auto handle = RealmManager::shared().realm();
    if (!handle) return false;
    if (!handle->object<RLM_Utenti>(user.id())) {
        auto copy = user.detachedCopy();
        if (!RealmManager::writeTransaction(*handle, [&](odb::Database& db) { return RealmManager::save(db, copy); }))
            return false;
    }
    return startSession(user);
}

bool UserSessionManager::updateSession(const RLM_Utenti& user) {
    auto handle = RealmManager::shared().realm();
    if (!handle) {
        setUser(user.id(), user.utente_token(), user.username());
        return false;
    }
    auto login = RLM_Login::current(handle);
    if (login && login->id() != user.id()) {
        // Another account's answer (a link opened on this device) must not
        // put its token into this session.
        Logger::log("Session not updated: the user is not the logged-in one");
        return true;
    }
    setUser(user.id(), user.utente_token(), user.username());
    if (login) RLM_Login::updateUser(user.username(), user.utente_token(), user.sendbirdToken());
    return true;
}

bool UserSessionManager::isLoggedIn() const {
    if (identifier() == 0) return false;
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    auto login = RLM_Login::current(realm);
    if (!login) return false;
    return realm->object<RLM_Utenti>(login->id()) != nullptr;
}

void UserSessionManager::logout() {
    Logger::log("User Did Logout");
    auto& manager = RealmManager::shared();
    if (auto realm = manager.realm()) {
        manager.deleteAll(logoutClassNames(), realm);
    }
    // The league context and its data go, every cached response with them.
    LeagueInfo::shared().reset(false);
    // The push preferences go off and every recorded topic is given up.
    FirebaseMessagingManager::shared().unsubscribeAll();
    if (auto chat = services::ChatClient::shared()) {
        std::optional<fnd::Data> deviceToken;
        if (auto messaging = services::Messaging::shared())
            if (auto token = messaging->deviceToken()) deviceToken = token->bytes;
        // The client keeps the completion until it answers: held weakly, an unanswered call keeps nothing alive.
        std::weak_ptr<services::ChatClient> weakChat = chat;
        chat->unregisterPushToken(deviceToken, [weakChat](const std::optional<fnd::Error>& error) {
            if (error) Logger::logError(*error);
            else Logger::log("**** Sendbird unregister token succesfull");
            if (auto client = weakChat.lock()) client->disconnect([] { Logger::log("**** Sendbird disconnected"); });
        });
    }
    auto& session = shared();
    std::lock_guard lock(session.mutex_);
    session.identifier_ = 0;
    session.token_.clear();
    session.username_.clear();
}

} // namespace drovo
