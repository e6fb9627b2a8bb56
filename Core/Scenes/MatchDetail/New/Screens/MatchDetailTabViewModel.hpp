#pragma once
// What the pitch and list tabs share in their view models: the match state
// of every static model, the live button's visibility, the background
// colours, the sections rebuilt from the latest static model, teams and
// compact flag, the other-matches button, and the answers to the scene's
// actions for this tab (a share request answered with the current
// sections, a compact-mode change stored for this tab alone). Wired when made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class MatchDetailSharedViewModel;
class MatchDetailGetMatchStateUseCase;
class MatchDetailGetBackgroundColorsUseCase;
class MatchDetailGetCompactModeUseCase;
class MatchDetailSetCompactModeUseCase;
class MatchDetailSetLastSeenUseCase;
class MatchDetailGetOtherMatchInformationUseCase;
struct MatchDetailSectionsBuilders;
struct MatchDetailSharedActions;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;
struct MatchDetailOtherMatchesFloatingViewModel;
enum class MatchDetailMatchState;

// The use cases both tabs hold besides their sections builder.
struct CORE_EXPORT MatchDetailTabUseCases {
    std::shared_ptr<const MatchDetailGetMatchStateUseCase> matchStateUseCase;
    std::shared_ptr<const MatchDetailSectionsBuilders> builders;
    std::shared_ptr<const MatchDetailGetBackgroundColorsUseCase> backgroundUseCase;
    std::shared_ptr<const MatchDetailGetCompactModeUseCase> getCompactModeUseCase;
    std::shared_ptr<const MatchDetailSetCompactModeUseCase> setCompactModeUseCase;
    std::shared_ptr<const MatchDetailSetLastSeenUseCase> setLastSeenUseCase;
    std::shared_ptr<const MatchDetailGetOtherMatchInformationUseCase> getOtherMatchInformationUseCase;
};

class CORE_EXPORT MatchDetailTabViewModel {
public:
    using Sections = std::vector<MatchDetailSharedSection>;
    // One build of the tab's sections.
    using BuildSections =
        std::function<Sections(const MatchDetailStaticModel&, MatchDetailMatchState, const MatchDetailTeamState&,
                               const MatchDetailTeamState&, bool isCompact, const rx::PublishRelay<MatchDetailSharedActions>&)>;

    MatchDetailTabViewModel(std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel, bool isField,
                            MatchDetailTabUseCases useCases, BuildSections buildSections);
    virtual ~MatchDetailTabViewModel();

    bool isField() const;
    // "match_detail_pitch" / "match_detail_list", with "live_" first when live.
    const std::string& analyticsIdentifier() const;
    const rx::Driver<std::vector<ui::Color>>& backgroundColors() const;
    const rx::Driver<Sections>& dataSource() const;
    const rx::Driver<bool>& isLiveButtonHidden() const;
    const rx::Driver<MatchDetailOtherMatchesFloatingViewModel>& otherMatchesViewModel() const;
    const rx::BehaviorRelay<bool>& isCollectionViewScrolling() const;
    const rx::BehaviorRelay<bool>& isCompactMode() const;
    const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay() const;
    const std::shared_ptr<MatchDetailSharedViewModel>& sharedViewModel() const;
    // The tab is about to appear: it is the one seen last.
    void willAppear() const;
    // The sections last built (empty before the first).
    const Sections& latestSections() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
