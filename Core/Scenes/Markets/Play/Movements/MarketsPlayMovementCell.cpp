#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCell.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCellViewModel.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> movementCellOutlet(ui::View& parent, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string("MarketsPlayMovementCell.") + outlet;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayMovementCell::MarketsPlayMovementCell() {
    setFrame({0, 0, 390, 80});
    auto& content = *contentView();
    content.setFrame(bounds());
    playerView = movementCellOutlet<MarketsPlayPlayerView>(content, "playerView", {16, 12, 56, 56});
    playerNameLabel = movementCellOutlet<TitleMedium>(content, "playerNameLabel", {80, 10, 150, 22});
    teamAbbreviationLabel = movementCellOutlet<LabelMedium>(content, "teamAbbreviationLabel", {80, 34, 110, 18});
    underView = movementCellOutlet<MarketsPlayUnderView>(content, "underView", {194, 34, 36, 18});
    endingTimeStackView = std::make_shared<ui::StackView>();
    endingTimeStackView->setFrame({80, 54, 150, 18});
    endingTimeStackView->accessibilityIdentifier = "MarketsPlayMovementCell.endingTimeStackView";
    content.addSubview(endingTimeStackView);
    endingTimeLabel = std::make_shared<LabelMedium>(ui::Rect{0, 0, 150, 18});
    endingTimeLabel->accessibilityIdentifier = "MarketsPlayMovementCell.endingTimeLabel";
    endingTimeStackView->addArrangedSubview(endingTimeLabel);
    winningBidContainer = movementCellOutlet<ui::View>(content, "winningBidContainer", {238, 14, 104, 52});
    winningBidContainer->layer().cornerRadius = 8;
    winningTeamNameLabel = movementCellOutlet<LabelSmall>(*winningBidContainer, "winningTeamNameLabel", {8, 6, 88, 16});
    winningBidLabel = movementCellOutlet<LabelLarge>(*winningBidContainer, "winningBidLabel", {8, 26, 60, 20});
    creditsIcon = movementCellOutlet<ui::ImageView>(*winningBidContainer, "creditsIcon", {72, 26, 20, 20});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    deleteButton = movementCellOutlet<ui::Button>(content, "deleteButton", {346, 26, 28, 28});
    deleteButton->setImage(ui::Image::named("markets_play_delete_icon"), ui::controlStateNormal);
    underView->setHidden(true);
    deleteButton->setHidden(true);
}

MarketsPlayMovementCell::~MarketsPlayMovementCell() = default;

void MarketsPlayMovementCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
    // The previous row's delete taps must not reach the new row's relay.
    disposeBag_ = rx::DisposeBag();
}

void MarketsPlayMovementCell::configure(const MarketsPlayMovementCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    endingTimeStackView->setHidden(model.isEndingTimeHidden);
    endingTimeLabel->setText(model.endingTimeText);
    winningBidContainer->setBackgroundColor(model.winningBidContainerColor);
    winningTeamNameLabel->setHidden(model.isWinningTeamNameHidden);
    winningTeamNameLabel->setText(model.winningTeamName);
    winningTeamNameLabel->textColor = model.winningBidContentColor;
    winningBidLabel->setText(model.winningBidValue);
    winningBidLabel->textColor = model.winningBidContentColor;
    winningBidLabel->setHidden(model.isWinningBidHidden);
    creditsIcon->setHidden(model.isCreditsiconHidden);
    if (creditsIcon->image) creditsIcon->image = creditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    creditsIcon->setTintColor(model.winningBidContentColor);
    deleteButton->setHidden(model.isDeleteButtonHidden);
    if (auto relay = model.deleteButtonRelay) {
        const std::string id = model.movementId;
        ui::reactive::tap(deleteButton).subscribe([relay, id](const rx::Void&) { relay->accept(id); }).disposed(disposeBag_);
    }
    if (model.underViewModel) {
        underView->setHidden(false);
        underView->configure(*model.underViewModel);
    } else {
        underView->setHidden(true);
    }
}

} // namespace drovo
