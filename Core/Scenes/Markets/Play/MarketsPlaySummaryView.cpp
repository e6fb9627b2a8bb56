/*
 * Draws a strip with a credits box, a players box and one badge with a count per role, and works
 * out the texts and colours it shows. The view models do the judging when they are constructed:
 * they compare counts with the roster constraints and store finished strings and colours. The
 * views' configure methods then copy these values into the labels and boxes without any rule of
 * their own. Taps travel the other way, from a gesture recogniser through a private relay of the
 * view to the action relay of the configured model. Both levels share the same two helpers for
 * count text and limit errors, so the players box and the role slots follow one rule.
 */
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"

#include <tuple>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TraitCollection.hpp"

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

// Builds the subviews, lays them out and attaches the taps once; configure may then run any number
// of times without adding views or recognisers. The credits box gets no recogniser, so a tap there
// sends no action.
MarketsPlaySummaryView::MarketsPlaySummaryView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlaySummaryView";
    marketsSummaryBox("credits", "dollarsign.circle", creditsContainer, creditsIcon, creditsLabel);
    marketsSummaryBox("playersCount", "person.2", playersCountContainer, playersCountIcon, playersCountLabel);
    rosterSummaryView = marketsPlayNamed<MarketsPlayRosterSummaryView>("MarketsPlaySummaryView.rosterSummaryView");
    auto content = layout::contentHolder(*this);
    content->addSubview(creditsContainer);
    content->addSubview(playersCountContainer);
    content->addSubview(rosterSummaryView);
    // Credits, players and the roles one after the other, each box as wide as its icon and text.
    std::vector<ui::LayoutConstraintPtr> constraints;
    // Null for the first box, which is therefore pinned to the leading edge; the second is placed
    // 8 after the first. The raw pointer stays valid because the view's members own the boxes.
    ui::View* before = nullptr;
    for (const auto& [box, icon, label] : {std::tuple{creditsContainer, creditsIcon, creditsLabel},
                                           std::tuple{playersCountContainer, playersCountIcon, playersCountLabel}}) {
        // The width adds up to 8 + 24 + 4 + text + 8, so a text of up to 46 fits the minimum of 90
        // and a text of 60 widens the box to 104. The weak width of 90 gives way in that case, but
        // otherwise stops the box from taking room meant for the roles.
        constraints = layout::join({
            constraints,
            layout::edgesTo(*box, *content, {}, layout::edges::top | layout::edges::bottom),
            layout::atLeast(box->widthAnchor(), 90),
            // No wider than that when its icon and text fit: the roles take the rest.
            layout::widthOf(*box, 90, ui::LayoutPriority::defaultLow - 1),
            before ? layout::after(*box, *before, 8) : layout::edgesTo(*box, *content, {}, layout::edges::leading).front(),
            layout::edgesTo(*icon, *box, {0, 8, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::widthOf(*icon, 24),
            layout::heightOf(*icon, 24),
            layout::after(*label, *icon, 4),
            layout::edgesTo(*label, *box, {}, layout::edges::centerY),
            layout::atLeast(box->trailingAnchor(), label->trailingAnchor(), 8),
        });
        before = box.get();
    }
    // The strip is tied to the players box and to the trailing edge, so it absorbs whatever width
    // the two boxes leave, and shrinks when their texts grow.
    constraints = layout::join({
        constraints,
        layout::after(*rosterSummaryView, *playersCountContainer, 8),
        layout::edgesTo(*rosterSummaryView, *content, {}, layout::edges::top | layout::edges::bottom | layout::edges::trailing),
    });
    layout::activate({constraints});

    // The recogniser keeps its own copy of the relay and not a pointer to the view, so the view
    // owning the recogniser forms no ownership cycle. The copy has to reach the subscriptions that
    // configure makes on the member relay.
    auto tapsInto = [](const rx::PublishRelay<rx::Void>& taps) {
        return std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) { taps.accept(rx::Void{}); });
    };
    rulesGestureRecognizer = tapsInto(rulesTaps_);
    rosterSummaryView->addGestureRecognizer(rulesGestureRecognizer);
    rosterGestureRecognizer = tapsInto(rosterTaps_);
    playersCountContainer->addGestureRecognizer(rosterGestureRecognizer);
}

MarketsPlaySummaryView::~MarketsPlaySummaryView() = default;

