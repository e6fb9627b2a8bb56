#pragma once
// The pitch tab's sections, rebuilt on every change of the match, the
// teams or the compact flag: the header (navigation bar first), then loading,
// or the pitch with the unavailable message, or the pitch with each team's
// eleven in their formation's slot order, the bench and the footer of the
// match state. The role system is read from the stored league at each build.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class LeagueRepository;
class MatchDetailGetNavigationBarCellUseCase;
class MatchDetailGetHeaderSectionUseCase;
class MatchDetailGetBenchSectionUseCase;
class MatchDetailGetFooterSectionUseCase;
class SectionSponsorGetSponsorItemUseCase;
struct MatchDetailSharedActions;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;
struct MatchDetailFieldSectionModel;
enum class MatchDetailMatchState;

// What one build asks of the neighbouring builders.
struct MatchDetailSectionsBuilders {
    std::shared_ptr<const MatchDetailGetNavigationBarCellUseCase> navigationBarUseCase;
    std::shared_ptr<const MatchDetailGetHeaderSectionUseCase> headerUseCase;
    std::shared_ptr<const MatchDetailGetBenchSectionUseCase> benchUseCase;
    std::shared_ptr<const MatchDetailGetFooterSectionUseCase> footerUseCase;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> getSponsorUseCase;
};

// The footer both tabs append by match state; none when the builder has none.
CORE_EXPORT std::optional<MatchDetailSharedSection> matchDetailFooterSection(const MatchDetailStaticModel& staticModel,
                                                                             MatchDetailMatchState matchState,
                                                                             const MatchDetailTeamState& home,
                                                                             const MatchDetailTeamState& away,
                                                                             const MatchDetailGetFooterSectionUseCase& footer);

class CORE_EXPORT MatchDetailFieldGetSectionsUseCases {
public:
    explicit MatchDetailFieldGetSectionsUseCases(std::shared_ptr<const LeagueRepository> leagueRepository);
    virtual ~MatchDetailFieldGetSectionsUseCases() = default;

    virtual std::vector<MatchDetailSharedSection> sections(const MatchDetailStaticModel& staticModel,
                                                           MatchDetailMatchState matchState, const MatchDetailTeamState& home,
                                                           const MatchDetailTeamState& away, bool isCompactMode,
                                                           const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
                                                           const MatchDetailSectionsBuilders& useCases) const;
    MatchDetailFieldSectionModel fieldSectionModel(const MatchDetailTeamState& home, const MatchDetailTeamState& away,
                                                   const MatchDetailStaticModel& staticModel,
                                                   SectionSponsorGetSponsorItemUseCase* sponsorUseCase) const;
    std::vector<MatchDetailSharedCellType> fieldPlayerItems(const MatchDetailTeamState& team, bool isCompactMode, bool isLive,
                                                            bool isHome) const;

    const std::shared_ptr<const LeagueRepository> leagueRepository;
};

} // namespace drovo
