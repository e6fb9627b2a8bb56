/*
 * Runs the two carts that buy free agents and release roster players, from the selection handed in
 * to the request sent. Each view model fills a map of amounts by player id, describes its rows,
 * summary and send call in a kind object, then binds that object to the outputs. The rows report
 * back through one shared action relay: a cell's remove button and the end of editing in its
 * amount field both become actions on it, and a preset chip sends the same value actions for the
 * whole selection. The kind must be complete and the starting amounts accepted before the binding
 * is made.
 */
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindAmountCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// A tap sends only with a repository and a cart not empty.
template <class Selection>
std::function<bool()> marketsRosterCanSend(std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
                                           rx::BehaviorRelay<Selection> selected) {
    // The relay is read when the closure is called, not when it is made, so a cart emptied after
    // the binding is seen as empty.
    return [repository, selected] { return repository && !selected.value().empty(); };
}

// The cart's players per role: P, D, C, A in a classic league; Por and the others in a Velandra league.
std::vector<std::int64_t> marketsPlayRosterCountPerRole(const std::vector<std::vector<MarketsPlayerRole>>& playersRoles,
                                                        bool isVelandra) {
    // The roles were already chosen for the league by kind.roles, so the callback hands them back
    // unchanged and ignores its flag.
    return marketsPlayCartPerRole(playersRoles, isVelandra,
                                  [](const std::vector<MarketsPlayerRole>& roles, bool) { return roles; });
}

} // namespace

// Loads the team's roster once on construction and again at each refreshRosterInfo event, and
// keeps the result in the shared roster_ that the derived carts pass to their binding. The cart
// and division are moved into the closure, so they must not be used after it in this body.
MarketsPlayRosterCartViewModel::MarketsPlayRosterCartViewModel(std::shared_ptr<const MarketsPlayRosterCartRepository> cart,
                                                               std::string division, std::int64_t team)
    : MarketsPlayKindCartModel(false),
      playerActionsRelay(std::make_shared<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>()),
      playersValue(MarketsPlayRosterCartValues{}),
      roster_(std::make_shared<MarketsRosterCartRoster>()) {
    outputs_->overlayFromStart = true;
    outputs_->feedbackOnMain = true;
    auto info = roster_->info;
    // startWith supplies the first load without anyone asking for a refresh. flatMapLatest drops a
    // load still running when a newer refresh arrives, so an older answer cannot overwrite a newer
    // one.
    refreshRosterInfo.asObservable()
        .startWith(rx::Void{})
        .flatMapLatest([source = std::move(cart), code = std::move(division), team](const rx::Void&) {
            // Without a repository the stream still emits, but an empty value, which the
            // subscriber below ignores.
            if (!source) return rx::Observable<std::optional<MarketsPlayRosterMarketInfo>>::just(std::nullopt);
            return source->getRosterInfo(code, team);
        })
        .subscribe([info](const std::optional<MarketsPlayRosterMarketInfo>& loaded) {
            // An empty answer leaves the last roster in place, so the summary does not lose its
            // numbers. The closure holds the info relay and not the view model, which avoids a
            // cycle through disposeBag_.
            if (loaded) info.accept(loaded);
        })
        .disposed(disposeBag_);
}
MarketsPlayRosterCartViewModel::~MarketsPlayRosterCartViewModel() = default;

// ---- purchase cart