// Writes every colour and text on each call, also those that did not change. A view that showed
// error colours therefore returns to normal as soon as it gets a model with the default ones.
void MarketsPlaySummaryView::configure(const MarketsPlaySummaryViewModel& model) {
    creditsContainer->setBackgroundColor(model.creditsContainerColor);
    // Template rendering makes the icon take the tint set below instead of its own colours. An
    // icon without an image is skipped.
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
    // The subscriptions outlive this call, while the model is just a reference that may be gone by
    // the time of a tap, so they capture a copy of its relay.
    auto relay = model.actionRelay;
    disposeBag.insert(
        rulesTaps_.asObservable().subscribe([relay](const rx::Void&) { relay.accept(MarketsPlayHubAction::openRosterRules); }));
    disposeBag.insert(
        rosterTaps_.asObservable().subscribe([relay](const rx::Void&) { relay.accept(MarketsPlayHubAction::openRoster); }));
}

namespace {

// A fixed constraint keeps its size in lower, so 23 players of a fixed 25 read "23/25". A range or
// no constraint shows the bare count "23", without its bounds.
std::string marketsSummaryPlayersText(const MarketsPlayRosterConstraint& constraint, std::int64_t count) {
    if (constraint.kind == MarketsPlayRosterConstraint::Kind::fixed)
        return std::to_string(count) + "/" + std::to_string(constraint.lower);
    return std::to_string(count);
}

// Over the upper bound of a range, or above a fixed size; a roster below its
// minimum is no error of the strip.
bool marketsSummaryPlayersError(const MarketsPlayRosterConstraint& constraint, std::int64_t count) {
    // The bounds themselves are allowed: with a range of 25 to 30, a count of 30 passes and 31 is
    // an error; with a fixed 25, 26 is the first error. The switch has no default, so a new kind
    // without a case falls through to no error.
    switch (constraint.kind) {
    case MarketsPlayRosterConstraint::Kind::range: return constraint.upper < count;
    case MarketsPlayRosterConstraint::Kind::fixed: return constraint.lower < count;
    case MarketsPlayRosterConstraint::Kind::none: return false;
    }
    return false;
}

// Judges the credits and the players separately, so one box can be in error while the other is
// not. It sets error colours but never restores normal ones, and so expects a model that still has
// its default colours.
void marketsSummaryLive(MarketsPlaySummaryViewModel& model, std::int64_t credits, std::int64_t creditsSpent,
                        const MarketsPlayRosterConstraint& constraint, std::int64_t playersInRoster) {
    // Spending exactly the available credits is allowed: 500 of 500 stays normal and 501 turns the
    // box to the error colours. Negative credits are an error even with nothing spent.
    if (credits < creditsSpent) {
        model.creditsContainerColor = assetColor("errorContainer");
        model.creditsIconColor = assetColor("error");
        model.creditsTextColor = assetColor("error");
    }
    // With 500 credits, 120 spent reads "120/500", and nothing spent reads just "500".
    model.creditsText =
        creditsSpent != 0 ? std::to_string(creditsSpent) + "/" + std::to_string(credits) : std::to_string(credits);
    model.playersCountText = marketsSummaryPlayersText(constraint, playersInRoster);
    if (marketsSummaryPlayersError(constraint, playersInRoster)) {
        model.playersCountContainerColor = assetColor("errorContainer");
        model.playersCountTextColor = assetColor("error");
        model.playersCountIconColor = assetColor("error");
    }
}

} // namespace

// Passing no live model makes the strip count from the options. The players box keeps its normal
// colours here whatever the roster's size, while the role slots can still show an error.
MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& options,
                                                         bool isVelandra, rx::PublishRelay<MarketsPlayHubAction> relay)
    : rosterSummaryViewModel(options, isVelandra, std::nullopt), actionRelay(std::move(relay)) {
    creditsText = std::to_string(credits);
    playersCountText = marketsSummaryPlayersText(options.playersConstraint, options.playersInRoster);
}

// The members already hold their defaults when the body runs, so the helper just has to overwrite
// what differs. No relay is taken: actionRelay is a newly made one, and a caller that wants the
// taps on its own relay must assign it before configure copies it.
MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& options,
                                                         bool isVelandra, std::int64_t creditsSpent, std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(options, isVelandra, MarketsPlaySummaryLiveModel{creditsSpent, playersInRoster, playersPerRole}) {
    marketsSummaryLive(*this, credits, creditsSpent, options.playersConstraint, playersInRoster);
}

// Credits spent are fixed at 0 and the live helper is not called, so neither box can turn to the
// error colours; the false passed to the strip does the same for the role counts.
MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                         std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(info, isVelandra, MarketsPlaySummaryLiveModel{0, playersInRoster, playersPerRole}, false) {
    creditsText = std::to_string(info.availableCredits);
    playersCountText = marketsSummaryPlayersText(info.playersConstraint, playersInRoster);
}

// Takes both the budget and the limits from the roster market record. creditsSpent and
// playersInRoster have the same type and stand side by side, so swapping them compiles and gives
// wrong totals.
MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                         std::int64_t creditsSpent, std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(info, isVelandra, MarketsPlaySummaryLiveModel{creditsSpent, playersInRoster, playersPerRole}, true) {
    marketsSummaryLive(*this, info.availableCredits, creditsSpent, info.playersConstraint, playersInRoster);
}

