#include "Core/Scenes/OnBoarding/ChangePasswordService.hpp"

#include "Core/Manager/Session/UserSessionManager.hpp"

namespace drovo {

std::shared_ptr<odb::Object> ChangePasswordService::realmObject(const ResponseModel& response) const {
    if (!response.data || !response.data->user) return nullptr;
    UserSessionManager::shared().updateSession(*response.data->user);
    return response.data->user;
}

} // namespace drovo