MarketsPlayRosterPurchaseCartViewModel::MarketsPlayRosterPurchaseCartViewModel(
    std::shared_ptr<const MarketsLeagueRepository> league, rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection,
    std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
    std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeams, std::string division, std::int64_t team)
    : MarketsPlayRosterCartViewModel(repository, division, team), selectedPlayers(std::move(selection)) {
    using Selection = MarketsPlayRosterPurchaseSelection;
    // A null league is accepted: it counts as not Velandra, without shared players and without an
    // age limit.
    const bool isVelandra = league && league->leagueType() == LeagueType::velandra;
    const bool samePlayers = league && league->allowsSamePlayers();
    const auto underAge = league ? league->underLimit() : std::nullopt;
    MarketsPlayRosterCartValues initial;
    // Each selected player gets an entry, even when no amount is known. Where the league allows
    // the same players, the cost starts at the current quotation, say 12; elsewhere the entry is
    // empty and the field shows "-" until someone types.
    for (const auto& player : selectedPlayers.value())
        initial[player.id] = samePlayers ? std::optional<std::int64_t>(player.currentQuotation) : std::nullopt;
    // Accepted before the binding below, so that it starts from the amounts of this selection and
    // not from the empty map given by the base constructor.
    playersValue.accept(initial);

    using Player = MarketsPlayGenericFreeAgent;
    MarketsRosterCartKind<Player> kind;
    kind.id = [](const Player& p) { return p.id; };
    kind.name = [](const Player& p) { return p.playerName; };
    // The row captures the shared relay and plain values, never this, so a row kept by the table
    // does not keep the view model alive.
    kind.row = [relay = playerActionsRelay, isVelandra, underAge](const Player& p, std::optional<std::int64_t> cost) {
        return MarketsPlayRosterPurchaseCartCellViewModel(p, cost, isVelandra, relay, underAge);
    };
    kind.roles = [isVelandra](const Player& p) { return p.marketsRoles(isVelandra); };
    // Projects the roster as it would stand after the purchase: 22 players owned and 3 in the cart
    // give 25. The same projection is made per role, with 1 as the sign where the release cart
    // passes -1.
    kind.summary = [isVelandra](const MarketsPlayRosterMarketInfo& info, const Selection& selection,
                                const std::vector<std::vector<MarketsPlayerRole>>& roles, std::int64_t spent) {
        return MarketsPlaySummaryViewModel(
            info, isVelandra, spent, static_cast<std::int64_t>(info.playersInRoster.size() + selection.size()),
            marketsRosterElementwise(info.playersInRole, marketsPlayRosterCountPerRole(roles, isVelandra), 1));
    };
    kind.emptyText = "Il carrello è vuoto";
    // The closure uses the repository without testing it; the condition from marketsRosterCanSend,
    // passed to the binding below, is false when there is none.
    kind.send = [cart = repository, code = division, team](const Selection& selection, const MarketsPlayRosterCartValues& typed) {
        return cart->purchase(selection, typed, code, team);
    };
    // Comes last because the kind is handed over here: its functions, the empty text and the
    // starting amounts must already be set.
    marketsRosterBindCart(kind, outputs_, roster_, selectedPlayers, playersValue, playerActionsRelay, purchaseButtonTapped,
                          refreshRosterInfo, refreshTeams, disposeBag_, marketsRosterCanSend(repository, selectedPlayers));
}

MarketsPlayRosterPurchaseCartViewModel::~MarketsPlayRosterPurchaseCartViewModel() = default;

// ---- release cart presets

std::optional<MarketsPlayRosterReleaseCartPreset> marketsPlayRosterReleaseCartPreset(std::int64_t raw) {
    // The bound takes one as the highest preset. A preset added after it would be refused here and
    // would get no chip, since the loop that builds the chips stops at the first refused number.
    if (raw < 0 || raw > static_cast<std::int64_t>(MarketsPlayRosterReleaseCartPreset::one)) return std::nullopt;
    return static_cast<MarketsPlayRosterReleaseCartPreset>(raw);
}

std::string description(MarketsPlayRosterReleaseCartPreset preset) {
    using P = MarketsPlayRosterReleaseCartPreset;
    // There is no default case; a value outside the listed presets leaves the switch and gets an
    // empty text.
    switch (preset) {
    case P::fullPurchaseValue: return localizedString("markets.roster.release_cart_preset.full_purchase.description");
    case P::halfPurchaseValue: return localizedString("markets.roster.release_cart_preset.half_purchase.description");
    case P::fullXEVp: return localizedString("markets.roster.release_cart_preset.full_xevp.description");
    case P::halfXEVp: return localizedString("markets.roster.release_cart_preset.half_xevp.description");
    case P::zero: return localizedString("markets.roster.release_cart_preset.zero.description");
    case P::one: return localizedString("markets.roster.release_cart_preset.one.description");
    }
    return {};
}

// Works out the amount a preset gives one player. For a cost of 25, the full purchase preset gives
// 25 and the half one gives 12; the quotation presets do the same with the xevQuotations entry of
// the league type.
std::int64_t presetValue(MarketsPlayRosterReleaseCartPreset preset, const MarketsPlayReleasablePlayer& player,
                         LeagueType leagueType) {
    using P = MarketsPlayRosterReleaseCartPreset;
    const auto& xev = player.playerModel.xevQuotations;
    const auto found = xev.find(leagueType);
    // A player with no quotation for this league type counts as 0, so both quotation presets then
    // give 0 and not a missing amount.
    const std::int64_t quotation = found == xev.end() ? 0 : found->second;
    // Halves are cut towards zero, not rounded: 25 becomes 12.5 and then 12, and 1 becomes 0.
    auto half = [](std::int64_t value) { return static_cast<std::int64_t>(std::trunc(static_cast<double>(value) * 0.5)); };
    switch (preset) {
    case P::fullPurchaseValue: return player.cost;
    case P::halfPurchaseValue: return half(player.cost);
    case P::fullXEVp: return quotation;
    case P::halfXEVp: return half(quotation);
    case P::zero: return 0;
    case P::one: return 1;
    }
    return 0;
}

