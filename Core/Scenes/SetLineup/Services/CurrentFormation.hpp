#pragma once
// The payload of the line-up view endpoint: the fantasy team's roster under
// "calciatori" (required; one bad player fails the whole payload) and the
// line-up saved for the matchday under "formazione" (absent or null: none
// saved). Encoding writes "calciatori", then "formazione" when present.
#include <memory>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

struct FormationInfo;

class CORE_EXPORT CurrentFormation {
public:
    CurrentFormation() = default;
    CurrentFormation(std::vector<FormationPlayer> players, std::shared_ptr<const FormationInfo> info)
        : players(std::move(players)), info(std::move(info)) {}
    virtual ~CurrentFormation() = default;

    std::vector<FormationPlayer> players;
    std::shared_ptr<const FormationInfo> info;

    // Null when the payload does not decode (the decoder holds the error).
    static std::shared_ptr<CurrentFormation> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static void encodeJson(const CurrentFormation& formation, fnd::json::Encoder& encoder);
};

} // namespace drovo