// ---- roster strip

MarketsPlayRosterSummaryView::MarketsPlayRosterSummaryView(ui::Rect frame) : ui::View(frame) {
    // One name per slot, in slot order; the array must have at least as many entries as slots,
    // since the loop indexes it by slot. The first slot's container becomes
    // "MarketsPlayRosterSummaryView.firstRoleContainer".
    const char* names[] = {"first", "second", "third", "fourth"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string prefix = std::string("MarketsPlayRosterSummaryView.") + names[i];
        auto& slot = slots[i];
        slot.container = marketsPlayNamed<ui::View>(prefix + "RoleContainer");
        slot.roundView = marketsPlayNamed<ui::View>(prefix + "RoleRoundView");
        slot.container->addSubview(slot.roundView);
        slot.roleLabel = marketsPlayNamed<LabelSmall>(prefix + "RoleLabel");
        // Added after the round view so that the letter is drawn on top of the badge and not
        // behind it.
        slot.container->addSubview(slot.roleLabel);
        slot.playersNumbersLabel = marketsPlayNamed<LabelSmall>(prefix + "RolePlayersNumbersLabel");
        slot.container->addSubview(slot.playersNumbersLabel);
    }
    // The slots side by side, each as wide as its texts: the role's circle
    // with its letter on top, the count under it; a hidden slot takes no room.
    constexpr double circle = 22;
    auto row = layout::row(8, {}, layout::Align::center);
    for (auto& slot : slots) {
        row->addArrangedSubview(slot.container);
        slot.roundView->layer().cornerRadius = circle / 2;
        // Each slot gets its height from its content: the circle of 22, a gap of 2 and the count
        // label, whose bottom the container's bottom follows. Because circle and count are
        // centred, the bound on their leading side also keeps their trailing side inside the
        // container.
        layout::activate({
            layout::edgesTo(*slot.roundView, *slot.container, {}, layout::edges::top),
            layout::edgesTo(*slot.roundView, *slot.container, {}, layout::edges::centerX),
            layout::sizeOf(*slot.roundView, circle, circle),
            layout::atLeast(slot.roundView->leadingAnchor(), slot.container->leadingAnchor()),
            layout::centersOn(*slot.roleLabel, *slot.roundView),
            layout::below(*slot.playersNumbersLabel, *slot.roundView, 2),
            layout::edgesTo(*slot.playersNumbersLabel, *slot.container, {}, layout::edges::centerX),
            layout::atLeast(slot.playersNumbersLabel->leadingAnchor(), slot.container->leadingAnchor()),
            layout::edgesTo(*slot.container, *slot.playersNumbersLabel, {}, layout::edges::bottom),
        });
        // As narrow as its circle and count allow.
        auto narrow = layout::widthOf(*slot.container, circle);
        // Lowered before activation, so the width of 22 acts as a pull and not as a demand; a
        // count such as "12/12" can still widen its slot.
        narrow->priority = ui::LayoutPriority::defaultLow;
        layout::activate({narrow});
    }
    auto content = layout::contentHolder(*this);
    content->addSubview(row);
    layout::activate({
        layout::edgesTo(*row, *content, {}, layout::edges::leading | layout::edges::centerY),
    });
    // Kept inside the strip, but a pass that gives the strip less room than its
    // slots (a cell measured before it has its width) lets the row run past the
    // end instead of squeezing the slots below their circles.
    auto inside = layout::atMost(row->trailingAnchor(), content->trailingAnchor());
    inside->priority = ui::LayoutPriority::required - 1;
    layout::activate({inside});
    // The row as wide as its slots, not the room left.
    auto hug = layout::widthOf(*row, 0);
    // The width of 0 is a pull that is never reached, as the circles hold the row open. It is
    // weaker than the slots' own pull towards 22, so it does not compete with them.
    hug->priority = ui::LayoutPriority::defaultLow - 50;
    layout::activate({hug});
}

MarketsPlayRosterSummaryView::~MarketsPlayRosterSummaryView() = default;

void MarketsPlayRosterSummaryView::configure(const MarketsPlayRosterSummaryViewModel& model) {
    // Must keep the order of the slots array, because the two are matched by index. Hidden slots
    // are written as well, so going from four roles to two leaves no old text or colour in the
    // last two.
    const MarketsPlayRosterSummaryViewModel::Slot* values[] = {&model.first, &model.second, &model.third, &model.fourth};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].container->setHidden(values[i]->isHidden);
        slots[i].roundView->setBackgroundColor(values[i]->color);
        slots[i].roleLabel->setText(values[i]->text);
        // The letter in the ink that reads on its role's colour.
        slots[i].roleLabel->textColor = readableInk(values[i]->color);
        slots[i].playersNumbersLabel->setText(values[i]->playersNumberText);
        slots[i].playersNumbersLabel->textColor = values[i]->playersNumberColor;
    }
}