MarketsPlayRosterReleaseCartSetValueCell::MarketsPlayRosterReleaseCartSetValueCell()
    : ui::CollectionViewCell(ui::Rect{0, 0, 160, 36}) {
    accessibilityIdentifier = typeName;
    label = marketsPlayNamed<ui::Label>(std::string(typeName) + ".label", ui::Rect{12, 8, 136, 20});
    label->font = chipFont();
    label->textColor = assetColor("onSurface");
    contentView()->setFrame(bounds());
    contentView()->addSubview(label);
    // A chip, as the summary's boxes above it: a tinted rounded box, not bare text.
    contentView()->setBackgroundColor(assetColor("surface2"));
    // Half of the chip's height of 36, which makes the ends fully round; the two numbers have to
    // change together.
    contentView()->layer().cornerRadius = 18;
}

void MarketsPlayRosterReleaseCartSetValueCell::configure(const MarketsPlayRosterReleaseCartSetValueCellViewModel& model) {
    label->setText(model.description);
    // Takes the padding off again, so the label is exactly as wide as the rounded-up text: a text
    // measured at 90.3 gets a label of 91 between the two paddings.
    label->setFrame({chipPadding, 8, fittingSize(model.description).width - 2 * chipPadding, 20});
}

// The one source of a chip's width, shared by the cell, the flow layout's delegate and the
// controller's row count. If one of them measured differently, the height reserved for the chips
// would no longer match how they wrap.
ui::Size MarketsPlayRosterReleaseCartSetValueCell::fittingSize(const std::string& text) {
    // Rounding up keeps a fraction of a point from cutting off the end of the text.
    return {std::ceil(ui::GraphicsContext::measureText(text, chipFont()).width) + 2 * chipPadding, 36};
}

// Drawing and measuring both take the font from here; a different font on the label alone would
// make the measured widths wrong.
ui::Font MarketsPlayRosterReleaseCartSetValueCell::chipFont() { return ui::Font::system(15); }

// ---- release cart

MarketsRosterCartKind<MarketsPlayReleasablePlayer> marketsPlayRosterReleaseKind(MarketsPlayRosterPurchaseCartActionRelay actions,
                                                                                bool isVelandra,
                                                                                std::optional<std::int64_t> underAge) {
    using Player = MarketsPlayReleasablePlayer;
    // The kind is returned with send still unset, so a caller has to assign it before binding the
    // cart.
    MarketsRosterCartKind<Player> kind;
    kind.id = [](const Player& p) { return p.playerModel.id; };
    kind.name = [](const Player& p) { return p.playerModel.name; };
    kind.row = [actions, isVelandra, underAge](const Player& p, std::optional<std::int64_t> value) {
        return MarketsPlayRosterPurchaseCartCellViewModel(p.playerModel, value, isVelandra, actions, underAge);
    };
    // Here the role list is picked by league type, so the count per role in the summary works on
    // roles already in the league's own form.
    kind.roles = [isVelandra](const Player& p) {
        return isVelandra ? p.playerModel.velandraRolesAsMarketsRoles() : p.playerModel.classicRolesAsMarketsRoles();
    };
    // The last parameter, the sum of the amounts, is left unnamed because this summary does not
    // show any spending.
    kind.summary = [isVelandra](const MarketsPlayRosterMarketInfo& info, const std::unordered_set<Player>& selection,
                                const std::vector<std::vector<MarketsPlayerRole>>& roles, std::int64_t) {
        // Both sizes are made signed before the subtraction. A roster of 25 with 3 selected gives
        // 22, and a roster smaller than the selection, as with an info not yet filled, gives a
        // negative number where unsigned sizes would wrap to a huge one.
        return MarketsPlaySummaryViewModel(
            info, isVelandra,
            static_cast<std::int64_t>(info.playersInRoster.size()) - static_cast<std::int64_t>(selection.size()),
            marketsRosterElementwise(info.playersInRole, marketsPlayRosterCountPerRole(roles, isVelandra), -1));
    };
    kind.emptyText = "Nessun calciatore da svincolare";
    return kind;
}

