#pragma once
// The filter form's working copy and its five pick lists. Each operation
// applies a tapped row (when given) to the copy, then builds its list from
// the copy, one row per case in case order. Game type and equal players are
// single choice (tapping the chosen row clears it); the others toggle.
#include <optional>
#include <vector>

#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

class CORE_EXPORT LeaguesShowcaseFilterDataSource {
public:
    using Sections = std::vector<FormPickSection>;
    using Tap = std::optional<ui::IndexPath>;

    explicit LeaguesShowcaseFilterDataSource(LeaguesShowcaseFilterDataModel model) : dataModel(std::move(model)) {}

    Sections equalPlayersSections(const Tap& selecting);
    Sections gameTypeSections(const Tap& selecting);
    Sections participantsSections(const Tap& selecting);
    Sections rankingSourceSections(const Tap& selecting);
    Sections marketTypeSections(const Tap& selecting);

    LeaguesShowcaseFilterDataModel dataModel;
};

} // namespace drovo
