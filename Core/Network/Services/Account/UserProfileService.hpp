#pragma once
// The logged-in user's profile ("v1_utente/profilo"): a new profile replaces
// the stored user with the league list.
#include <memory>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/UserProfileResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT UserProfileService : public DrovoService<UserProfileService, ResponseWrapper<UserProfileResponse>> {
public:
    std::string path() const { return "v1_utente/profilo"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    // The user of a new reply, when there is one.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        if (!response.data) return nullptr;
        return response.data->user;
    }
};

} // namespace drovo
