#pragma once
// The user-profile payload: the user under "utente", with the chat token
// ("sendbird_token") and the user's league list ("drovo") filed into it.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct UserProfileResponse {
    std::shared_ptr<RLM_Utenti> user;
    // Read from the reply and moved into `user` once decoded.
    std::string sendbirdToken;
    std::vector<std::shared_ptr<RLM_Drovo>> leagues;

    // All three keys required, read in this order.
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("utente", &UserProfileResponse::user),
                          required("sendbird_token", &UserProfileResponse::sendbirdToken),
                          required("drovo", &UserProfileResponse::leagues)};
    }
    void didDecode() {
        if (!user) return;
        user->sendbirdToken = sendbirdToken;
        for (const auto& league : leagues) user->drovo.append(league);
    }
};

} // namespace drovo
