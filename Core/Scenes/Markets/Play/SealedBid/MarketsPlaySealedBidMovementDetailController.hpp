#pragma once
// The detail of a closed envelope: its player, the winning team and credits,
// and every offer of the round with its team. The sealed-bid screens and the
// inbox push it.
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
struct MarketsPlaySealedBidMovementDetail;

struct MarketsPlaySealedBidMovementDetailUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playerRepository;
};

class CORE_EXPORT MarketsPlaySealedBidMovementDetailViewModel {
public:
    MarketsPlaySealedBidMovementDetailViewModel(const MarketsPlaySealedBidMovementDetail& detail,
                                                MarketsPlaySealedBidMovementDetailUseCases useCases);
    ~MarketsPlaySealedBidMovementDetailViewModel();

    const MarketsPlaySealedBidMovementDetail& detail() const { return *detail_; }
    std::string playerName() const;
    std::string winningTeamName() const;
    std::string winningBidText() const;
    // One text per offer in the server's order: the offering team's name
    // (its identifier when not stored) and the credits.
    std::vector<std::string> bidTexts() const;

private:
    std::unique_ptr<MarketsPlaySealedBidMovementDetail> detail_;
    MarketsPlaySealedBidMovementDetailUseCases useCases_;
};

class CORE_EXPORT MarketsPlaySealedBidMovementDetailController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementDetailController";
    explicit MarketsPlaySealedBidMovementDetailController(std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel);
    ~MarketsPlaySealedBidMovementDetailController() override;

    void loadView() override;
    const std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel>& viewModel() const { return viewModel_; }

    std::weak_ptr<ui::Label> playerLabel;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> winningBidLabel;
    std::vector<std::weak_ptr<ui::Label>> bidLabels;

private:
    std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel_;
};

} // namespace drovo
