/*
 * Declares a stored record of four integers, filled from JSON by decodeJson.
 */
#pragma once
// Options of a competition's betting-coupon game.
#include <memory>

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

class CORE_EXPORT RLM_CompetizioniDettaglio_SchedinaOpzioni : public odb::Model<RLM_CompetizioniDettaglio_SchedinaOpzioni> {
public:
    static constexpr const char* className = "RLM_CompetizioniDettaglio_SchedinaOpzioni";
    // The competition's id is the primary key, so the database holds at most one set of options
    // per competition.
    odb::Int id_competizione{this, "id_competizione", 0, odb::primaryKey};
    odb::Int costo{this, "costo"};
    odb::Int montepremi{this, "montepremi"};
    odb::Int modalita{this, "modalita"};

    // Gives a fresh object that this call does not store, or null when decoding fails.
    static std::shared_ptr<RLM_CompetizioniDettaglio_SchedinaOpzioni> decodeJson(fnd::json::Node json,
                                                                                 fnd::json::Decoder& decoder);
};

} // namespace drovo
