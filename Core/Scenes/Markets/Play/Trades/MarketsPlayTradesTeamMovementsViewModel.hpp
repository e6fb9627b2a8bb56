#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesMovementsListRepository;
class MarketsPlayTradesMovementsListUseCases;
struct MarketsPlayTradesProposalDTO;

class CORE_EXPORT MarketsPlayTradesTeamMovementsViewModel : public MarketsPlayKindTeamPageViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Cards = std::vector<MarketsPlayTradesProposalTableCellViewModel>;

    // `proposals` is the first page (none: empty). The repository pages on
    // from its own cursor (`lastId` is that page's, which the container
    // already gave the repository).
    MarketsPlayTradesTeamMovementsViewModel(const std::optional<std::vector<MarketsPlayTradesProposalDTO>>& proposals,
                                            const std::optional<std::string>& lastId, const MarketsTeam& team,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases,
                                            Router router);
    ~MarketsPlayTradesTeamMovementsViewModel() override;

    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;

    // The cards; replays its latest value (the first page from the start).
    rx::Observable<Cards> dataSource() const;
    // The team's logo, name and manager; never the under badge.
    const MarketsPlayMovementDetailHeaderViewModel tableHeaderViewModel;
    const std::string title;

    // Dependencies.
    const std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases;
    const Router router;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
