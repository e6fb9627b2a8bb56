/*
 * Turns a filled form into the POST body and names the endpoint that takes it. A RegisterModel is
 * copied field by field into a RegisterRequest, whose fields() table gives the JSON names, and
 * RegisterService hands that body to the base class through request(). On the way back
 * realmObject() picks the user out of the reply.
 */
#pragma once
// The registration ("v1_utente/registra?accepted_privacy=true", POST, JSON
// body): registering accepts the privacy terms. It carries the password: its
// reply is never kept by URL and no stored "state" goes with it. The network
// layer stores the new user of the reply.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/UserProfileResponse.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct RegisterRequest {
    std::string username;
    std::string email;
    std::string password;
    std::string team;
    std::string city;
    std::string birthYear;
    std::int64_t marketing = 0;

    RegisterRequest() = default;
    // The consent flag goes out as a number, 1 when ticked and 0 when not. Pickers left alone
    // carry the model's defaults, so city is sent as "yy", not left out.
    explicit RegisterRequest(const RegisterModel& model)
        : username(model.username),
          email(model.email),
          password(model.password),
          team(model.selectedTeam),
          city(model.selectedCity),
          birthYear(model.selectedYear),
          marketing(model.sponsorComunications ? 1 : 0) {}

    // Pairs each JSON key with its member. The server's names differ from the members for team,
    // city and birthYear, so renaming a member is harmless but changing a string here changes the
    // request.
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &RegisterRequest::username),  required("email", &RegisterRequest::email),
                          required("password", &RegisterRequest::password),  required("squadra", &RegisterRequest::team),
                          required("provincia", &RegisterRequest::city),     required("nascita", &RegisterRequest::birthYear),
                          required("marketing", &RegisterRequest::marketing)};
    }
};

class CORE_EXPORT RegisterService : public DrovoService<RegisterService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit RegisterService(std::optional<RegisterRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_utente/registra?accepted_privacy=true"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    // Declaring this overload hides the base class's request functions; the using line below
    // brings them back, and the call with two queues and a callback needs it.
    std::optional<RegisterRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // A reply without data gives null, as does one whose data holds no user.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        if (!response.data) return nullptr;
        return response.data->user;
    }

private:
    std::optional<RegisterRequest> body_;
};

} // namespace drovo
