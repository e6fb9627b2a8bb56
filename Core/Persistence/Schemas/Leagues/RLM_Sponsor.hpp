#pragma once
// A sponsor a fantasy team can wear on its shirt, with its sponsored loading screen.
#include "Core/Persistence/Schemas/Leagues/RLM_SponsorRisorsa.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Sponsor : public odb::Model<RLM_Sponsor> {
public:
    static constexpr const char* className = "RLM_Sponsor";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    odb::Text descrizione{this, "descrizione"};
    odb::Text img{this, "img"};
    // Colours as hexadecimal RGB texts.
    odb::Text colore_barra{this, "colore_barra"};
    odb::Text colore_barra_back{this, "colore_barra_back"};
    odb::Text colore_back{this, "colore_back"};
    odb::Int versione{this, "versione"};
    odb::Text messaggio{this, "messaggio"};
    odb::List<RLM_SponsorRisorsa> risorse{this, "risorse"};

    static std::shared_ptr<RLM_Sponsor> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static void encodeJson(const RLM_Sponsor& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
