/*
 * Builds the trades hub: proposal cells, their layout, the model that turns the current item into
 * rows, and the controller that reports taps. Rows and taps both resolve proposals through the
 * same use case call, so a row's position serves as its identifier. A tap goes from the collection
 * view through the index relay to the model, which looks the proposal up again and triggers its
 * detail route.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo {

MarketsPlayTradesHubProposalCell::MarketsPlayTradesHubProposalCell() {
    auto& content = *contentView();
    // Created with an empty frame; the pins below tie it to the cell.
    proposalView = std::make_shared<MarketsPlayTradesProposalView>(ui::Rect{});
    proposalView->accessibilityIdentifier = "MarketsPlayTradesHubProposalCell.proposalView";
    layout::pin(proposalView, content, {0, 16, 0, 16});
    layout::pinContent(*proposalView);
}

// The card holds content of its own, so it is reset along with the base cell before another
// proposal is configured.
void MarketsPlayTradesHubProposalCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    proposalView->prepareForReuse();
}

void MarketsPlayTradesHubProposalCell::configure(const MarketsPlayTradesHubProposalCellViewModel& model) {
    proposalView->configure(model.proposalViewModel);
}

MarketsPlayTradesHubLayoutProvider::MarketsPlayTradesHubLayoutProvider()
    : MarketsPlayKindHubLayoutProvider(marketsPlayKindHubRowsSection(200)) {}

// The base is initialised before the members, so relay and hubUseCases are still intact when the
// policy and the league repository are taken from them, and are moved afterwards. The policy also
// receives the address of router and a callback on this before those members exist: neither may be
// used until construction ends.
MarketsPlayTradesHubViewModel::MarketsPlayTradesHubViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> relay,
                                                             std::shared_ptr<MarketsPlayTradesRepository> trades,
                                                             std::shared_ptr<MarketsPlayRosterRepository> roster,
                                                             std::shared_ptr<MarketsUserRepository> user,
                                                             std::shared_ptr<MarketsPlayTradesProposalsListUseCases> hubUseCases,
                                                             std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
                                                             Router strong)
    : MarketsPlayKindHubViewModel(
          // A failure writes the relay's current item again: the hub is rebuilt, a newer item stays.
          marketsPlayKindHubPolicy(
              relay, trades,
              [](const MarketsPlayTradesRepository& items, const std::string& division, const std::string& marketId) {
                  return items.item(division, marketId);
              },
              MarketsPlayHubReloadFailure::rewrite, MarketsPlayHubClosedMarket::reload, &router,
              [this](const MarketsPlayTradesItem& item) { return std::vector<MarketsPlayHubSection>{proposalsSection(item)}; }),
          std::move(roster), hubUseCases ? hubUseCases->leagueRepository : nullptr, std::move(user), std::move(sponsor)),
      itemRelay(std::move(relay)),
      router(std::move(strong)),
      useCases(std::move(hubUseCases)) {
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    // The index is resolved against the relay's item at the time of the tap. With three proposals,
    // 2 opens the third and 3 is ignored.
    disposeBag_.insert(selectedProposalIndex.asObservable().subscribe([self](int index) {
        if (!self->useCases || index < 0) return;
        auto proposals = self->useCases->proposals(self->itemRelay.value().proposals);
        // Also covers the row shown when there are no proposals: tapping it sends 0, which is not
        // below a size of 0, so nothing opens.
        if (index >= static_cast<int>(proposals.size())) return;
        self->router.trigger(MarketsPlayTradesRoute::proposalDetail(proposals[static_cast<std::size_t>(index)]));
    }));
}

MarketsPlayTradesHubViewModel::~MarketsPlayTradesHubViewModel() = default;

// Gives one row per resolved proposal, in the order the use cases return them, which the tap
// handler relies on. The section is never empty.
MarketsPlayHubSection MarketsPlayTradesHubViewModel::proposalsSection(const MarketsPlayTradesItem& item) const {
    MarketsPlayHubSection section{MarketsPlayHubSectionKind::kind, {}};
    // Without use cases the list is empty, which leads to the information row.
    auto proposals = useCases ? useCases->proposals(item.proposals) : std::vector<MarketsPlayTradesProposal>{};
    if (proposals.empty()) {
        MarketsPlayHubCellType info;
        info.kind = MarketsPlayHubCellType::Kind::info;
        info.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>("Nessuna proposta in arrivo");
        section.items.push_back(std::move(info));
        return section;
    }
    for (const auto& proposal : proposals) {
        MarketsPlayHubCellType cell;
        cell.kind = MarketsPlayHubCellType::Kind::kind;
        // The row's type has to match the model type the controller pairs with the proposal cell
        // in its constructor.
        cell.kindRow =
            std::make_shared<const MarketsPlayTradesHubProposalCellViewModel>(MarketsPlayTradesHubProposalCellViewModel{
                MarketsPlayTradesProposalViewModel(proposal, marketsPlayTradesIsSent(proposal, leagueRepository.get()))});
        section.items.push_back(std::move(cell));
    }
    return section;
}

// The base receives copies of both pointers first; the originals are then moved into the typed
// members.
MarketsPlayTradesHubController::MarketsPlayTradesHubController(std::shared_ptr<MarketsPlayTradesHubViewModel> model,
                                                               std::shared_ptr<MarketsPlayTradesHubLayoutProvider> provider)
    : MarketsPlayKindHubController(
          ClassName(typeName), model, provider,
          marketsPlayKindHubKind<MarketsPlayTradesHubProposalCell, MarketsPlayTradesHubProposalCellViewModel>(
              analyticsName<MarketsType::trades, MarketsScreen::hub>(), "MarketsPlayTradesHub.collectionView",
              {"Nuove proposte in arrivo"})),
      viewModel(std::move(model)),
      layoutProvider(std::move(provider)) {}

MarketsPlayTradesHubController::~MarketsPlayTradesHubController() = default;

// Needs a controller already owned by a shared_ptr, because of shared_from_this, so it cannot run
// from the constructor. The subscription is stored in the controller's own bag, where a strong
// capture would keep the controller alive through itself.
void MarketsPlayTradesHubController::bindInputs() {
    // Only the proposals section's positions; the controller is held weakly.
    std::weak_ptr<MarketsPlayTradesHubController> weak =
        std::static_pointer_cast<MarketsPlayTradesHubController>(shared_from_this());
    // Copied into the callback, so a tap reaches the model's subscription without going through
    // the controller.
    auto selected = viewModel->selectedProposalIndex;
    disposeBag.insert(collectionView->itemSelected().subscribe([weak, selected](const ui::IndexPath& path) {
        auto self = weak.lock();
        // Taps from all sections arrive here, and item positions restart in each. Without this
        // check, item 0 of another section would open the first proposal.
        if (!self || self->sectionType(path.section) != MarketsPlayHubSectionKind::kind) return;
        selected.accept(path.item);
    }));
}

} // namespace drovo
