#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"

#include <tuple>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterSummaryView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// A rounded box with its icon and its text, named "MarketsPlaySummaryView.<name>Container" and so on.
void marketsSummaryBox(const std::string& name, const char* image, std::shared_ptr<ui::View>& box,
                       std::shared_ptr<ui::ImageView>& icon, std::shared_ptr<LabelLarge>& label) {
    const std::string p = "MarketsPlaySummaryView." + name;
    box = marketsPlayNamed<ui::View>(p + "Container");
    box->layer().cornerRadius = 12;
    icon = marketsPlayNamed<ui::ImageView>(p + "Icon");
    icon->image = ui::Image::systemNamed(image);
    label = marketsPlayNamed<LabelLarge>(p + "Label");
    box->addSubview(icon);
    box->addSubview(label);
}

} // namespace

MarketsPlaySummaryView::MarketsPlaySummaryView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlaySummaryView";
    marketsSummaryBox("credits", "dollarsign.circle", creditsContainer, creditsIcon, creditsLabel);
    marketsSummaryBox("playersCount", "person.2", playersCountContainer, playersCountIcon, playersCountLabel);
    rosterSummaryView = marketsPlayNamed<MarketsPlayRosterSummaryView>("MarketsPlaySummaryView.rosterSummaryView");
    auto content = markets_layout::contentHolder(*this);
    content->addSubview(creditsContainer);
    content->addSubview(playersCountContainer);
    content->addSubview(rosterSummaryView);
    // Credits, players and the roles one after the other, each box as wide as its icon and text.
    std::vector<ui::LayoutConstraintPtr> constraints;
    ui::View* before = nullptr;
    for (const auto& [box, icon, label] : {std::tuple{creditsContainer, creditsIcon, creditsLabel},
                                           std::tuple{playersCountContainer, playersCountIcon, playersCountLabel}}) {
        constraints.insert(constraints.end(), {
            box->topAnchor().constraintEqualTo(content->topAnchor()),
            box->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
            box->widthAnchor().constraintGreaterThanOrEqualToConstant(90),
            before ? box->leadingAnchor().constraintEqualTo(before->trailingAnchor(), 8)
                   : box->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
            icon->leadingAnchor().constraintEqualTo(box->leadingAnchor(), 8),
            icon->centerYAnchor().constraintEqualTo(box->centerYAnchor()),
            icon->widthAnchor().constraintEqualToConstant(24),
            icon->heightAnchor().constraintEqualToConstant(24),
            label->leadingAnchor().constraintEqualTo(icon->trailingAnchor(), 4),
            label->centerYAnchor().constraintEqualTo(box->centerYAnchor()),
            box->trailingAnchor().constraint(label->trailingAnchor(), 8, ui::LayoutRelation::greaterThanOrEqual),
        });
        before = box.get();
    }
    constraints.insert(constraints.end(), {
        rosterSummaryView->leadingAnchor().constraintEqualTo(playersCountContainer->trailingAnchor(), 8),
        rosterSummaryView->topAnchor().constraintEqualTo(content->topAnchor()),
        rosterSummaryView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        rosterSummaryView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
    });
    ui::LayoutConstraint::activate(constraints);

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

namespace {

std::string marketsSummaryPlayersText(const MarketsPlayRosterConstraint& constraint, std::int64_t count) {
    if (constraint.kind == MarketsPlayRosterConstraint::Kind::fixed)
        return std::to_string(count) + "/" + std::to_string(constraint.lower);
    return std::to_string(count);
}

// Over the upper bound of a range, or above a fixed size; a roster below its
// minimum is no error of the strip.
bool marketsSummaryPlayersError(const MarketsPlayRosterConstraint& constraint, std::int64_t count) {
    switch (constraint.kind) {
    case MarketsPlayRosterConstraint::Kind::range: return constraint.upper < count;
    case MarketsPlayRosterConstraint::Kind::fixed: return constraint.lower < count;
    case MarketsPlayRosterConstraint::Kind::none: return false;
    }
    return false;
}

void marketsSummaryDefaultColors(MarketsPlaySummaryViewModel& model) {
    model.creditsContainerColor = assetColor("surface2");
    model.creditsIconColor = assetColor("primary");
    model.creditsTextColor = assetColor("onSurface");
    model.playersCountContainerColor = assetColor("surface2");
    model.playersCountTextColor = assetColor("onSurface");
    model.playersCountIconColor = assetColor("primary");
}

void marketsSummaryLive(MarketsPlaySummaryViewModel& model, std::int64_t credits, std::int64_t creditsSpent,
                        const MarketsPlayRosterConstraint& constraint, std::int64_t playersInRoster) {
    if (credits < creditsSpent) {
        model.creditsContainerColor = assetColor("errorContainer");
        model.creditsIconColor = assetColor("error");
        model.creditsTextColor = assetColor("error");
    }
    model.creditsText = creditsSpent != 0 ? std::to_string(creditsSpent) + "/" + std::to_string(credits)
                                          : std::to_string(credits);
    model.playersCountText = marketsSummaryPlayersText(constraint, playersInRoster);
    if (marketsSummaryPlayersError(constraint, playersInRoster)) {
        model.playersCountContainerColor = assetColor("errorContainer");
        model.playersCountTextColor = assetColor("error");
        model.playersCountIconColor = assetColor("error");
    }
}

} // namespace

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel() {
    marketsSummaryDefaultColors(*this);
    creditsText = "-";
    playersCountText = "-";
}

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& options,
                                                         bool isVelandra, rx::PublishRelay<MarketsPlayHubAction> relay)
    : rosterSummaryViewModel(options, isVelandra, std::nullopt), actionRelay(std::move(relay)) {
    marketsSummaryDefaultColors(*this);
    creditsText = std::to_string(credits);
    playersCountText = marketsSummaryPlayersText(options.playersConstraint, options.playersInRoster);
}

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& options,
                                                         bool isVelandra, std::int64_t creditsSpent,
                                                         std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(options, isVelandra,
                             MarketsPlaySummaryLiveModel{creditsSpent, playersInRoster, playersPerRole}) {
    marketsSummaryDefaultColors(*this);
    marketsSummaryLive(*this, credits, creditsSpent, options.playersConstraint, playersInRoster);
}

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                         std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(info, isVelandra, MarketsPlaySummaryLiveModel{0, playersInRoster, playersPerRole}, false) {
    marketsSummaryDefaultColors(*this);
    creditsText = std::to_string(info.availableCredits);
    playersCountText = marketsSummaryPlayersText(info.playersConstraint, playersInRoster);
}

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                         std::int64_t creditsSpent, std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(info, isVelandra, MarketsPlaySummaryLiveModel{creditsSpent, playersInRoster, playersPerRole},
                             true) {
    marketsSummaryDefaultColors(*this);
    marketsSummaryLive(*this, info.availableCredits, creditsSpent, info.playersConstraint, playersInRoster);
}

} // namespace drovo
