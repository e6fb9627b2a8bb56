/*
 * Turns a row value into a configured collection view cell. The cell tuple, the model variant and
 * the Kind enum share one order, so a single index selects the cell class, its model and its reuse
 * name. marketsCreateRegisterCells has to run on a collection view before marketsCreateDequeueCell
 * asks it for a cell, and both take the names from marketsCreateCellClassName.
 */
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardCellType.hpp"

#include <array>
#include <tuple>
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotationCells.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuctionViews.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsCells.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusionsViews.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

using Kind = MarketsCreateWizardCellType::Kind;

// The cells in the order of `Kind` (and of the models).
using MarketsCreateWizardCells =
    std::tuple<MarketsCreateWizardTextCell, MarketsCreateWizardColorCell, MarketsCreateWizardDateCell,
               MarketsCreateWizardContextualCell, MarketsCreateWizardPopupCell, MarketsCreateWizardBoolCell,
               MarketsCreateWizardNewRoundCell, MarketsCreateWizardNewSealedBidRoundCell,
               MarketsCreateWizardSealedBidRoundsListCell, MarketsCreateWizardRoundsListCell,
               MarketsCreateWizardIntInputCell, MarketsCreateWizardPurchasesCell,
               MarketsCreateWizardPlayersAvailabilityCell, MarketsCreateWizardPlayersToExcludeCell,
               MarketsCreateWizardMaxNumberCell, MarketsCreateWizardParticipantsCell,
               MarketsCreateWizardAuctionManagerCell>;
constexpr std::size_t marketsCreateCellKinds = std::tuple_size_v<MarketsCreateWizardCells>;
// Compares the counts only, 17 and 17. The order of the tuple, the variant and Kind has to be kept
// in step by hand.
static_assert(marketsCreateCellKinds == std::variant_size_v<MarketsCreateWizardCellType::Model>);

// The kind's cell given the row's model, and the wizard's delegate where the cell takes one.
template <std::size_t I>
std::shared_ptr<ui::CollectionViewCell>
marketsCreateConfigured(ui::CollectionView& collectionView, ui::IndexPath indexPath,
                        const MarketsCreateWizardCellType& cell,
                        const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    using Cell = std::tuple_element_t<I, MarketsCreateWizardCells>;
    using Model = std::variant_alternative_t<I, MarketsCreateWizardCellType::Model>;
    // The index serves as class, model and name at once: I = 13 gives
    // MarketsCreateWizardPlayersToExcludeCell, its shared view model and Kind::playersToExclude.
    auto view = collectionView.dequeue<Cell>(marketsCreateCellClassName(static_cast<Kind>(I)), indexPath);
    // A failed dequeue is passed on as null, before configure would dereference it.
    if (!view) return view;
    // The dereference relies on the variant holding alternative I, which is so because the table
    // in marketsCreateDequeueCell is indexed by the cell's own kind.
    const auto& model = *cell.template viewModel<Model>();
    // Decided at compile time for each cell class. If a cell's two-argument configure stops
    // matching these types, the call quietly becomes the one-argument form where that compiles,
    // and the delegate no longer arrives.
    if constexpr (requires { view->configure(model, delegate); })
        view->configure(model, delegate);
    else
        view->configure(model);
    return view;
}

} // namespace

// Without a default case, compilers that warn about unhandled enumerators can point out a kind
// added without a name.
std::string marketsCreateCellClassName(Kind kind) {
    switch (kind) {
    case Kind::text: return "MarketsCreateWizardTextCell";
    case Kind::color: return "MarketsCreateWizardColorCell";
    case Kind::date: return "MarketsCreateWizardDateCell";
    case Kind::contextual: return "MarketsCreateWizardContextualCell";
    case Kind::popup: return "MarketsCreateWizardPopupCell";
    case Kind::boolean: return "MarketsCreateWizardBoolCell";
    case Kind::newRound: return "MarketsCreateWizardNewRoundCell";
    case Kind::sealedBidNewRound: return "MarketsCreateWizardNewSealedBidRoundCell";
    case Kind::sealedBidRoundsList: return "MarketsCreateWizardSealedBidRoundsListCell";
    case Kind::roundsList: return "MarketsCreateWizardRoundsListCell";
    case Kind::intInput: return "MarketsCreateWizardIntInputCell";
    case Kind::purchases: return "MarketsCreateWizardPurchasesCell";
    case Kind::playersAvailability: return "MarketsCreateWizardPlayersAvailabilityCell";
    case Kind::playersToExclude: return "MarketsCreateWizardPlayersToExcludeCell";
    case Kind::maxExchangeNumber: return "MarketsCreateWizardMaxNumberCell";
    case Kind::participants: return "MarketsCreateWizardParticipantsCell";
    case Kind::auctionManagers: return "MarketsCreateWizardAuctionManagerCell";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string MarketsCreateWizardCellType::cellClassName() const { return marketsCreateCellClassName(kind()); }

void marketsCreateRegisterCells(ui::CollectionView& collectionView) {
    // The fold registers one class per tuple position, so a cell added to the tuple is registered
    // without a change here, provided its kind has a name above.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (collectionView.registerClass<std::tuple_element_t<I, MarketsCreateWizardCells>>(
             marketsCreateCellClassName(static_cast<Kind>(I))),
         ...);
    }
    (std::make_index_sequence<marketsCreateCellKinds>{});
}

std::shared_ptr<ui::CollectionViewCell> marketsCreateDequeueCell(ui::CollectionView& cv, ui::IndexPath p,
                                                                 const MarketsCreateWizardCellType& cell,
                                                                 const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    using Configure = std::shared_ptr<ui::CollectionViewCell> (*)(
        ui::CollectionView&, ui::IndexPath, const MarketsCreateWizardCellType&,
        const std::shared_ptr<MarketsCreateWizardCellDelegate>&);
    // A constant table of function pointers in which entry i is marketsCreateConfigured<i>. It
    // turns the runtime kind into the compile-time index the template needs.
    static constexpr auto configures = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Configure, sizeof...(I)>{&marketsCreateConfigured<I>...};
    }
    (std::make_index_sequence<marketsCreateCellKinds>{});
    // The kind is the variant's index and the table has one entry per alternative, so a row
    // holding a color model calls entry 1.
    return configures[static_cast<std::size_t>(cell.kind())](cv, p, cell, delegate);
}

} // namespace drovo