MarketsPlayRosterReleaseCartViewModel::MarketsPlayRosterReleaseCartViewModel(
    std::shared_ptr<const MarketsPlayRosterCartRepository> repository, std::shared_ptr<const MarketsLeagueRepository> league,
    rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection,
    std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase, std::string division, std::int64_t team)
    : MarketsPlayRosterCartViewModel(repository, division, team), selectedPlayers(std::move(selection)) {
    using A = MarketsPlayRosterPurchaseCartActions;
    using Selection = MarketsPlayRosterReleaseSelection;
    // With a null league the cart behaves as a classic one without shared players, which also
    // means that the presets are offered.
    const auto leagueType = league ? league->leagueType() : LeagueType::classic;
    const bool isVelandra = leagueType == LeagueType::velandra;
    const bool samePlayers = league && league->allowsSamePlayers();
    const auto underAge = league ? league->underLimit() : std::nullopt;
    MarketsPlayRosterCartValues initial;
    for (const auto& player : selectedPlayers.value()) {
        std::optional<std::int64_t> start;
        // Only a league with shared players starts from a quotation. If the player has none for
        // this league type, the amount stays missing and shows as "-", unlike a quotation preset,
        // which would give 0.
        if (samePlayers) {
            const auto& quotations = player.playerModel.currentQuotations;
            if (auto found = quotations.find(leagueType); found != quotations.end()) start = found->second;
        }
        initial[player.playerModel.id] = start;
    }
    playersValue.accept(initial);
    // Chips are added in the order of the raw preset numbers from 0, so a chip's position is also
    // its preset's number. The tap handler below relies on this, so the list must not be sorted or
    // filtered. Leagues with shared players get no chips.
    if (!samePlayers)
        for (std::int64_t raw = 0; auto preset = marketsPlayRosterReleaseCartPreset(raw); ++raw)
            presets_.push_back({description(*preset)});

    // Not const, because the send function is added on the next line, before the binding takes the
    // kind.
    auto kind = marketsPlayRosterReleaseKind(playerActionsRelay, isVelandra, underAge);
    kind.send = [cart = repository, code = division, team](const Selection& selection, const MarketsPlayRosterCartValues& typed) {
        return cart->release(selection, typed, code, team);
    };
    marketsRosterBindCart(kind, outputs_, roster_, selectedPlayers, playersValue, playerActionsRelay, releaseButtonTapped,
                          refreshRosterInfo, refreshTeamsUseCase, disposeBag_, marketsRosterCanSend(repository, selectedPlayers));

    // A preset is one value action per selected player.
    auto relay = playerActionsRelay;
    // The relays are copied so that the subscription below need not capture this, which would tie
    // the view model to its own disposeBag_.
    auto selected = selectedPlayers;
    const bool hasPresets = !presets_.empty();
    presetTapped.asObservable()
        .subscribe([selected, relay, type = leagueType, hasPresets](const std::int64_t& index) {
            // The position is turned back into a preset here; one out of range, or any tap in a
            // league without presets, changes nothing.
            const auto preset = marketsPlayRosterReleaseCartPreset(index);
            if (!hasPresets || !preset) return;
            // The selection is read at the time of the tap, so players already removed get no
            // value. With the half purchase preset, players bought at 25 and 10 produce two
            // changeValue actions, 12 and 5, which replace typed amounts the same way an edit in
            // the row does.
            for (const auto& player : selected.value())
                relay->accept(A::changeValue(player.playerModel.id, presetValue(*preset, player, type)));
        })
        .disposed(disposeBag_);
}

MarketsPlayRosterReleaseCartViewModel::~MarketsPlayRosterReleaseCartViewModel() = default;

// ---- screens

template class MarketsPlayKindCartControllerOf<MarketsPlayRosterPurchaseCartViewModel, MarketsPlayRosterPurchaseCartCell>;
// Both screens use the same cell class, so a change to the cell shows in the purchase cart and in
// the release cart.
template class MarketsPlayKindCartControllerOf<MarketsPlayRosterReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell>;

namespace {

// Holds what the two carts' screens have in common; only the four texts passed in differ.
MarketsPlayKindCartScreen marketsRosterCartScreen(const char* typeName, std::string screenName, std::string button,
                                                  std::string title) {
    // The fields are filled by position, so the bare true, false and 8 depend on the order of the
    // members in MarketsPlayKindCartScreen. Reordering members of the same type there would change
    // these screens without a compile error.
    return {typeName,
            std::move(screenName),
            "confirmButton",
            std::move(button),
            std::move(title),
            {12, 0, 80, 0},
            true,
            false,
            8,
            true,
            ui::EdgeInsets{0, 0, 80, 0}};
}

} // namespace

