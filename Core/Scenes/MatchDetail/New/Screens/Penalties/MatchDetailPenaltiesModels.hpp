#pragma once
// The penalty shoot-out screen's sections: a header with both teams and the
// result, then one row per pair of kicks in kicking order.
#include <memory>
#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesPlayersCellViewModel.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MatchDetailPenaltiesSectionType {
    enum class Kind { header, players };
    Kind kind = Kind::header;
    bool operator==(const MatchDetailPenaltiesSectionType&) const = default;
};

struct MatchDetailPenaltiesCellType {
    enum class Kind { header, players };
    Kind kind = Kind::header;
    std::shared_ptr<const MatchDetailPenaltiesHeaderViewModel> header;
    std::shared_ptr<const MatchDetailPenaltiesPlayersCellViewModel> players;
    bool operator==(const MatchDetailPenaltiesCellType&) const = default;
};

using MatchDetailPenaltiesSection = ui::SectionModel<MatchDetailPenaltiesSectionType, MatchDetailPenaltiesCellType>;

using MatchDetailPenaltiesSections = std::vector<MatchDetailPenaltiesSection>;

} // namespace drovo
