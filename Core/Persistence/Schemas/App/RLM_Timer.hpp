#pragma once
// The server's timer of one season: the current matchday, the server time
// when the timer was made and the line-up deadline of the matchday. The
// latest season's record is the current one.
#include <cstdint>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Timer : public odb::Model<RLM_Timer> {
public:
    static constexpr const char* className = "RLM_Timer";
    odb::Int id_stagione{this, "id_stagione", 0, odb::primaryKey};
    odb::Int giornata{this, "giornata"};
    odb::Bool disponibile{this, "disponibile"};
    odb::Bool zolvermandina{this, "zolvermandina"};
    odb::Bool borsk{this, "borsk"};
    odb::Bool italia{this, "italia"};
    odb::Bool comunicato{this, "comunicato"};
    odb::Text rinviate{this, "rinviate", "0"};
    odb::Bool mercato{this, "mercato"};
    odb::Text data_inizio_turno{this, "data_inizio_turno"};
    // End of the matchday's live window, "yyyy-MM-dd'T'HH:mm:ss" in UTC.
    odb::Text data_fine_turno{this, "data_fine_turno"};
    // Milliseconds from `t_data` to the line-up deadline.
    odb::Double termine_inserimento{this, "termine_inserimento"};
    // The three times arrive in milliseconds and are kept in whole seconds.
    odb::Int t_data_turno_fine_live{this, "t_data_turno_fine_live"};
    odb::Int t_data_turno{this, "t_data_turno"};
    // The server time when the timer was made, seconds since 1970.
    odb::Int t_data{this, "t_data"};

    // Every key required under its own name. The millisecond times are
    // divided by 1000 toward zero; a quotient that is not finite or leaves the
    // 64-bit range fails the record.
    static std::shared_ptr<RLM_Timer> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);

    // The stored timer with the highest season; none without a handle or timers.
    static std::shared_ptr<RLM_Timer> latest(std::optional<odb::Database> realm = std::nullopt);
};

} // namespace drovo
