#pragma once
// The standings tab's model. It follows the current competition and, for
// every change of competition, matchday range, compact mode or sort, builds
// the sections to show: the rows stored with the competition when the whole
// played range is selected, else the rows recomputed over the range. It also
// publishes the range slider's limits (a new pair resets the range), which
// parts of the view-settings panel exist and the empty state. Nothing is
// requested from the back-end; with no league selected nothing is emitted.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Scenes/Ranking/RankingSection.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class RLM_Competizioni;
struct RankingSortModel;

// (first matchday, last matchday) as the slider gives them.
using RankingDayRange = std::pair<double, double>;
// (lowest, highest) matchday of the slider.
using RankingDayRangeLimits = std::pair<std::int64_t, std::int64_t>;
// (all, compactSettings): the panel exists; its compact row exists.
using RankingViewSettings = std::pair<bool, bool>;
// (visible, message key's text).
using RankingEmptyState = std::pair<bool, std::optional<std::string>>;

class CORE_EXPORT RankingViewModelInput {
public:
    virtual ~RankingViewModelInput() = default;
    virtual rx::BehaviorRelay<RankingDayRange> dayRange() const = 0;
    virtual rx::BehaviorRelay<bool> compactModeEnabled() const = 0;
};

class CORE_EXPORT RankingViewModelOutput {
public:
    virtual ~RankingViewModelOutput() = default;
    virtual rx::Observable<RankingDayRangeLimits> dayRangeLimits() const = 0;
    virtual rx::Driver<std::vector<RankingSection>> rankingModel() const = 0;
    virtual rx::Driver<RankingViewSettings> rankingViewSettingsAvailable() const = 0;
    virtual rx::BehaviorRelay<RankingEmptyState> emptyViewVisible() const = 0;
};

class CORE_EXPORT RankingViewModel : public RankingViewModelInput, public RankingViewModelOutput {
public:
    // The stream of the current competition's identifier (the screen passes
    // the league context's subject).
    explicit RankingViewModel(const rx::Observable<std::int64_t>& competitionIdentifier);
    ~RankingViewModel() override;

    rx::BehaviorRelay<RankingDayRange> dayRange() const override;
    rx::BehaviorRelay<bool> compactModeEnabled() const override;
    rx::Observable<RankingDayRangeLimits> dayRangeLimits() const override;
    rx::Driver<std::vector<RankingSection>> rankingModel() const override;
    rx::Driver<RankingViewSettings> rankingViewSettingsAvailable() const override;
    rx::BehaviorRelay<RankingEmptyState> emptyViewVisible() const override;

    // The user default that keeps compact mode across launches.
    static constexpr const char* compactModeKey = "is_ranking_compressed";
    static void storeCompactMode(bool compact);

    // The rules, on their own: the sections for a competition (none: the
    // placeholder section) and range; the panel; the empty state of a format
    // (none: no competition).
    static std::vector<RankingSection> sections(const RLM_Competizioni* competition, std::int64_t firstDay, std::int64_t lastDay,
                                                const rx::BehaviorRelay<RankingSortModel>& sortingRelay);
    static RankingViewSettings viewSettingsAvailability(const RLM_Competizioni* competition);
    static RankingEmptyState emptyState(std::optional<CompetitionType> competitionType);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
