#pragma once
// A player's season figures of the classic game mode.
#include <memory>

#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatistiche.hpp"
#include "CoreExport.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_CalciatoriStatisticheClassic : public RLM_CalciatoriStatistiche<RLM_CalciatoriStatisticheClassic> {
public:
    static constexpr const char* className = "RLM_CalciatoriStatisticheClassic";

    static std::shared_ptr<RLM_CalciatoriStatisticheClassic> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
};

} // namespace drovo
