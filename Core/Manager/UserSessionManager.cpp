/*
 * Holds the current user in memory behind one lock and ties it to the stored login. Launch, login
 * and update pass through `setUser`, which also tells the logger who the user is. Being logged in
 * takes more than the memory copy: the stored login and its user record must exist too.
 */
#include "Core/Manager/UserSessionManager.hpp"

#include "Core/Manager/FirebaseMessagingManager.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RLM_Utenti.hpp"
#include "Core/Persistence/RLM_Utenti_Social.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/StoredDataClearing.hpp"

namespace drovo {

UserSessionManager& UserSessionManager::shared() {
    // Allocated and never deleted, so code still running at exit can use it.
    static UserSessionManager* instance = new UserSessionManager();
    return *instance;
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
    // Must come before the moves below, which leave `username` unspecified.
    Logger::setUserIdentifier(username);
    {
        // The three values change under one lock, but each getter locks separately, so two getter
        // calls can straddle a change of user.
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
    // Without a stored login the identifier becomes 0, which `isLoggedIn` reads as nobody.
    if (login) setUser(login->id(), login->usertoken(), login->username());
    else setUser(0, "", "");
}

bool UserSessionManager::startSession(const RLM_Utenti& user) {
    setUser(user.id(), user.utente_token(), user.username());
    return RLM_Login::replace(user.id(), user.username(), user.utente_token(), user.sendbirdToken());
}

bool UserSessionManager::updateSession(const RLM_Utenti& user) {
    setUser(user.id(), user.utente_token(), user.username());
    return RLM_Login::updateUser(user.username(), user.utente_token(), user.sendbirdToken());
}

bool UserSessionManager::isLoggedIn() const {
    // The check in memory comes first and spares opening the database when there is no session.
    if (identifier() == 0) return false;
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    auto login = RLM_Login::current(realm);
    if (!login) return false;
    // A login whose user record is absent does not count as logged in.
    return realm->object<RLM_Utenti>(login->id()) != nullptr;
}

void UserSessionManager::logout() {
    Logger::log("User Did Logout");
    auto& manager = RealmManager::shared();
    if (auto realm = manager.realm()) {
        manager.deleteAll(logoutClassNames(), realm);
    }
    // The push preferences go off and every recorded topic is given up.
    FirebaseMessagingManager::shared().unsubscribeAll();
    auto& session = shared();
    // Locked only after the database and messaging work: the mutex is not recursive, so a session
    // getter called from that work on this thread would deadlock. Until here the session still
    // holds the user.
    std::lock_guard lock(session.mutex_);
    session.identifier_ = 0;
    session.token_.clear();
    session.username_.clear();
}

} // namespace drovo
