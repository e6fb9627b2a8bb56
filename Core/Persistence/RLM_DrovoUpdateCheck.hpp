#pragma once
// Per league, the versions of the league data last stored: profile, rosters,
// options (and the markets' version, decoded only). Requests of those data
// send the stored version so the server can answer that nothing changed.
#include <cstdint>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json { class Decoder; }

namespace drovo {

class CORE_EXPORT RLM_DrovoUpdateCheck : public odb::Model<RLM_DrovoUpdateCheck> {
public:
    static constexpr const char* className = "RLM_DrovoUpdateCheck";
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Double profilo{this, "profilo"};
    odb::Double rose{this, "rose"};
    odb::Double opzioni{this, "opzioni"};
    odb::Double mercato{this, "mercato"};

    // Every key required, under the field's own name.
    static std::shared_ptr<RLM_DrovoUpdateCheck> decodeJson(const fnd::Value& json, fnd::json::Decoder& decoder);

    static std::shared_ptr<RLM_DrovoUpdateCheck> find(std::int64_t leagueId,
                                                      std::optional<odb::Database> realm = std::nullopt);
    // The record of the stored login's league; none without login or record.
    static std::shared_ptr<RLM_DrovoUpdateCheck> current(std::optional<odb::Database> realm = std::nullopt);
    // The record of a league identifier of at least 1, else the current one.
    static std::shared_ptr<RLM_DrovoUpdateCheck> forLeague(std::int64_t leagueId,
                                                           std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
