#pragma once
// A player's season figures of the Velandra game mode.
#include <memory>

#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatistiche.hpp"
#include "CoreExport.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_CalciatoriStatisticheVelandra : public RLM_CalciatoriStatistiche<RLM_CalciatoriStatisticheVelandra> {
public:
    static constexpr const char* className = "RLM_CalciatoriStatisticheVelandra";

    static std::shared_ptr<RLM_CalciatoriStatisticheVelandra> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
