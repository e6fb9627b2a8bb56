#pragma once
// The list tab's view model: the shared tab logic over the list sections
// builder, compact mode under "is_match_list_compressed", and the time stamps
// of the players last shown, from which a row blinks once its player's live
// data changed (the first sight only records him). The table is guarded by
// a lock.
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabViewModel.hpp"

namespace drovo {

class MatchDetailListGetSectionsUseCases;

struct CORE_EXPORT MatchDetailListUseCases : MatchDetailTabUseCases {
    std::shared_ptr<const MatchDetailListGetSectionsUseCases> sectionsUseCase;
};

class CORE_EXPORT MatchDetailListViewModel : public MatchDetailTabViewModel {
public:
    MatchDetailListViewModel(std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel, MatchDetailListUseCases useCases);
    ~MatchDetailListViewModel() override;

    // Records the shown time stamp; true when the player was seen before
    // with another (or no) stamp. A player without a stamp is neither.
    bool recordShown(std::int64_t playerId, std::optional<double> lastUpdated) const;

private:
    struct Updates;
    std::shared_ptr<Updates> updates_;
};

} // namespace drovo
