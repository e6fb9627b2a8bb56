#include "Core/Scenes/Teams/Create/CreateTeamService.hpp"

namespace drovo {

CreateTeamRequest CreateTeamRequest::make(bool isFirstManager, const std::string& teamName, const std::string& coachName) {
    CreateTeamRequest request;
    request.type = isFirstManager ? 0 : 1;
    request.teamName = teamName;
    request.firstName = teamName;
    request.lastName = "Team: " + teamName;
    request.cf = fixedFiscalCode;
    request.manager = coachName;
    return request;
}

std::shared_ptr<odb::Object> CreateTeamService::realmObject(const ResponseModel& response) const {
    if (!response.data || !response.data->user) return nullptr;
    return response.data->user;
}

} // namespace drovo
