/*
 * Builds the key that identifies a starred match: user 7 and match "55" give "7_55_", and with
 * team 3 "7_55_3".
 */
#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"

namespace drovo {

std::string MatchDetailFavouriteObject::makeKey(std::int64_t userId, const std::string& matchPk,
                                                std::optional<std::int64_t> battleRoyaleTeamId) {
    return std::to_string(userId) + "_" + matchPk + "_" +
           (battleRoyaleTeamId ? std::to_string(*battleRoyaleTeamId) : std::string());
}

} // namespace drovo
