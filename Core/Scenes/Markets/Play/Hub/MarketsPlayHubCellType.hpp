/*
 * Describes one row of a hub as a tag with the model that its cell draws. The section builder
 * fills the row, and the hub's cell factory switches on the tag and reads the pointer that belongs
 * to it. The models of the single kinds are only declared here, so this header doesn't depend on
 * theirs.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// A declaration is enough because the variant below holds these types through `shared_ptr`. Code
// that creates or reads such a model has to include its definition.
struct MarketsPlayHiddenReleasesHubCellViewModel;
struct MarketsPlayHubPlayerRow;
struct MarketsPlayQuotationHubPlayerCellViewModel;
struct MarketsPlaySealedBidHubEnvelopeCellViewModel;
struct MarketsPlaySmartAuctionHubPlayerCellViewModel;
struct MarketsPlayTokenHubStateCellViewModel;
struct MarketsPlayTokenPlayerCellViewModel;
struct MarketsPlayTradesHubProposalCellViewModel;

// A kind's own row, which that kind's hub draws: the model of one of the kinds' hub cells, none for the
// shared rows. A kind's hub with a cell of its own adds its model here.
using MarketsPlayHubKindRow = std::variant<std::monostate, std::shared_ptr<const MarketsPlayHubPlayerRow>,
                                           std::shared_ptr<const MarketsPlayHiddenReleasesHubCellViewModel>,
                                           std::shared_ptr<const MarketsPlayQuotationHubPlayerCellViewModel>,
                                           std::shared_ptr<const MarketsPlaySealedBidHubEnvelopeCellViewModel>,
                                           std::shared_ptr<const MarketsPlaySmartAuctionHubPlayerCellViewModel>,
                                           std::shared_ptr<const MarketsPlayTokenHubStateCellViewModel>,
                                           std::shared_ptr<const MarketsPlayTokenPlayerCellViewModel>,
                                           std::shared_ptr<const MarketsPlayTradesHubProposalCellViewModel>>;

// The tag and the pointers are set separately and nothing checks that they agree: whoever builds a
// row has to set `kind` and the one member it stands for, and leave the others empty. Copying a
// row is cheap, since the copies share the same constant models.
struct MarketsPlayHubCellType {
    // `kindState`: a kind's own state card in place of the shared one.
    enum class Kind { sponsorTop, hubState, info, kind, kindState };
    // A default row counts as information without a model, which the generic hub draws as an
    // information cell that it doesn't configure.
    Kind kind = Kind::info;
    std::shared_ptr<const MarketsPlaySponsorTopCellViewModel> sponsorTop;
    std::shared_ptr<const MarketsPlayGenericHubStateCellViewModel> hubState;
    std::shared_ptr<const MarketsPlayInfoHubCellViewModel> info;
    // Holds `std::monostate` until a kind's hub puts its own model in.
    MarketsPlayHubKindRow kindRow;
};

} // namespace drovo
