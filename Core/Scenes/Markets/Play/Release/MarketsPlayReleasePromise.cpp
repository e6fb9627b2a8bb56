#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/BodyLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace drovo {

struct MarketsPlayReleasePromiseViewModel::State {
    rx::PublishRelay<rx::Void> addPlayerTapped;
    rx::Driver<std::optional<MarketsPlayReleasablePlayerViewModel>> selectedPlayerViewModel;
    rx::Driver<bool> isPlayerContainerHidden;
    rx::Driver<bool> isButtonHidden;
    rx::Driver<std::string> releaseValue;
};

MarketsPlayReleasePromiseViewModel::MarketsPlayReleasePromiseViewModel(MarketsPlayPromiseRelay relay, bool isVelandra,
                                                                       std::optional<std::int64_t> underAgeLimit)
    : selectedPlayer(std::move(relay)), state_(std::make_shared<State>()) {
    using Promise = std::optional<MarketsPlayReleasablePlayer>;
    using Row = std::optional<MarketsPlayReleasablePlayerViewModel>;
    auto players = selectedPlayer.asObservable();
    state_->selectedPlayerViewModel = players
                                          .map([isVelandra, underAgeLimit](const Promise& player) -> Row {
                                              if (!player) return std::nullopt;
                                              return MarketsPlayReleasablePlayerViewModel(*player, isVelandra, underAgeLimit);
                                          })
                                          .asDriver(Row{});
    state_->isPlayerContainerHidden = players.map([](const Promise& p) { return !p.has_value(); }).asDriver(true);
    state_->isButtonHidden = players.map([](const Promise& p) { return p.has_value(); }).asDriver(false);
    state_->releaseValue = players.compactMap([](const Promise& p) -> std::optional<std::string> {
                                      if (!p) return std::nullopt;
                                      return "+" + std::to_string(p->releaseValue);
                                  })
                               .asDriver(std::string("-"));
}

MarketsPlayReleasePromiseViewModel::~MarketsPlayReleasePromiseViewModel() = default;

rx::PublishRelay<rx::Void>& MarketsPlayReleasePromiseViewModel::addPlayerTapped() const { return state_->addPlayerTapped; }
rx::Driver<std::optional<MarketsPlayReleasablePlayerViewModel>>
MarketsPlayReleasePromiseViewModel::selectedPlayerViewModel() const {
    return state_->selectedPlayerViewModel;
}
rx::Driver<bool> MarketsPlayReleasePromiseViewModel::isPlayerContainerHidden() const {
    return state_->isPlayerContainerHidden;
}
rx::Driver<bool> MarketsPlayReleasePromiseViewModel::isButtonHidden() const { return state_->isButtonHidden; }
rx::Driver<std::string> MarketsPlayReleasePromiseViewModel::releaseValue() const { return state_->releaseValue; }

