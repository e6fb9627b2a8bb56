/*
 * Gives the returned user to the session first and then returns it as the object to store; without
 * a user neither happens.
 */
#include "Core/Scenes/Shared/Account/ChangeUsernameAndEmailService.hpp"

#include "Core/Manager/Session/UserSessionManager.hpp"

namespace drovo {

std::shared_ptr<odb::Object> ChangeUsernameAndEmailService::realmObject(const ResponseModel& response) const {
    if (!response.data || !response.data->user) return nullptr;
    UserSessionManager::shared().updateSession(*response.data->user);
    return response.data->user;
}

} // namespace drovo
