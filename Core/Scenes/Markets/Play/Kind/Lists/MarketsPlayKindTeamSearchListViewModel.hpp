#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchPolicy.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchRow.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSearchSectionType.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"

namespace drovo {

struct MarketsPlayKindSearchSection {
    using ItemType = MarketsPlayKindSearchRow;
    MarketsPlayKindSearchSectionType type = MarketsPlayKindSearchSectionType::movements;
    std::vector<MarketsPlayKindSearchRow> items;
};

class CORE_EXPORT MarketsPlayKindTeamSearchListViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayKindSearchSection>;
    // Nothing is asked before `refreshData`.
    explicit MarketsPlayKindTeamSearchListViewModel(MarketsPlayKindSearchPolicy policy);
    ~MarketsPlayKindTeamSearchListViewModel() override;

    // Inputs.
    const rx::BehaviorRelay<bool> isSearchBarActive{false};
    const rx::PublishRelay<rx::Void> loadNext;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<std::optional<std::string>> searchText;
    const rx::PublishRelay<std::int64_t> selectedTeamId;
    // A tapped row of the kind's.
    const rx::PublishRelay<MarketsPlayKindMovementRow> selectedMovement;

    // The found teams while a search finds some, else the kind's rows (no
    // section before the first page). Replays its latest value.
    rx::Observable<Sections> dataSource() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
