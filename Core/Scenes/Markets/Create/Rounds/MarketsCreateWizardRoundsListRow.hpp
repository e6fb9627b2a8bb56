#pragma once
#include <optional>
#include <set>
#include <string>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// ---- the lists

// A smart-auction round's row: its end; a sealed-bid round's: its start and end.
struct MarketsCreateWizardRoundsListItemCellViewModel {
    MarketsCreateSmartAuctionRound item;
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

// A list's row: a round's, or the placeholder while there is none.
template <class Model>
struct MarketsCreateWizardRoundsListRow : TaggedCases<MarketsCreateWizardRoundsListRow<Model>> {
    enum class Kind { item, empty };
    Kind kind = Kind::empty;
    std::optional<Model> viewModel;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::item, &MarketsCreateWizardRoundsListRow::viewModel>>;
};

} // namespace drovo
