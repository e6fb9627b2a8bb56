/*
 * Declares the record of four yes-or-no setup steps that hangs from a league profile.
 */
#pragma once
// The setup-completion flags of a league; id_lega comes from the profile.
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

class CORE_EXPORT RLM_Lega_Completamento : public odb::Model<RLM_Lega_Completamento> {
public:
    static constexpr const char* className = "RLM_Lega_Completamento";
    // Primary key equal to the league's id, so each league has one such record. Until
    // RLM_Lega::decodeJson stamps it, it is the default 0, which is no basis for storing the
    // record.
    odb::Int id_lega{this, "id_lega", 0, odb::primaryKey};
    odb::Bool info_principali{this, "info_principali"};
    odb::Bool tre_confermati{this, "tre_confermati"};
    odb::Bool regolamento{this, "regolamento"};
    odb::Bool mercato_creato{this, "mercato_creato"};

    static std::shared_ptr<RLM_Lega_Completamento> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
