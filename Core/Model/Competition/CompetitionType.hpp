#pragma once
// The competition formats, by the server's integer code.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class Image;
}

namespace drovo {

enum class CompetitionType {
    none = 0,
    calendar = 1,
    oneVersusAll = 2,
    formulaOne = 3,
    groups = 4,
    roundTripGroups = 5,
    roundTripGroupsWithDecisiveFinal = 6,
    directClash = 7,
    roundTripDirectClash = 8,
    roundTripDirectClashWithDecisiveFinal = 9,
    battleRoyale = 10,
    highlander = 11,
};

inline std::int64_t toRaw(CompetitionType t) { return static_cast<std::int64_t>(t); }
// None outside 0...11.
inline std::optional<CompetitionType> competitionTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 11) return std::nullopt;
    return static_cast<CompetitionType>(raw);
}

// The asset name of the format's icon; none for `none`.
CORE_EXPORT std::optional<std::string> competitionTypeIconName(CompetitionType t);
// The format's icon from the application's images; null for `none`.
CORE_EXPORT std::shared_ptr<ui::Image> competitionTypeIcon(CompetitionType t);

} // namespace drovo
