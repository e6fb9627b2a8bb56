#include "Core/Manager/UserSessionManager.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RLM_Login.hpp"

namespace drovo {

UserSessionManager& UserSessionManager::shared() {
    static UserSessionManager* instance = new UserSessionManager();
    return *instance;
}

std::string UserSessionManager::token() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void UserSessionManager::setToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void UserSessionManager::restoreSession() {
    auto login = RLM_Login::current();
    setToken(login ? login->usertoken() : std::string());
    Logger::log("Current Token: ");
}

} // namespace drovo