// The model is copied into the base and not moved, because the same call also reads
// purchaseButtonTapped from it and the order in which arguments are evaluated is not fixed.
MarketsPlayRosterPurchaseCartController::MarketsPlayRosterPurchaseCartController(
    std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> model)
    : MarketsPlayKindCartControllerOf(marketsRosterCartScreen(typeName, analyticsName<MarketsType::admin, MarketsScreen::cart>(),
                                                              "Acquista", "Acquista calciatori"),
                                      model, model->purchaseButtonTapped) {}

namespace markets_play_roster_carts {
using Chip = MarketsPlayRosterReleaseCartSetValueCellViewModel;
using ChipsSource = ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, Chip>>;
} // namespace markets_play_roster_carts

// The presets, one chip each; a tap hands the chip's position on.
struct MarketsPlayRosterReleaseCartController::Chips : markets_play_roster_carts::ChipsSource,
                                                       ui::CollectionViewDelegate,
                                                       ui::CollectionViewDelegateFlowLayout {
    using Source = markets_play_roster_carts::ChipsSource;
    using Chip = markets_play_roster_carts::Chip;
    // Carries a chip's position, which equals the raw number of its preset; bindInputs connects it
    // to the view model's presetTapped.
    rx::PublishRelay<std::int64_t> tapped;
    Chips()
        : Source([](Source&, ui::CollectionView& collection, ui::IndexPath path, const Chip& chip) {
              return marketsPlayConfiguredRow<MarketsPlayRosterReleaseCartSetValueCell>(collection, path, chip);
          }) {
        // Section 0 exists from the start, though empty, so a layout pass made before the presets
        // are applied can count its items and find none.
        setSections({{0, {}}});
    }
    // A chip sets the values once and keeps no selection: drawn as selected
    // it would claim a value the rows may no longer hold.
    void didSelectItem(ui::CollectionView& collection, ui::IndexPath path) override {
        collection.deselectItem(path, false);
        tapped.accept(path.item);
    }
    // Each chip as wide as its whole text.
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::IndexPath path) override {
        const auto chip = model(path);
        if (!chip) return std::nullopt;
        return MarketsPlayRosterReleaseCartSetValueCell::fittingSize(chip->description);
    }
};

MarketsPlayRosterReleaseCartController::MarketsPlayRosterReleaseCartController(
    std::shared_ptr<MarketsPlayRosterReleaseCartViewModel> model)
    : MarketsPlayKindCartControllerOf(
          marketsRosterCartScreen(typeName, analyticsName<MarketsType::admin, MarketsScreen::trash>(), "Svincola", "Svincola"),
          model, model->releaseButtonTapped),
      chips_(std::make_shared<Chips>()) {}

MarketsPlayRosterReleaseCartController::~MarketsPlayRosterReleaseCartController() = default;

// Puts the chips' row between the summary and the table that the base class builds, by replacing
// the constraint that held the table's top.
void MarketsPlayRosterReleaseCartController::loadView() {
    // Has to run first: the root view, summaryView, tableView and tableTop_ used below come from
    // it.
    MarketsPlayKindCartController::loadView();
    const std::string p = std::string(typeName) + ".";
    collectionViewContainer = marketsPlayNamed<ui::View>(p + "collectionViewContainer");
    // The chips wrap into rows, so each shows whole.
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::vertical;
    layout->itemSize = {160, 36};
    layout->minimumInteritemSpacing = 8;
    layout->minimumLineSpacing = 8;
    // The side insets of 16 and the spacings of 8 are repeated as plain numbers in
    // viewDidLayoutSubviews; a change here must be made there too.
    layout->sectionInset = {0, 16, 0, 16};
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    // The container grows to the height of all rows of chips, so there is nothing to scroll inside
    // it.
    collectionView->isScrollEnabled = false;
    collectionView->accessibilityIdentifier = p + "collectionView";
    collectionViewContainer->addSubview(collectionView);
    auto root = view();
    root->addSubview(collectionViewContainer);
    // The presets' row between the summary and the list.
    layout::pin(collectionView, *collectionViewContainer, {8, 0, 8, 0});
    layout::pinToSafeArea(collectionViewContainer, *root, {}, layout::edges::sides);
    // The old constraint is switched off before the member is overwritten; left active, it would
    // hold the table's top in a second place and conflict with the new one.
    tableTop_->setActive(false);
    tableTop_ = layout::below(*tableView, *collectionViewContainer);
    // Room for one row of chips, 36 plus 8 above and 8 below. It is a starting value, corrected
    // once the width is known.
    presetsHeight_ = layout::heightOf(*collectionViewContainer, 52);
    layout::activate({
        layout::below(*collectionViewContainer, *summaryView, 8),
        presetsHeight_,
        tableTop_,
    });
}

