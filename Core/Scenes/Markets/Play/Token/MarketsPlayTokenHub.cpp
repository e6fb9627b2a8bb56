/*
 * Turns the shared token item into hub sections and draws two of their rows, the state card and
 * the bought player. A policy built from the item relay, the repository and a pointer to the
 * router tells the generic hub view model where items come from, when to reload, which sections to
 * show and how to leave. Each item gives new row models, while the countdown runs through one
 * shared stream of seconds, so a tick updates a label and a colour without building the sections
 * again. The controller at the end pairs each row model with its cell and sets the layout.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHubController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/Timer/ServerClockTicker.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlaySmartTimer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The matchday is passed apart from the player because it belongs to the purchase, not to the
// player record.
MarketsPlayTokenPlayerCellViewModel::MarketsPlayTokenPlayerCellViewModel(const MarketsPlayer& player, std::int64_t matchDay,
                                                                         bool isVelandra)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.name),
      teamName(player.teamName),
      matchDayText("Turno " + std::to_string(matchDay)) {}

// Texts, flags and most colours are a snapshot of the item taken here; only countDown and
// timerContainerColor go on changing afterwards. A changed item therefore needs a new model.
MarketsPlayTokenHubStateCellViewModel::MarketsPlayTokenHubStateCellViewModel(const MarketsPlayTokenItem& item,
                                                                             const rx::Observable<double>& remainingSeconds)
    : iconContainerColor(colorFromHex(item.color, 1)),
      iconImageName(iconName(item.type)),
      marketName(item.name),
      marketTypeText(localizedDescription(item.type)),
      costText(std::to_string(item.purchaseCost)) {
    const auto state = item.hubState();
    // The two containers follow different rules: purchases and credits disappear only when the
    // market is closed, matchday and price show only while it runs. A paused market thus shows the
    // first and hides the second.
    isUserInfoContainerHidden = state == MarketsPlayTokenHubState::closed;
    isMarketInfoContainerHidden = state != MarketsPlayTokenHubState::running;
    // Zero and any negative count both read as no purchases left.
    const bool noPurchases = item.remainingPurchases < 1;
    remainingPurchasesContainerColor = assetColor(noPurchases ? "errorContainer" : "surface2");
    remainingPurchasesText = "Acquisti rimanenti: " + std::to_string(item.remainingPurchases);
    remainingPurchasesTextColor = assetColor(noPurchases ? "error" : "onSurface");
    // Credits equal to the price are enough: with a cost of 10, a balance of 10 keeps the normal
    // colours and 9 turns the box, text and icon to the error ones.
    const bool noCredits = item.remainingCredits < item.purchaseCost;
    userCreditsContainerColor = assetColor(noCredits ? "errorContainer" : "surface2");
    userCreditsText = std::to_string(item.remainingCredits);
    userCreditsTextColor = assetColor(noCredits ? "error" : "onSurface");
    userCreditsIconColor = assetColor(noCredits ? "error" : "primary");
    matchDayText = "Turno " + std::to_string(item.matchDay);
    // Exactly zero seconds still goes through the formatter; the dash starts below zero, the same
    // limit at which the policy asks for its one extra reload.
    countDown = remainingSeconds
                    .map([](double seconds) -> std::optional<std::string> {
                        if (seconds < 0) return "-";
                        return MarketsPlayCountdownHelper::makeFormatter().string(seconds);
                    })
                    .asDriver(std::optional<std::string>("-"));
    // Comparing the flag rather than the seconds sends a colour only when the minute mark is
    // crossed: ticks of 61, 60, 59 and 58 give false, false, true, true, hence two colours and not
    // four.
    timerContainerColor = remainingSeconds.map([](double seconds) { return seconds < 60; })
                              .distinctUntilChanged()
                              .map([](bool urgent) { return assetColor(urgent ? "error" : "secondary"); })
                              .asDriver(assetColor("error"));
}

namespace {

// Why the team cannot buy, or that it has not yet: none while it runs with a purchase.
std::optional<MarketsPlayInfoHubCellViewModel> marketsPlayTokenHubInfo(const MarketsPlayTokenItem& item,
                                                                       MarketsPlayTokenHubState state,
                                                                       bool isAdminInOtherDivision) {
    using S = MarketsPlayTokenHubState;
    // The order of the tests is the priority of the messages: another division hides every state,
    // and the purchase and credit checks are reached only when the market is neither paused, in a
    // matchday nor closed.
    std::string text;
    if (isAdminInOtherDivision) {
        text = "Non puoi partecipare al mercato di un'altra divisione";
    } else if (state == S::paused) {
        text = "Il mercato è in pausa";
    } else if (state == S::matchDayInProgress) {
        text = "Turno " + std::to_string(item.matchDay) + " in corso";
        // The second line appears only without a purchase, so on matchday 12 the text is "Turno 12
        // in corso" alone for a team that has bought.
        if (!item.purchase) text += "\nNon hai acquistato alcun calciatore";
    } else if (state == S::closed) {
        text = "Il mercato è chiuso";
    } else if (item.purchase) {
        // With a purchase there is nothing to explain; the caller then leaves out the whole
        // section, not just its text.
        return std::nullopt;
    } else {
        // Two independent flags pick one of four texts. With a price of 5, 3 credits and 0
        // purchases left, both are short and the combined message is chosen; 5 credits and 1
        // purchase left give the plain "not bought yet" one.
        const bool lowCredits = item.remainingCredits < item.purchaseCost;
        const bool purchasesLeft = item.remainingPurchases > 0;
        text = lowCredits ? (purchasesLeft ? "Crediti non sufficienti per acquistare calciatori"
                                           : "Operazioni e crediti rimanenti non sufficienti per acquistare calciatori")
                          : (purchasesLeft ? "Non hai ancora acquistato calciatori"
                                           : "Acquisti rimanenti non sufficienti per acquistare calciatori");
    }
    MarketsPlayInfoHubCellViewModel info(std::move(text));
    // The test is on the state and not on the text chosen above, so the message about another
    // division takes these colours too during a matchday.
    if (state == S::matchDayInProgress) {
        info.labelTextColor = assetColor("secondary");
        info.containerColor = assetColor("secondaryContainer");
        info.borderColor = assetColor("secondary");
    }
    return info;
}

// The header, the token's own card, the information line and the bought
// player, each in a section of its own.
std::vector<MarketsPlayHubSection> marketsPlayTokenHubSections(const MarketsPlayTokenItem& item,
                                                               const rx::Observable<double>& remainingSeconds,
                                                               const MarketsPlayTokenRepository& repository,
                                                               const MarketsPlayHubSectionsContext& context) {
    using T = MarketsPlayHubSectionKind;
    using K = MarketsPlayHubCellType::Kind;
    // Used twice below: it selects the information text and keeps the bought player's card out.
    const bool otherDivision = context.userRepository->isOtherDivision(item);
    std::vector<MarketsPlayHubSection> sections;
    MarketsPlayHubCellType header;
    header.kind = K::sponsorTop;
    auto sponsor =
        std::make_shared<MarketsPlaySponsorTopCellViewModel>(std::nullopt, context.actionRelay, "markets_nav_bar_image");
    // On a phone the navigation bar's back button leaves the market. A tablet
    // shows no bar here (the markets list hid it): the header's back button
    // leaves instead, or the market would be a dead end.
    sponsor->isBackButtonHidden = marketsPlayIsPhone();
    header.sponsorTop = std::move(sponsor);
    sections.push_back({T::header, {header}});
    MarketsPlayHubCellType state;
    state.kind = K::kindState;
    // The model stored in kindRow must be of the type the controller pairs with the state cell; a
    // change of either type has to be made in both places.
    state.kindRow = std::make_shared<const MarketsPlayTokenHubStateCellViewModel>(item, remainingSeconds);
    sections.push_back({T::hubState, {state}});
    if (auto info = marketsPlayTokenHubInfo(item, item.hubState(), otherDivision)) {
        MarketsPlayHubCellType row;
        // This row sets no kind and so relies on the default of MarketsPlayHubCellType, unlike the
        // other three rows.
        row.info = std::make_shared<MarketsPlayInfoHubCellViewModel>(*info);
        sections.push_back({T::info, {row}});
    }
    // The card needs a purchase, the user's own division and a player the repository can find by
    // id. If the lookup gives nothing, the section is omitted and the rest of the hub still shows.
    if (item.purchase && !otherDivision)
        if (auto player = repository.player(item.purchase->playerId)) {
            MarketsPlayHubCellType row;
            row.kind = K::kind;
            // The matchday shown is the purchase's own, whereas the state card shows the item's.
            row.kindRow = std::make_shared<const MarketsPlayTokenPlayerCellViewModel>(
                *player, item.purchase->matchDay, context.leagueRepository->leagueType() == LeagueType::velandra);
            sections.push_back({T::kind, {row}});
        }
    return sections;
}

// The closures below keep the relay and the repository by value, so they stay usable after this
// function returns. The router is only a raw pointer and must outlive every call of policy.open.
MarketsPlayKindHubPolicy marketsPlayTokenHubPolicy(const rx::BehaviorRelay<MarketsPlayTokenItem>& relay,
                                                   std::shared_ptr<MarketsPlayTokenRepository> repository,
                                                   ui::StrongRouter<MarketsPlayTokenRoute>* router) {
    MarketsPlayKindHubPolicy policy;
    policy.items = relay.asObservable().map([](const MarketsPlayTokenItem& item) -> std::shared_ptr<const MarketsPlayItem> {
        // Each emission is copied into an immutable object of its own, so a later write to the
        // relay cannot change an item already handed out.
        return std::make_shared<const MarketsPlayTokenItem>(item);
    });
    // Every appearance, latest wins; a failed reload writes the relay's item back as it is then.
    auto reloadItem = marketsPlayKindHubReloads(
        relay, repository,
        [](const MarketsPlayTokenRepository& items, const std::string& division, const std::string& marketId) {
            return items.getItem(division, marketId);
        },
        MarketsPlayHubReloadFailure::rewrite, MarketsPlayHubClosedMarket::reload, true);
    // Seconds left until endMatchDay, positive before it and negative after. The cards and the
    // reload trigger both listen to this one stream, so they agree on the moment it passes zero.
    auto remaining = relay.asObservable()
                         .map([](const MarketsPlayTokenItem& item) { return item.endMatchDay; })
                         // An item written back with the same deadline keeps the ticker's phase.
                         .distinctUntilChanged()
                         .flatMapLatest([](fnd::Date deadline) {
                             // A deadline 30 seconds ahead of the server clock gives 30, one 5
                             // seconds behind gives -5. When the deadline changes, flatMapLatest
                             // drops the old ticker, so two countdowns never mix.
                             return serverClockTicker().map([deadline](fnd::Date now) { return deadline - now; });
                         })
                         // A card built after a reload shows the latest second at once, not a blank one.
                         .share(1);
    policy.reloads = [reloadItem, remaining](const rx::PublishRelay<rx::Void>& refreshData) {
        // Subscribed before the trigger below: a publish relay keeps nothing for late listeners,
        // and with a deadline already past the trigger may fire as soon as it subscribes.
        auto reloads = reloadItem(refreshData);
        // Once in the model's life: the first time the matchday has started.
        auto refresh = refreshData;
        // Without take(1) every tick after the deadline would ask for another reload. Zero itself
        // does not count; the first negative value does. The relay is captured by copy because the
        // parameter is a reference that may not last as long as the subscription.
        auto started = remaining.filter([](double seconds) { return seconds < 0; }).take(1).subscribe([refresh](double) {
            refresh.accept(rx::Void{});
        });
        // The caller gets one handle that ends both subscriptions; leaving out either would let it
        // run on after the hub has let go.
        return rx::Disposable::create([reloads, started] {
            reloads.dispose();
            started.dispose();
        });
    };
    // The downcast is unchecked and holds because policy.items wraps nothing but
    // MarketsPlayTokenItem. Feeding another item type into this policy would break it.
    policy.sections = [remaining, repository](const MarketsPlayItem& item, const MarketsPlayHubSectionsContext& context) {
        return marketsPlayTokenHubSections(static_cast<const MarketsPlayTokenItem&>(item), remaining, *repository, context);
    };
    // The router is the view model's own: the policy must not keep it.
    policy.open = [router](const MarketsPlayHubRoute& route) {
        // Leaving is the one route handled here; any other kind is ignored without notice.
        if (route.kind == MarketsPlayHubRoute::Kind::pop) router->trigger(MarketsPlayTokenRoute::pop());
    };
    return policy;
}

} // namespace

// The base is built before the members, so &router is the address of a member that does not exist
// yet. That works because the policy only stores the pointer and reads it when a route is opened.
// The relay is copied into the policy first and moved into itemRelay_ last, so both refer to it.
MarketsPlayTokenHubViewModel::MarketsPlayTokenHubViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> relay,
                                                           std::shared_ptr<MarketsPlayTokenRepository> tokenRepository,
                                                           std::shared_ptr<MarketsLeagueRepository> league,
                                                           std::shared_ptr<MarketsUserRepository> user,
                                                           ui::StrongRouter<MarketsPlayTokenRoute> strong)
    : MarketsPlayKindHubViewModel(marketsPlayTokenHubPolicy(relay, std::move(tokenRepository), &router), nullptr,
                                  std::move(league), std::move(user), nullptr),
      router(std::move(strong)),
      itemRelay_(std::move(relay)) {}

MarketsPlayTokenHubViewModel::~MarketsPlayTokenHubViewModel() = default;

// Builds the whole view tree once; configure later only fills and hides parts of it. Outlets are
// named after the class and the member, as in "MarketsPlayTokenHubStateCell.marketIcon".
MarketsPlayTokenHubStateCell::MarketsPlayTokenHubStateCell() {
    auto& content = *contentView();
    const std::string p = std::string(typeName) + ".";
    // A card raised over the header's last 20 points (its section's inset): drawn above the image,
    // on the screen's ground with rounded top corners, so the image never covers its icon.
    layer().zPosition = 1;
    setBackgroundColor(assetColor("background"));
    layer().cornerRadius = 20;
    layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    // Creates a label, stores it in the member passed by reference and returns it, so that it can
    // be made inside a stack's list. The colour is a starting value: configure replaces it for
    // purchases and credits.
    auto label = [&](std::shared_ptr<ui::Label>& outlet, ui::View& holder, const std::string& name, double size,
                     ui::FontWeight weight) {
        outlet = marketsPlayOutlet<ui::Label>(holder, p + name);
        outlet->font = ui::Font::system(size, weight);
        outlet->textColor = assetColor("onSurface");
        outlet->numberOfLines = 0;
        return outlet;
    };
    marketIconContainer = marketsPlayOutlet<ui::View>(content, p + "marketIconContainer");
    marketIconContainer->layer().cornerRadius = 20;
    marketIcon = marketsPlayOutlet<ui::ImageView>(*marketIconContainer, p + "marketIcon");
    // The kind's glyph is a template: white on the kind's coloured circle.
    marketIcon->setTintColor(ui::Color::white());
    // Insets of 8 on each side leave the glyph 24 of the container's 40 points, and the radius of
    // 20 is half the side, which makes the container a circle.
    layout::pin(marketIcon, *marketIconContainer, {8, 8, 8, 8});
    layout::fixSize(*marketIconContainer, 40, 40);
    auto names = layout::column(2, {label(marketNameLabel, content, "marketNameLabel", 16, ui::FontWeight::semibold),
                                    label(marketTypeLabel, content, "marketTypeLabel", 13, ui::FontWeight::regular)});
    auto heading = layout::row(8, {marketIconContainer, names});
    heading->alignment = ui::StackView::Alignment::center;
    // Wraps purchases and credits so that configure can hide both with one flag;
    // marketInfoContainer does the same for matchday, timer and price.
    userInfoContainer = marketsPlayOutlet<ui::View>(content, p + "userInfoContainer");
    remainingPurchasesContainer = marketsPlayOutlet<ui::View>(*userInfoContainer, p + "remainingPurchasesContainer");
    remainingPurchasesContainer->layer().cornerRadius = 8;
    layout::pin(
        label(remainingPurchasesLabel, *remainingPurchasesContainer, "remainingPurchasesLabel", 14, ui::FontWeight::medium),
        *remainingPurchasesContainer, {8, 8, 8, 8});
    userCreditsContainer = marketsPlayOutlet<ui::View>(*userInfoContainer, p + "userCreditsContainer");
    userCreditsContainer->layer().cornerRadius = 8;
    userCreditsIcon = marketsPlayOutlet<ui::ImageView>(*userCreditsContainer, p + "userCreditsIcon");
    userCreditsIcon->image = ui::Image::named("markets_play_credits_icon");
    layout::fixSize(*userCreditsIcon, 20, 20);
    auto credits = layout::row(
        4, {userCreditsIcon, label(userCreditsLabel, *userCreditsContainer, "userCreditsLabel", 14, ui::FontWeight::medium)});
    credits->alignment = ui::StackView::Alignment::center;
    layout::pin(credits, *userCreditsContainer, {8, 8, 8, 8});
    auto userInfo = layout::row(8, {remainingPurchasesContainer, userCreditsContainer});
    // Both boxes keep the same width however long their texts are.
    userInfo->distribution = ui::StackView::Distribution::fillEqually;
    layout::pin(userInfo, *userInfoContainer);
    marketInfoContainer = marketsPlayOutlet<ui::View>(content, p + "marketInfoContainer");
    label(matchDayLabel, *marketInfoContainer, "matchDayLabel", 16, ui::FontWeight::semibold);
    timerContainer = marketsPlayOutlet<ui::View>(*marketInfoContainer, p + "timerContainer");
    timerContainer->layer().cornerRadius = 8;
    auto timer =
        layout::column(4, {label(timerDescriptionLabel, *timerContainer, "timerDescriptionLabel", 13, ui::FontWeight::regular),
                           label(timerLabel, *timerContainer, "timerLabel", 14, ui::FontWeight::medium)});
    layout::pin(timer, *timerContainer, {8, 8, 8, 8});
    label(costDescriptionLabel, *marketInfoContainer, "costDescriptionLabel", 13, ui::FontWeight::regular);
    label(costLabel, *marketInfoContainer, "costLabel", 16, ui::FontWeight::semibold);
    auto info = layout::column(8, {matchDayLabel, timerContainer, costDescriptionLabel, costLabel});
    // Puts the price 2 points under its caption instead of the column's usual 8, so the two read
    // as a pair.
    info->setCustomSpacing(2, costDescriptionLabel);
    layout::pin(info, *marketInfoContainer);
    layout::pin(layout::column(12, {heading, userInfoContainer, marketInfoContainer}), content, {16, 16, 16, 16});
    // These captions are set once and configure never touches them, so they survive reuse of the
    // cell.
    timerDescriptionLabel->setText("Tempo residuo");
    costDescriptionLabel->setText("Costo acquisto");
}

MarketsPlayTokenHubStateCell::~MarketsPlayTokenHubStateCell() = default;

// Replacing the bag ends the subscriptions made by configure. Otherwise the previous model's
// countdown would go on writing into the same timer label as the new one. Since configure adds to
// the bag without emptying it, this has to run between two calls of it.
void MarketsPlayTokenHubStateCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

void MarketsPlayTokenHubStateCell::configure(const MarketsPlayTokenHubStateCellViewModel& model) {
    marketIconContainer->setBackgroundColor(model.iconContainerColor);
    marketIcon->image = ui::Image::named(model.iconImageName);
    marketNameLabel->setText(model.marketName);
    marketTypeLabel->setText(model.marketTypeText);
    userInfoContainer->setHidden(model.isUserInfoContainerHidden);
    remainingPurchasesContainer->setBackgroundColor(model.remainingPurchasesContainerColor);
    remainingPurchasesLabel->setText(model.remainingPurchasesText);
    remainingPurchasesLabel->textColor = model.remainingPurchasesTextColor;
    userCreditsContainer->setBackgroundColor(model.userCreditsContainerColor);
    userCreditsLabel->setText(model.userCreditsText);
    userCreditsLabel->textColor = model.userCreditsTextColor;
    // The tint set next colours only a template image, so the icon is switched to that mode first.
    // The constructor loads it in its own mode, and a missing image is skipped.
    if (userCreditsIcon->image)
        userCreditsIcon->image = userCreditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    userCreditsIcon->setTintColor(model.userCreditsIconColor);
    marketInfoContainer->setHidden(model.isMarketInfoContainerHidden);
    matchDayLabel->setText(model.matchDayText);
    costLabel->setText(model.costText);
    model.countDown.drive(ui::reactive::textBinder(timerLabel)).disposed(disposeBag);
    // The closure holds the view weakly so that a subscription does not prolong its life; a colour
    // that arrives after the view is gone is dropped.
    std::weak_ptr<ui::View> container = timerContainer;
    model.timerContainerColor
        .drive([container](const ui::Color& colour) {
            if (auto view = container.lock()) view->setBackgroundColor(colour);
        })
        .disposed(disposeBag);
}

// Only matchDayLabel is declared by this class; the other outlets are inherited from the hub's
// player cell and are filled in here.
MarketsPlayTokenPlayerCell::MarketsPlayTokenPlayerCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayTokenPlayerCell.";
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, p + "playerView");
    playerNameLabel = marketsPlayOutlet<ui::Label>(content, p + "playerNameLabel");
    playerNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    teamLabel = marketsPlayOutlet<ui::Label>(content, p + "teamLabel");
    matchDayLabel = marketsPlayOutlet<ui::Label>(content, p + "matchDayLabel");
    teamLabel->font = matchDayLabel->font = ui::Font::system(13);
    for (const auto& label : {playerNameLabel, teamLabel, matchDayLabel}) label->textColor = assetColor("onSurface");
    markets_layout::placeRow(content, playerView, 64, {playerNameLabel, teamLabel, matchDayLabel}, {});
}

// Everything set here is a plain value with no subscription, so this cell, unlike the state card,
// needs no clean-up before reuse.
void MarketsPlayTokenPlayerCell::configure(const MarketsPlayTokenPlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamLabel->setText(model.teamName);
    matchDayLabel->setText(model.matchDayText);
}

// Both lambdas run on the spot to prepare the base's arguments: the first gives the layout, the
// second the cells. The model is copied to the base and only then moved into the member, since
// bases are initialised first.
MarketsPlayTokenHubController::MarketsPlayTokenHubController(std::shared_ptr<MarketsPlayTokenHubViewModel> model)
    : MarketsPlayKindHubController(
          ClassName(typeName), model,
          [] {
              auto state = MarketsPlayHubLayoutProvider::fullWidthSection(ui::LayoutDimension::estimated(300));
              // The negative top inset pulls the card 20 points up over the header, matching the
              // cell's corner radius of 20 and its raised zPosition. Change them together.
              state.contentInsets = {-20, 0, 0, 0};
              return std::make_shared<MarketsPlayKindHubLayoutProvider>(MarketsPlayHubLayoutProvider().infoSection(), state);
          }(),
          [] {
              // Pairs the bought player's row model with its cell; the types must match those that
              // marketsPlayTokenHubSections puts into its rows.
              auto kind = marketsPlayKindHubKind<MarketsPlayTokenPlayerCell, MarketsPlayTokenPlayerCellViewModel>(
                  "", "MarketsPlayTokenHub.collectionView", {});
              kind.screenName = std::nullopt;
              kind.stateCell = marketsPlayKindHubCell<MarketsPlayTokenHubStateCell, MarketsPlayTokenHubStateCellViewModel>();
              // The section builder adds the header on phones and tablets alike and varies only
              // its back button, so the controller has to accept it on both.
              kind.headerOnEveryDevice = true;
              return kind;
          }()),
      viewModel(std::move(model)) {}

MarketsPlayTokenHubController::~MarketsPlayTokenHubController() = default;

} // namespace drovo
