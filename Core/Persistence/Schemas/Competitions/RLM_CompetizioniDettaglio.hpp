#pragma once
// The full description of one competition, with its calendar.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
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

class CORE_EXPORT RLM_CompetizioniDettaglio : public odb::Model<RLM_CompetizioniDettaglio> {
public:
    static constexpr const char* className = "RLM_CompetizioniDettaglio";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Int id_lega{this, "id_lega"};
    odb::Text nome{this, "nome"};
    odb::Bool eliminata{this, "eliminata"};
    // CompetitionType raw value.
    odb::Int tipo{this, "tipo"};
    odb::Int gironi{this, "gironi"};
    odb::Int numero_gruppi{this, "numero_gruppi"};
    odb::Int giornata_inizio{this, "giornata_inizio"};
    odb::Int giornata_fine{this, "giornata_fine"};
    odb::Text vincitore{this, "vincitore"};
    // Integer codes separated by ",".
    odb::Text ordinamento_classifica{this, "ordinamento_classifica"};
    // Per league day, how many entries go through; separated by ",".
    odb::Text ordine_passaggio_turno{this, "ordine_passaggio_turno"};
    odb::ValueList<std::string> punti_vps{this, "punti_vps"};
    odb::Int partecipanti{this, "partecipanti"};
    odb::Int playoff{this, "playoff"};
    odb::Bool fine_campionato{this, "fine_campionato"};
    odb::Int passaggio_turno{this, "passaggio_turno"};
    odb::Int turno_progressivo{this, "turno_progressivo"};
    odb::Double fattore_campo{this, "fattore_campo"};
    odb::Double fattore_campo_finale{this, "fattore_campo_finale"};
    odb::Bool a_fattore_campo_dispari{this, "a_fattore_campo_dispari"};
    odb::Bool inverti_ritorno{this, "inverti_ritorno"};
    odb::Link<RLM_Calendario> calendario{this, "calendario"};
    odb::Int numero_giornate{this, "numero_giornate"};
    // Stamp of the reply it was stored from; set by the detail service.
    odb::Double state{this, "state"};
    odb::Int tipo_calendario{this, "tipo_calendario"};
    odb::Bool ghost{this, "ghost"};
    odb::Double min_ghost{this, "min_ghost"};
    odb::Double max_ghost{this, "max_ghost"};

    static std::shared_ptr<RLM_CompetizioniDettaglio> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // 0 stands for the current login's competition; deleted competitions are found too.
    static std::shared_ptr<RLM_CompetizioniDettaglio> find(std::int64_t id, std::optional<odb::Database> realm = std::nullopt);

    bool hasHeadToHeadMatches() const;
    std::vector<std::int64_t> advancingCountsByDay() const;
};

} // namespace drovo
