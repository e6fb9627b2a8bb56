/*
 * Declares the top record of a league's options, which links to one record for each group and
 * keeps the custom roles as a single text.
 */
#pragma once
// One league's options: line-ups, calculation, rosters and custom roles.
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_DrovoOpzioni : public odb::Model<RLM_DrovoOpzioni> {
public:
    static constexpr const char* className = "RLM_DrovoOpzioni";
    // Primary key: one options record per league.
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Link<RLM_DrovoOpzioni_OpzioniFormazioni> opzioni_formazioni{this, "opzioni_formazioni"};
    odb::Link<RLM_DrovoOpzioni_OpzioniCalcolo> opzioni_calcolo{this, "opzioni_calcolo"};
    // Like the two links above, a separate record with its own class, so a changed group is
    // decoded by that class and not here.
    odb::Link<RLM_DrovoOpzioni_OpzioniRose> opzioni_rose{this, "opzioni_rose"};
    // "<player id>|<role code>" entries separated by ";".
    odb::Text opzioni_ruoli_custom{this, "opzioni_ruoli_custom"};

    static std::shared_ptr<RLM_DrovoOpzioni> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // The options of the league in the stored login; null without a database, a login or stored
    // options.
    static std::shared_ptr<RLM_DrovoOpzioni> current(std::optional<odb::Database> realm = std::nullopt);
    // Uses the given handle, or the default one when none is passed. Null covers both a failed
    // lookup and a league without stored options.
    static std::shared_ptr<RLM_DrovoOpzioni> find(std::int64_t leagueId, std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
