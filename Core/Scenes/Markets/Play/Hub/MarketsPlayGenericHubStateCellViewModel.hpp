#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayGenericHubStateCellViewModel {
    ui::Color iconContainerColor;
    std::string iconImageName;
    std::string marketName;
    std::string marketTypeText;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    MarketsPlaySummaryViewModel summaryViewModel;
    bool isInfoContainerHidden = true;
    bool isOperationsContainerHidden = true;
    std::optional<std::string> operationsText;

    // Unless running and of the user's division: the empty strip, both
    // containers hidden. Otherwise the hub's strip from the credits and roster
    // of the item's kind (by its dynamic type: standard, quotation, trades,
    // sealed bid, smart auction, hidden releases; anything else without
    // credits), and the counter of the trades ("Scambi rimanenti: ") and
    // quotation ("Acquisti rimanenti: ") kinds while their operations are limited.
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayItem& item, MarketsPlayGenericState state, bool isOtherDivision,
                                            bool isVelandra, rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

} // namespace drovo
