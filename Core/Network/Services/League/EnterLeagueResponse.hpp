#pragma once
// The payload of an accepted league entry (code, passphrase, open league): the
// entered league under "meta" and the user's refreshed profile under "utente",
// whose league list is read from "drovo" (only when a user came).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct EnterLeagueResponse {
    struct Meta {
        std::optional<std::string> leagueName;
        std::int64_t leagueId = 0;
        std::optional<std::int64_t> teamId;
        // False when the invitation had already been accepted.
        bool invite = false;

        static constexpr auto fields() {
            using namespace fnd::json;
            return std::tuple{optional("nome_lega", &Meta::leagueName), required("id_lega", &Meta::leagueId),
                              optional("id_squadra", &Meta::teamId), required("invito", &Meta::invite)};
        }
    };

    Meta meta;
    std::shared_ptr<RLM_Utenti> user;
};

} // namespace drovo

namespace fnd::json {

// Written by hand: "drovo" is read only when a user was decoded, into that user.
template <>
struct CORE_EXPORT Coder<drovo::EnterLeagueResponse> {
    static bool decode(Node v, drovo::EnterLeagueResponse& out, Decoder& d);
};

} // namespace fnd::json
