/*
 * Shows a closed envelope as a column of labels: the view model turns its copy of the detail into
 * strings, and the controller lays them out in loadView. Amounts are printed bare, without a unit
 * or digit grouping. The screen requests nothing and is not updated after it is built.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailController.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// Copies the detail to the heap, so the caller's object may go away once the constructor returns.
MarketsPlaySealedBidMovementDetailViewModel::MarketsPlaySealedBidMovementDetailViewModel(
    const MarketsPlaySealedBidMovementDetail& detail, MarketsPlaySealedBidMovementDetailUseCases useCases)
    : detail_(std::make_unique<MarketsPlaySealedBidMovementDetail>(detail)), useCases_(std::move(useCases)) {}

// Defaulted here and not in the header, because destroying the unique_ptr members needs the
// complete types behind them.
MarketsPlaySealedBidMovementDetailViewModel::~MarketsPlaySealedBidMovementDetailViewModel() = default;

std::string MarketsPlaySealedBidMovementDetailViewModel::playerName() const { return detail_->bid.player.name; }

std::string MarketsPlaySealedBidMovementDetailViewModel::winningTeamName() const { return detail_->bid.teamName; }

std::string MarketsPlaySealedBidMovementDetailViewModel::winningBidText() const {
    return std::to_string(detail_->bid.winningBid);
}

// Gives one text per offer in the order of the detail's bids; no sorting happens here.
std::vector<std::string> MarketsPlaySealedBidMovementDetailViewModel::bidTexts() const {
    std::vector<std::string> texts;
    for (const auto& bid : detail_->bids) {
        std::optional<MarketsTeam> team;
        // The repository may be null, and it may not know the team. In both cases the id takes the
        // place of the name, so an unknown team 7 is shown as "7" before its amount.
        if (useCases_.leagueRepository) team = useCases_.leagueRepository->team(bid.teamId);
        texts.push_back((team ? team->name : std::to_string(bid.teamId)) + " " + std::to_string(bid.value));
    }
    return texts;
}

MarketsPlaySealedBidMovementDetailController::MarketsPlaySealedBidMovementDetailController(
    std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

MarketsPlaySealedBidMovementDetailController::~MarketsPlaySealedBidMovementDetailController() = default;

void MarketsPlaySealedBidMovementDetailController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    const std::string prefix = "MarketsPlaySealedBidMovementDetail.";
    // The label members are weak pointers, so the view tree owns the labels and the handles do not
    // keep them alive.
    auto addLabel = [&](const std::string& name, double y, const std::string& text) {
        auto label = std::make_shared<ui::Label>(ui::Rect{16, y, 358, 24});
        label->accessibilityIdentifier = prefix + name;
        label->setText(text);
        root->addSubview(label);
        return label;
    };
    playerLabel = addLabel("player", 24, viewModel_->playerName());
    teamLabel = addLabel("team", 52, viewModel_->winningTeamName());
    winningBidLabel = addLabel("winningBid", 80, viewModel_->winningBidText());
    // Offers start at 120 and advance by 28 with labels 24 high, which leaves a gap of 4. The
    // third offer therefore sits at 176 and has the identifier suffix "bid.2".
    double y = 120;
    int index = 0;
    for (const auto& text : viewModel_->bidTexts()) {
        bidLabels.push_back(addLabel("bid." + std::to_string(index++), y, text));
        y += 28;
    }
    // Handed over last, because addLabel uses root by reference until the final row is in.
    setView(std::move(root));
}

} // namespace drovo
