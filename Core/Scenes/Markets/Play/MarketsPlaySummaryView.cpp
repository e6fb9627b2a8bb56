#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterSummaryView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ImageView> marketsSummaryIcon(const std::string& id, const char* image) {
    auto icon = std::make_shared<ui::ImageView>(ui::Rect{8, 12, 24, 24});
    icon->accessibilityIdentifier = id;
    icon->image = ui::Image::systemNamed(image);
    return icon;
}

} // namespace

MarketsPlaySummaryView::MarketsPlaySummaryView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlaySummaryView";
    creditsContainer = std::make_shared<ui::View>(ui::Rect{0, 0, 90, 48});
    creditsContainer->accessibilityIdentifier = "MarketsPlaySummaryView.creditsContainer";
    creditsContainer->layer().cornerRadius = 12;
    creditsIcon = marketsSummaryIcon("MarketsPlaySummaryView.creditsIcon", "dollarsign.circle");
    creditsLabel = std::make_shared<LabelLarge>(ui::Rect{36, 12, 50, 24});
    creditsLabel->accessibilityIdentifier = "MarketsPlaySummaryView.creditsLabel";
    creditsContainer->addSubview(creditsIcon);
    creditsContainer->addSubview(creditsLabel);
    playersCountContainer = std::make_shared<ui::View>(ui::Rect{98, 0, 90, 48});
    playersCountContainer->accessibilityIdentifier = "MarketsPlaySummaryView.playersCountContainer";
    playersCountContainer->layer().cornerRadius = 12;
    playersCountIcon = marketsSummaryIcon("MarketsPlaySummaryView.playersCountIcon", "person.2");
    playersCountLabel = std::make_shared<LabelLarge>(ui::Rect{36, 12, 50, 24});
    playersCountLabel->accessibilityIdentifier = "MarketsPlaySummaryView.playersCountLabel";
    playersCountContainer->addSubview(playersCountIcon);
    playersCountContainer->addSubview(playersCountLabel);
    rosterSummaryView = std::make_shared<MarketsPlayRosterSummaryView>(ui::Rect{196, 0, 162, 48});
    rosterSummaryView->accessibilityIdentifier = "MarketsPlaySummaryView.rosterSummaryView";
    addSubview(creditsContainer);
    addSubview(playersCountContainer);
    addSubview(rosterSummaryView);

    auto rules = rulesTaps_;
    rulesGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([rules](ui::GestureRecognizer&) {
        rules.accept(rx::Void{});
    });
    rosterSummaryView->addGestureRecognizer(rulesGestureRecognizer);
    auto roster = rosterTaps_;
    rosterGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([roster](ui::GestureRecognizer&) {
        roster.accept(rx::Void{});
    });
    playersCountContainer->addGestureRecognizer(rosterGestureRecognizer);
}

MarketsPlaySummaryView::~MarketsPlaySummaryView() = default;

void MarketsPlaySummaryView::configure(const MarketsPlaySummaryViewModel& model) {
    creditsContainer->setBackgroundColor(model.creditsContainerColor);
    if (creditsIcon->image) creditsIcon->image = creditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    creditsIcon->setTintColor(model.creditsIconColor);
    creditsLabel->textColor = model.creditsTextColor;
    creditsLabel->setText(model.creditsText);
    playersCountContainer->setBackgroundColor(model.playersCountContainerColor);
    if (playersCountIcon->image)
        playersCountIcon->image = playersCountIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    playersCountIcon->setTintColor(model.playersCountIconColor);
    playersCountLabel->setText(model.playersCountText);
    playersCountLabel->textColor = model.playersCountTextColor;
    rosterSummaryView->configure(model.rosterSummaryViewModel);

    disposeBag = rx::DisposeBag();
    auto relay = model.actionRelay;
    disposeBag.insert(rulesTaps_.asObservable().subscribe(
        [relay](const rx::Void&) { relay.accept(MarketsPlayHubAction::openRosterRules); }));
    disposeBag.insert(rosterTaps_.asObservable().subscribe(
        [relay](const rx::Void&) { relay.accept(MarketsPlayHubAction::openRoster); }));
}

} // namespace drovo