// Repeats the flow layout's wrapping to find how tall the chips' row must be. With a container 375
// wide, 343 remain; chips of 150, 150 and 120 fill 308 in the first row, the third would need 436
// and wraps, and two rows give a height of 96.
void MarketsPlayRosterReleaseCartController::viewDidLayoutSubviews() {
    MarketsPlayKindCartController::viewDidLayoutSubviews();
    // A layout pass may come before loadView has created the chips' views and the height
    // constraint; there is nothing to size then.
    if (!collectionView || !presetsHeight_) return;
    // The chips packed into rows across the width, as the flow layout places them.
    const double width = collectionViewContainer->bounds().width() - 32;
    // Before the container has a real width the result would be one chip per row, so the height is
    // left alone until a later pass.
    if (width <= 0) return;
    int rows = 0;
    double used = 0;
    for (int item = 0; item < chips_->numberOfItems(*collectionView, 0); ++item) {
        const auto chip = chips_->model({0, item});
        const double chipWidth = chip ? MarketsPlayRosterReleaseCartSetValueCell::fittingSize(chip->description).width : 0;
        // The first chip opens a row whatever its width, so a chip wider than the screen takes one
        // row of its own and no empty row is counted before it.
        if (rows == 0 || used + 8 + chipWidth > width) {
            ++rows;
            used = chipWidth;
        } else {
            used += 8 + chipWidth;
        }
    }
    // Rows of 36 with gaps of 8 between them, plus 8 above and 8 below: three rows give 108 + 16 +
    // 16 = 140. With no chips it keeps the initial 52.
    const double height = rows > 0 ? rows * 36 + (rows - 1) * 8 + 16 : 52;
    // Written only when it differs, since a changed constraint causes another layout pass, which
    // comes back to this method; the comparison lets that cycle end.
    if (presetsHeight_->constant() != height) presetsHeight_->setConstant(height);
}

void MarketsPlayRosterReleaseCartController::bindOutputs() {
    // The class must be registered before the presets are applied, because the data source asks
    // for cells by this name.
    collectionView->registerClass<MarketsPlayRosterReleaseCartSetValueCell>(MarketsPlayRosterReleaseCartSetValueCell::typeName);
    collectionView->setDataSource(chips_);
    collectionView->setDelegate(chips_);
    chips_->apply(*collectionView, {{0, viewModel->presetsDatasource()}});
    collectionViewContainer->setHidden(!viewModel->showPresets());
    // The 80 at the bottom lets the last row scroll clear of the confirm button that lies over the
    // list.
    tableView->contentInset = {4, 0, 80, 0};
    MarketsPlayKindCartControllerOf::bindOutputs();
}

void MarketsPlayRosterReleaseCartController::bindInputs() {
    MarketsPlayKindCartControllerOf::bindInputs();
    // Chips knows nothing of the view model; this is the link that takes a tap to the preset
    // handler.
    chips_->tapped.asObservable().bind(viewModel->presetTapped).disposed(disposeBag);
}

MarketsPlayRosterPurchaseCartActions MarketsPlayRosterPurchaseCartActions::removePlayer(std::int64_t id) {
    return {Kind::removePlayer, id, std::nullopt};
}

// An empty value means that the amount was cleared; the player stays in the cart, and only
// removePlayer takes it out.
MarketsPlayRosterPurchaseCartActions MarketsPlayRosterPurchaseCartActions::changeValue(std::int64_t playerId,
                                                                                       std::optional<std::int64_t> value) {
    return {Kind::changeValue, playerId, value};
}

// A free agent and a roster player give the same row; only the name's field differs.
template <class Player>
MarketsPlayRosterPurchaseCartCellViewModel::MarketsPlayRosterPurchaseCartCellViewModel(
    const Player& player, const std::string& name, std::optional<std::int64_t> value, bool isVelandra,
    MarketsPlayRosterPurchaseCartActionRelay action, std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(name),
      teamName(player.teamName),
      playerValue(value),
      playerId(player.id),
      playerCellAction(std::move(action)),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, player.age)) {}