MarketsPlayReleasePromiseView::MarketsPlayReleasePromiseView(ui::Rect frame) : ui::View(frame) {
    auto content = markets_layout::contentHolder(*this);
    releasePromiseTitleLabel = marketsPlayOutlet<TitleMedium>(*content, typeName, "releasePromiseTitleLabel");
    buttonContainer = marketsPlayOutlet<ui::View>(*content, typeName, "buttonContainer");
    buttonContainer->layer().cornerRadius = 12;
    buttonContainer->layer().borderWidth = 1;
    buttonContainer->layer().borderColor = assetColor("outline");
    buttonTitleLabel = marketsPlayOutlet<LabelMedium>(*buttonContainer, typeName, "buttonTitleLabel");
    playerContainer = marketsPlayOutlet<ui::View>(*content, typeName, "playerContainer");
    playerContainer->layer().cornerRadius = 12;
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(*playerContainer, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(*playerContainer, typeName, "playerNameLabel");
    teamNameLabel = marketsPlayOutlet<LabelMedium>(*playerContainer, typeName, "teamNameLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*playerContainer, typeName, "underView", {0, 0, 36, 20});
    releaseValueContainer = marketsPlayOutlet<ui::View>(*playerContainer, typeName, "releaseValueContainer");
    releaseValueContainer->layer().cornerRadius = 8;
    releaseValueLabel = marketsPlayOutlet<BodyLarge>(*releaseValueContainer, typeName, "releaseValueLabel");
    removePlayerButton = marketsPlayOutlet<ui::Button>(*playerContainer, typeName, "removePlayerButton", {0, 0, 28, 28});
    // The title on top; under it either the add button's box or the chosen player's row.
    namespace e = markets_layout::edges;
    markets_layout::pin(releasePromiseTitleLabel, *content, {}, e::top | e::sides);
    markets_layout::pin(buttonContainer, *content, {}, e::sides);
    markets_layout::pin(playerContainer, *content, {}, e::sides);
    markets_layout::pin(buttonTitleLabel, *buttonContainer, {14, 16, 14, 16});
    markets_layout::pin(releaseValueLabel, *releaseValueContainer, {5, 8, 5, 8});
    ui::LayoutConstraint::activate({
        buttonContainer->topAnchor().constraintEqualTo(releasePromiseTitleLabel->bottomAnchor(), 8),
        playerContainer->topAnchor().constraintEqualTo(releasePromiseTitleLabel->bottomAnchor(), 8),
    });
    markets_layout::row(*playerContainer, {.badge = playerView, .badgeSide = 56,
                                           .texts = {playerNameLabel, teamNameLabel},
                                           .trailing = {releaseValueContainer, removePlayerButton},
                                           .besideLastText = underView, .card = playerContainer,
                                           .spacing = markets_layout::cardRowSpacing});
    removePlayerButton->setImage(ui::Image::systemNamed("xmark"));
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    buttonContainer->addGestureRecognizer(tapGestureRecognizer);
    buttonTitleLabel->setText("Aggiungi calciatore");
}

MarketsPlayReleasePromiseView::~MarketsPlayReleasePromiseView() = default;

void MarketsPlayReleasePromiseView::configure(const std::shared_ptr<MarketsPlayReleasePromiseViewModel>& model) {
    if (!model) return;
    releasePromiseTitleLabel->setText("Promessa di svincolo");
    std::weak_ptr<MarketsPlayPlayerView> weakPlayer = playerView;
    std::weak_ptr<TitleMedium> weakName = playerNameLabel;
    std::weak_ptr<LabelMedium> weakTeam = teamNameLabel;
    std::weak_ptr<MarketsPlayUnderView> weakUnder = underView;
    disposeBag.insert(model->selectedPlayerViewModel().drive(
        [weakPlayer, weakName, weakTeam, weakUnder](const std::optional<MarketsPlayReleasablePlayerViewModel>& row) {
            // Without a player the last content stays: its container hides.
            if (row) {
                if (auto player = weakPlayer.lock()) player->configure(row->playerViewModel);
                if (auto name = weakName.lock()) name->setText(row->playerName);
                if (auto team = weakTeam.lock()) team->setText(row->teamAbbreviation);
            }
            if (auto under = weakUnder.lock()) {
                const bool shows = row && row->underViewModel;
                under->setHidden(!shows);
                if (shows) under->configure(*row->underViewModel);
            }
        }));
    std::weak_ptr<ui::View> weakContainer = playerContainer;
    disposeBag.insert(model->isPlayerContainerHidden().drive([weakContainer](const bool& hidden) {
        if (auto container = weakContainer.lock()) container->setHidden(hidden);
    }));
    std::weak_ptr<ui::View> weakButton = buttonContainer;
    disposeBag.insert(model->isButtonHidden().drive([weakButton](const bool& hidden) {
        if (auto button = weakButton.lock()) button->setHidden(hidden);
    }));
    std::weak_ptr<BodyLarge> weakValue = releaseValueLabel;
    disposeBag.insert(model->releaseValue().drive([weakValue](const std::string& text) {
        if (auto value = weakValue.lock()) value->setText(text);
    }));
    auto added = model->addPlayerTapped();
    tapGestureRecognizer->addTarget([added](ui::GestureRecognizer&) { added.accept(rx::Void{}); });
    auto relay = model->selectedPlayer;
    removePlayerButton->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) { relay.accept(std::nullopt); });
}

} // namespace drovo
