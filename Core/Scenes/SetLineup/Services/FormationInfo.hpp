#pragma once
// The line-up saved for a team and a league matchday, under "formazione" of
// the line-up view reply. Every key is required; the player lists hold the
// decimal texts of player identifiers (numbers there fail the record):
// starters in slot order, bench in bench order, captain then vice-captain.
// The switch players travel as integers, 0 for none. One shared, read-only
// instance per decoded reply. For .cpp files only: it brings the JSON layer.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct FormationInfo {
    std::int64_t id = 0;
    std::int64_t leagueDay = 0;
    std::int64_t realDay = 0;
    // May be empty.
    std::string module;
    std::vector<std::string> playingPlayers;
    std::vector<std::string> benchPlayers;
    std::vector<std::string> captains;
    bool visible = false;
    std::string lastUpdate;
    std::int64_t action = 0;
    std::int64_t userIdentifier = 0;
    bool isInsert = false;
    bool shouldSaveForAll = false;
    std::int64_t switchState = 0;
    std::int64_t switchA = 0;
    std::int64_t switchB = 0;
    // May be empty.
    std::string switchFormation;

    static constexpr auto fields() {
        using namespace fnd::json;
        using F = FormationInfo;
        return std::tuple{required("id", &F::id),
                          required("giornata_lega", &F::leagueDay),
                          required("giornata_serie_a", &F::realDay),
                          required("modulo", &F::module),
                          required("titolari", &F::playingPlayers),
                          required("panchinari", &F::benchPlayers),
                          required("capitani", &F::captains),
                          required("visibile", &F::visible),
                          required("modifica", &F::lastUpdate),
                          required("azione", &F::action),
                          required("id_utente", &F::userIdentifier),
                          required("is_insert", &F::isInsert),
                          required("tutte_comp", &F::shouldSaveForAll),
                          required("switch", &F::switchState),
                          required("switchA", &F::switchA),
                          required("switchB", &F::switchB),
                          required("switchModulo", &F::switchFormation)};
    }
    bool operator==(const FormationInfo&) const = default;
};

} // namespace drovo
