#pragma once
// The list tab's sections, rebuilt on every change of the match, the teams
// or the compact flag: the header (navigation bar first), then loading, or the
// starters with the message of a line-up that cannot be shown, or the
// starters' rows (single rows for one team, eleven double rows for two), the
// bench and the footer of the match state. The sponsor above the starters is
// asked on every build.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class LeagueRepository;
struct MatchDetailSharedActions;
struct MatchDetailSectionsBuilders;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;
enum class MatchDetailMatchState;

enum class MatchDetailListStartersState { available, unavailable };

struct MatchDetailListStartersSectionModel {
    MatchDetailListStartersState state = MatchDetailListStartersState::unavailable;
    std::optional<MatchDetailListSponsorViewModel> sponsorViewModel{};
};

class CORE_EXPORT MatchDetailListGetSectionsUseCases {
public:
    explicit MatchDetailListGetSectionsUseCases(std::shared_ptr<const LeagueRepository> leagueRepository);
    virtual ~MatchDetailListGetSectionsUseCases() = default;

    virtual std::vector<MatchDetailSharedSection> sections(const MatchDetailStaticModel& staticModel,
                                                           MatchDetailMatchState matchState, const MatchDetailTeamState& home,
                                                           const MatchDetailTeamState& away, bool isCompactMode,
                                                           const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
                                                           const MatchDetailSectionsBuilders& useCases) const;
    std::vector<MatchDetailSharedCellType> singleTeamStarterItems(const MatchDetailTeamState& team, bool isCompactMode,
                                                                  MatchDetailMatchState matchState) const;
    std::vector<MatchDetailSharedCellType> doubleTeamStarterItems(const MatchDetailTeamState& home,
                                                                  const MatchDetailTeamState& away, bool isCompactMode,
                                                                  MatchDetailMatchState matchState) const;
    static MatchDetailListDoublePlayerCellViewModel doubleRowViewModel(std::size_t index, const MatchDetailTeamState& home,
                                                                       const MatchDetailTeamState& away, LeagueType roleSystem,
                                                                       bool isCompactMode, MatchDetailMatchState matchState);

    const std::shared_ptr<const LeagueRepository> leagueRepository;
};

} // namespace drovo
