#pragma once
// Where the medical list goes: the list, a stored player's card, back.
#include <cstdint>

namespace drovo {

struct MedicalRoute {
    enum class Kind { detail, list, back };
    Kind kind = Kind::list;
    std::int64_t playerId = 0;

    static MedicalRoute detail(std::int64_t playerId) { return {Kind::detail, playerId}; }
    static const MedicalRoute list;
    static const MedicalRoute back;
    bool operator==(const MedicalRoute&) const = default;
};
inline const MedicalRoute MedicalRoute::list{MedicalRoute::Kind::list, 0};
inline const MedicalRoute MedicalRoute::back{MedicalRoute::Kind::back, 0};

} // namespace drovo