MarketsPlayRosterPurchaseCartCellViewModel::MarketsPlayRosterPurchaseCartCellViewModel(
    const MarketsPlayGenericFreeAgent& player, std::optional<std::int64_t> value, bool isVelandra,
    MarketsPlayRosterPurchaseCartActionRelay action, std::optional<std::int64_t> underAgeLimit)
    : MarketsPlayRosterPurchaseCartCellViewModel(player, player.playerName, value, isVelandra, std::move(action), underAgeLimit) {
}

MarketsPlayRosterPurchaseCartCellViewModel::MarketsPlayRosterPurchaseCartCellViewModel(
    const MarketsPlayer& player, std::optional<std::int64_t> value, bool isVelandra,
    MarketsPlayRosterPurchaseCartActionRelay action, std::optional<std::int64_t> underAgeLimit)
    : MarketsPlayRosterPurchaseCartCellViewModel(player, player.name, value, isVelandra, std::move(action), underAgeLimit) {}

MarketsPlayRosterPurchaseCartCell::MarketsPlayRosterPurchaseCartCell() : MarketsPlayRosterPurchaseCartCell(typeName) {}

// The owner's name serves only to name the outlets; the base cell is given this class's own
// typeName whichever owner is passed.
MarketsPlayRosterPurchaseCartCell::MarketsPlayRosterPurchaseCartCell(const char* owner)
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, owner, "playerView");
    playerName = marketsPlayOutlet<TitleMedium>(content, owner, "playerName");
    teamName = marketsPlayOutlet<LabelMedium>(content, owner, "teamName");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, owner, "underView", {0, 0, 36, 20});
    playerValueTextField = marketsPlayOutlet<ui::TextField>(content, owner, "playerValueTextField", {0, 0, 64, 40});
    playerValueTextField->keyboardType = ui::KeyboardType::numberPad;
    playerValueTextField->textAlignment = ui::TextAlignment::center;
    // A box of its own, so the "-" of a missing amount reads as a field to type into.
    playerValueTextField->setBackgroundColor(assetColor("surface2"));
    playerValueTextField->layer().cornerRadius = 8;
    playerValueTextField->layer().borderWidth = 1;
    playerValueTextField->layer().borderColor = assetColor("outline");
    tappableButton = marketsPlayOutlet<ui::Button>(content, owner, "tappableButton", {0, 0, 40, 40});
    tappableButton->setImage(ui::Image::systemNamed("xmark"));
    markets_layout::placeRow(content, {.badge = playerView,
                                       .badgeSide = 56,
                                       .texts = {playerName, teamName},
                                       .trailing = {playerValueTextField, tappableButton},
                                       .besideLastText = underView,
                                       .cardInsets = {4, 8, 4, 8},
                                       .spacing = markets_layout::cardRowSpacing});
    // The delegate lives with the cell; neither holds the other strongly.
    amountDelegate_ =
        std::make_shared<MarketsPlayRosterAmountFieldDelegate>([this](std::optional<std::int64_t> value) { endEditing(value); });
    playerValueTextField->delegate = amountDelegate_;
    // A raw pointer, because the closure goes to the field's own toolbar; a shared pointer there
    // could keep the field alive through itself.
    ui::TextField* field = playerValueTextField.get();
    addDoneToolbar(*playerValueTextField, localizedString("done"), [field] { field->endEditing(true); });
}

MarketsPlayRosterPurchaseCartCell::~MarketsPlayRosterPurchaseCartCell() = default;

// Cuts the cell off from its old player: the remove tap is disposed with the bag, and with
// viewModel empty an end of editing that arrives late sends no amount.
void MarketsPlayRosterPurchaseCartCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag_ = rx::DisposeBag();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
    viewModel.reset();
}

