#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayHubAction.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesItem;
struct MarketsPlayQuotationItem;
struct MarketsPlaySealedBidItem;
struct MarketsPlaySmartAuctionItem;
struct MarketsPlayStandardItem;
struct MarketsPlayTradesItem;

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
    // containers hidden. Otherwise the hub's strip from the item's credits and
    // roster, and the counter of the trades ("Scambi rimanenti: ") and
    // quotation ("Acquisti rimanenti: ") kinds while their operations are limited.
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayStandardItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayQuotationItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayTradesItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlaySealedBidItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlaySmartAuctionItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    // The hidden-releases kind's: the same five values, no counter.
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayHiddenReleasesItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    // By the item's dynamic type (one of the six above; anything else as standard without credits).
    static MarketsPlayGenericHubStateCellViewModel make(const MarketsPlayItem& item, MarketsPlayGenericState state,
                                                        bool isOtherDivision, bool isVelandra,
                                                        rx::PublishRelay<MarketsPlayHubAction> actionRelay);

private:
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayItem& item, bool playable, std::int64_t credits,
                                            const MarketsPlayRosterOptions& options, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

} // namespace drovo
