#pragma once
// The JSON body of the line-up save endpoints; every key always present, in
// this order. Built from the line-up being edited by `make`, which works out
// the captains pair, the switch identifiers and, for a line-up opened without
// a matchday, the league matchday from the stored calendar. For .cpp files
// only: it brings the JSON layer.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

struct CORE_EXPORT SaveFormationRequest {
    std::int64_t id = 0;
    std::int64_t competitionIdentifier = 0;
    std::int64_t teamIdentifier = 0;
    std::int64_t leagueDay = 0;
    std::string module;
    std::vector<std::string> playingPlayers;
    std::vector<std::string> benchPlayers;
    std::vector<std::string> captains;
    bool allCompetitions = false;
    bool isVisible = false;
    bool isInserted = false;
    std::int64_t switchState = 0;
    std::int64_t switchA = 0;
    std::int64_t switchB = 0;
    std::string switchFormation;

    // What the line-up hands over.
    struct Input {
        // Identifier texts, already in slot order and in bench order.
        std::vector<std::string> playingPlayers;
        std::vector<std::string> benchPlayers;
        std::optional<FormationPlayer> captain;
        std::optional<FormationPlayer> viceCaptain;
        std::optional<FormationPlayer> switchFieldPlayer;
        std::optional<FormationPlayer> switchBenchPlayer;
        // None is sent as the empty text.
        std::optional<std::string> switchFormation;
        bool isVisible = false;
        bool isInserted = false;
        bool allCompetitions = false;
        std::string module;
        std::int64_t competitionId = 0;
        std::int64_t teamId = 0;
        std::optional<std::int64_t> leagueDay;
    };

    // "id" and "switch" 0; "capitani" the captain and vice-captain only when
    // both are chosen; "switchA"/"switchB" 0 without switch players. Without a
    // league day it is the default one; the failure "Impossibile determinare
    // la giornata di lega." (code 0) when none can be worked out.
    static fnd::Result<SaveFormationRequest> make(const Input& input);

    // The league matchday of the first day, in stored order, of the
    // competition's stored calendar whose Serie A matchday is at least the
    // current one (the latest stored timer's, 1 without a timer); none without
    // a stored competition, a calendar or such a day.
    static std::optional<std::int64_t> defaultLeagueDay(std::int64_t competitionId);

    static constexpr const char* unknownLeagueDayMessage = "Impossibile determinare la giornata di lega.";

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = SaveFormationRequest;
        return std::tuple{required("id", &R::id),
                          required("id_comp", &R::competitionIdentifier),
                          required("id_squadra", &R::teamIdentifier),
                          required("giornata_lega", &R::leagueDay),
                          required("modulo", &R::module),
                          required("titolari", &R::playingPlayers),
                          required("panchinari", &R::benchPlayers),
                          required("capitani", &R::captains),
                          required("tutte_comp", &R::allCompetitions),
                          required("visibile", &R::isVisible),
                          required("is_insert", &R::isInserted),
                          required("switch", &R::switchState),
                          required("switchA", &R::switchA),
                          required("switchB", &R::switchB),
                          required("switchModulo", &R::switchFormation)};
    }
    bool operator==(const SaveFormationRequest&) const = default;
};

} // namespace drovo