namespace {

ui::Color marketsStripColor(const std::string& name, double alpha) {
    auto named = ui::Color::lookup(name);
    // An unknown colour name gives a clear colour, so the text drawn with it is invisible but
    // nothing fails.
    if (!named) return ui::Color::clear();
    // The light variant is used for both appearances, so the number keeps the same colour in dark
    // mode.
    const auto light = named->resolved(ui::UserInterfaceStyle::light);
    return ui::Color(light, light, name).withAlpha(alpha);
}

// One shown slot: text, colour and error from the constraint and the count.
bool marketsStripSlot(MarketsPlayRosterSummaryViewModel::Slot& slot, MarketsPlayerRole role,
                      const MarketsPlayRosterConstraint& constraint, std::int64_t count, bool showsErrors) {
    // Slots start hidden and this is where one becomes visible; a slot that is never passed here
    // stays hidden, which is how the third and fourth disappear for Velandra.
    slot.isHidden = false;
    slot.color = color(role);
    slot.text = abbreviation(role);
    slot.playersNumberText = marketsSummaryPlayersText(constraint, count);
    // With showsErrors false a count over its limit is neither coloured nor returned as an error,
    // though it still reads at full strength because it does not meet its rule.
    const bool error = showsErrors && marketsSummaryPlayersError(constraint, count);
    // A count that meets its rule reads at half strength.
    using K = MarketsPlayRosterConstraint::Kind;
    // For a range of 3 to 8, a count of 5 is met and drawn at half strength, 2 is drawn in full
    // "onSurface" and 9 in full "error". Without a constraint nothing counts as met, so the number
    // stays at full strength. A count cannot be both met and in error.
    const bool met = constraint.kind == K::range ? count >= constraint.lower && count <= constraint.upper
                                                 : constraint.kind == K::fixed && count == constraint.lower;
    slot.playersNumberColor = marketsStripColor(error ? "error" : "onSurface", met ? 0.5 : 1.0);
    return error;
}

// The counts are read by position: goalkeepers, defenders, midfielders and strikers for classic,
// goalkeepers and movement players for Velandra. A list in another order would be compared with
// the wrong limits without any failure.
void marketsStripFill(MarketsPlayRosterSummaryViewModel& model, const MarketsPlayRosterLimits& c,
                      const std::vector<std::int64_t>& counts, bool isVelandra, bool showsErrors) {
    // A missing entry counts as 0, so classic counts of {3, 8} show 3, 8, 0 and 0, and an empty
    // list shows zeros. Entries beyond the shown roles are ignored.
    auto count = [&counts](std::size_t index) { return index < counts.size() ? counts[index] : 0; };
    using R = MarketsPlayerRole;
    bool error = false;
    if (isVelandra) {
        // The |= evaluates its right side even when an error is already set. A short-circuiting ||
        // would skip the later calls and leave their slots hidden.
        error |= marketsStripSlot(model.first, R::Por, c.goalkepersConstraint, count(0), showsErrors);
        error |= marketsStripSlot(model.second, R::MOV, c.movementPlayersConstraint, count(1), showsErrors);
    } else {
        error |= marketsStripSlot(model.first, R::Portiere, c.goalkepersConstraint, count(0), showsErrors);
        error |= marketsStripSlot(model.second, R::Difensore, c.defendersConstraint, count(1), showsErrors);
        error |= marketsStripSlot(model.third, R::Centrocampista, c.midfieldersConstraint, count(2), showsErrors);
        error |= marketsStripSlot(model.fourth, R::Attaccante, c.strikersConstraint, count(3), showsErrors);
    }
    model.hasPlayersError = error;
}

} // namespace

// A given live model wins even when its list is empty: the roles then show 0 and do not fall back
// to the options' counts. Its credits and roster total are not used by the strip.
MarketsPlayRosterSummaryViewModel::MarketsPlayRosterSummaryViewModel(
    const MarketsPlayRosterOptions& o, bool isVelandra, const std::optional<MarketsPlaySummaryLiveModel>& liveModel) {
    marketsStripFill(*this, o, liveModel ? liveModel->playersPerRole : o.playersPerRole, isVelandra, true);
}

MarketsPlayRosterSummaryViewModel::MarketsPlayRosterSummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                                     const std::optional<MarketsPlaySummaryLiveModel>& liveModel,
                                                                     bool showsErrors) {
    // Without a live model nothing is counted yet.
    marketsStripFill(*this, info, liveModel ? liveModel->playersPerRole : std::vector<std::int64_t>{}, isVelandra, showsErrors);
}

} // namespace drovo
