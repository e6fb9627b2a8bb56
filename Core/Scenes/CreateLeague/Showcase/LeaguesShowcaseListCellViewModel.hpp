#pragma once
// A row of the showcase list: the same look, told apart by the league's
// entry `id` (equal rows have equal identifiers, whatever they show).
#include <string>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct LeaguesShowcaseModel;

struct CORE_EXPORT LeaguesShowcaseListCellViewModel : LeaguesShowcaseDetailHeaderViewModel {
    std::string id;

    LeaguesShowcaseListCellViewModel() = default;
    explicit LeaguesShowcaseListCellViewModel(const LeaguesShowcaseModel& model);
    const std::string& identity() const { return id; }
    bool operator==(const LeaguesShowcaseListCellViewModel& other) const { return id == other.id; }
};

} // namespace drovo