void MarketsPlayRosterPurchaseCartCell::configure(const MarketsPlayRosterPurchaseCartCellViewModel& model) {
    // Kept because endEditing needs the player id and the relay long after this call.
    viewModel = model;
    playerView->configure(model.playerViewModel);
    playerName->setText(model.playerName);
    teamName->setText(model.teamName);
    playerValueTextField->setText(MarketsPlayRosterAmountField::text(model.playerValue));
    // One remove binding per shown row, even when configured twice.
    disposeBag_ = rx::DisposeBag();
    if (auto relay = model.playerCellAction) {
        const auto id = model.playerId;
        // The closure holds copies of the relay and the id, so it does not depend on the cell or
        // on a later change of viewModel.
        disposeBag_.insert(ui::reactive::tap(tappableButton).subscribe([relay, id](const rx::Void&) {
            relay->accept(MarketsPlayRosterPurchaseCartActions::removePlayer(id));
        }));
    }
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

// Closing the keyboard this way also ends the edit, so the amount in the field is reported through
// the delegate.
void MarketsPlayRosterPurchaseCartCell::dismissTextField() { playerValueTextField->endEditing(true); }

// Receives the amount from the field's delegate and sends it on as a changeValue action for the
// player now shown. A cell not configured, or one without a relay, sends nothing.
void MarketsPlayRosterPurchaseCartCell::endEditing(std::optional<std::int64_t> value) {
    if (!viewModel || !viewModel->playerCellAction) return;
    viewModel->playerCellAction->accept(MarketsPlayRosterPurchaseCartActions::changeValue(viewModel->playerId, value));
}

namespace {

// The largest amount that can be typed, itself included: 999 passes and 1000 does not.
constexpr std::int64_t maximumAmount = 999;

// The digits as a number: 0 for none; none when they do not fit 64 bits, so
// a long paste counts as too large rather than as 0.
std::optional<std::int64_t> digitsValue(const std::string& text) {
    // Everything but digits is dropped first, so typing 5 after the "-" of a missing amount gives
    // "-5" and is read as 5.
    const auto digits = digitsOnly(text);
    if (digits.empty()) return 0;
    return parseDecimalInteger(digits, false);
}

} // namespace

// A missing amount is written "-" to keep it apart from a real 0.
std::string MarketsPlayRosterAmountField::text(std::optional<std::int64_t> amount) {
    return amount ? std::to_string(*amount) : std::string("-");
}

// Returns the whole text the field should show after an edit, not just the inserted part; an empty
// result means no amount. Insertions and deletions follow different rules, and an empty
// replacement is what marks a deletion.
std::optional<std::string> MarketsPlayRosterAmountField::textAfterChange(const std::optional<std::string>& current,
                                                                         std::size_t location, std::size_t length,
                                                                         const std::string& replacement) {
    const std::string before = current.value_or("");
    if (!replacement.empty()) {
        std::string changed = before;
        // std::string::replace throws when the position is past the end, so the position is
        // limited first; the length is then limited against it, which keeps the unsigned
        // subtraction from wrapping.
        location = std::min(location, changed.size());
        length = std::min(length, changed.size() - location);
        changed.replace(location, length, replacement);
        // Going through a number also removes leading zeros: "0" followed by 7 becomes "07" and
        // then "7".
        if (auto number = digitsValue(changed); number && *number <= maximumAmount) return std::to_string(*number);
        // When the whole would be too large, the entry starts again from what was just typed:
        // "123" followed by 4 would be 1234, so the field shows "4". A pasted 5000 fails both
        // tests and leaves the text as it was.
        if (auto typed = digitsValue(replacement); typed && *typed <= maximumAmount) return std::to_string(*typed);
        return current;
    }
    if (before.empty()) return std::nullopt;
    auto digits = digitsOnly(before);
    // A deletion takes off the last digit wherever the cursor stands, as the range is not used
    // here: "123" becomes "12".
    if (!digits.empty()) digits.pop_back();
    // Deleting the only digit leaves no text, not "0", so the amount becomes missing again.
    if (digits.empty()) return std::nullopt;
    const auto number = parseDecimalInteger(digits, false).value_or(0);
    if (number <= maximumAmount) return std::to_string(number);
    return current;
}

// No text gives no amount, while "0" gives a real 0; the two reach the cart as different values.
std::optional<std::int64_t> MarketsPlayRosterAmountField::value(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return parseDecimalInteger(*text);
}

bool MarketsPlayRosterAmountFieldDelegate::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                                  const std::string& replacement) {
    // optionalText is used so that a field without text stays distinct from one holding an empty
    // string.
    field.setText(MarketsPlayRosterAmountField::textAfterChange(field.optionalText(), range.location, range.length, replacement));
    // The new text has already been set above; returning true would let the field apply the same
    // edit a second time.
    return false;
}

// The amount leaves the field when editing ends and not at each key, so half-typed numbers do not
// reach the cart.
void MarketsPlayRosterAmountFieldDelegate::textFieldDidEndEditing(ui::TextField& field) {
    if (onEndEditing_) onEndEditing_(MarketsPlayRosterAmountField::value(field.optionalText()));
}

} // namespace drovo
