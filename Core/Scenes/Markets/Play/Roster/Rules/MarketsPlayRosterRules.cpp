/*
 * Shows a team's roster against the market's rules, as a card of rows over the current screen. The
 * use case turns the roster info and the options into rows that already hold their texts and
 * colours; the view model runs it once, in its constructor, and publishes the result. The
 * controller binds those sections to its table, where a row's kind picks the cell class, and the
 * cells only copy values into their views. The table's content size then flows back into the
 * height constraint, so the card grows or shrinks with its rows. registerLayout supplies the views
 * that the controller's other methods reach through weak outlets.
 */
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesRoleCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesTeamCapCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesUnderCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleSmall.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// An index past the end counts as 0, so a list shorter than the roles is no error: with {3, 8},
// index 2 gives 0.
std::int64_t marketsRosterRulesAt(const std::vector<std::int64_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

// Two styles alternate so that the numbers stand out from the fainter words: 2 and 8 read "min 2
// max 8".
ui::AttributedString marketsRosterRulesRange(std::int64_t lower, std::int64_t upper) {
    const ui::Color text = assetColor("onSurface");
    ui::TextAttributes words, numbers;
    words.font = numbers.font = ui::Font::system(12, ui::FontWeight::medium);
    words.foregroundColor = text.withAlpha(0.7);
    numbers.foregroundColor = text;
    ui::AttributedString out("min ", words);
    out.append(ui::AttributedString(std::to_string(lower), numbers));
    out.append(ui::AttributedString(" max ", words));
    out.append(ui::AttributedString(std::to_string(upper), numbers));
    return out;
}

// Makes a row from a count and its constraint; the caller adds the role's text and the colours.
// Seven players under a fixed rule of 8 read "7/8". Under a range of 2 to 8 the count stays "7"
// and the bounds go to the rule's box. Another kind of constraint leaves the bare count. The two
// boxes are only ever switched to visible here, so without a range or an auction text they keep
// the model's default.
MarketsPlayRosterRulesCellType marketsRosterRulesRow(std::int64_t count, const MarketsPlayRosterConstraint& constraint,
                                                     std::optional<std::string> auction, bool separatorHidden) {
    auto cell = MarketsPlayRosterRulesCellType::of(MarketsPlayRosterRulesCellType::Kind::players);
    auto& row = cell.players;
    row.currentPlayers = std::to_string(count);
    using K = MarketsPlayRosterConstraint::Kind;
    if (constraint.kind == K::fixed) row.currentPlayers += "/" + std::to_string(constraint.lower);
    if (constraint.kind == K::range) {
        row.isRulesContainerHidden = false;
        row.rulesAttributedText = marketsRosterRulesRange(constraint.lower, constraint.upper);
    }
    if (auction) {
        row.isPlayersInAuctionContainerHidden = false;
        row.playersInAuction = *auction;
    }
    row.isSeparatorHidden = separatorHidden;
    return cell;
}

} // namespace

// The rules rows use just the six roles named here; another role gets a dash, so its label still
// has a text.
std::string roleDescription(MarketsPlayerRole role) {
    switch (role) {
    case MarketsPlayerRole::Portiere: return localizedString("markets.goalkeeper_role_description");
    case MarketsPlayerRole::Difensore: return localizedString("markets.defender_role_description");
    case MarketsPlayerRole::Centrocampista: return localizedString("markets.midfielder_role_description");
    case MarketsPlayerRole::Attaccante: return localizedString("markets.striker_role_description");
    case MarketsPlayerRole::Por: return localizedString("markets.velandra.goalkeeper_role_description");
    case MarketsPlayerRole::MOV: return localizedString("markets.velandra.movement_role_description");
    default: return "-";
    }
}

// The rows come in a fixed order: the total, one per role, then the under rule and the team cap if
// the options set them.
std::vector<MarketsPlayRosterRulesSection> MarketsPlayRosterRulesGetSectionsUseCase::execute(
    const MarketsPlayRosterInfo& info, const MarketsPlayRosterOptions& options, MarketsType marketType) const {
    std::vector<MarketsPlayRosterRulesCellType> rows;
    // The total compares the whole roster with its own constraint. It has no auction text, and it
    // keeps its separator because the role rows follow.
    auto total = marketsRosterRulesRow(static_cast<std::int64_t>(info.playersInRoster.size()), options.playersConstraint,
                                       std::nullopt, false);
    total.players.currentPlayersContainerColor = assetColor("surface3");
    total.players.currentPlayersTextColor = assetColor("onSurface");
    total.players.roleText = localizedString("markets_play.roster_rules.players.description");
    rows.push_back(std::move(total));

    using R = MarketsPlayerRole;
    // Without a league repository the four-role list applies.
    const bool velandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    // The order of this list is a contract with the info: entry i is shown with playersInRole[i]
    // and winningPlayersByRole[i]. Index 1 means movement players in one league type and defenders
    // in the other, so moving an entry would put another role's count beside its name. The
    // pointers refer into options, which lives through the call, and save copying the constraints.
    const std::vector<std::pair<R, const MarketsPlayRosterConstraint*>> roles =
        velandra
            ? std::vector<std::pair<R, const MarketsPlayRosterConstraint*>>{{R::Por, &options.goalkepersConstraint},
                                                                            {R::MOV, &options.movementPlayersConstraint}}
            : std::vector<std::pair<R, const MarketsPlayRosterConstraint*>>{{R::Portiere, &options.goalkepersConstraint},
                                                                            {R::Difensore, &options.defendersConstraint},
                                                                            {R::Centrocampista, &options.midfieldersConstraint},
                                                                            {R::Attaccante, &options.strikersConstraint}};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const auto [role, constraint] = roles[i];
        std::optional<std::string> auction;
        const auto winning = marketsRosterRulesAt(info.winningPlayersByRole, i);
        // The text appears only if the role has winning players and the market's kind has a key
        // for it. A kind without one must give an empty string, not a null pointer, because the
        // first character is read.
        if (const char* key = marketsKind(marketType).winningRosterRuleKey; winning != 0 && *key)
            auction = localizedString(key, {winning});
        // The last argument hides the separator on each role row but the last, where the line
        // closes the group: of four roles, rows 0 to 2 go without it and row 3 shows it.
        auto row =
            marketsRosterRulesRow(marketsRosterRulesAt(info.playersInRole, i), *constraint, auction, i + 1 != roles.size());
        const ui::Color roleColor = color(role);
        // The box's colour is set first because the choice of the text's shade reads it back.
        row.players.currentPlayersContainerColor = roleColor.withAlpha(0.2);
        // The role's colour, darkened in its hue where it would not read on its own pale box.
        row.players.currentPlayersTextColor = readableShade(roleColor, row.players.currentPlayersContainerColor);
        row.players.roleText = roleDescription(role);
        rows.push_back(std::move(row));
    }
    // A rule of no players (or of no age) asks nothing: "Almeno 0 giocatori under 0" is no rule.
    if (options.underOptions && options.underOptions->numberOfPlayers > 0 && options.underOptions->age > 0) {
        auto under = MarketsPlayRosterRulesCellType::of(MarketsPlayRosterRulesCellType::Kind::under);
        under.under.numberOfPlayers = std::to_string(info.numberOfUnderPlayers);
        // The colour marks a rule not yet met: where 3 players are asked for, a count of 2 takes
        // the error colour and a count of 3 the normal one.
        under.under.numberOfPlayersTextColor =
            assetColor(info.numberOfUnderPlayers < options.underOptions->numberOfPlayers ? "error" : "onSurface");
        under.under.description = localizedString("markets_play.roster_rules.under",
                                                  {options.underOptions->numberOfPlayers, options.underOptions->age});
        rows.push_back(std::move(under));
    }
    // A cap of zero or less means no cap and adds no row.
    if (options.teamCap > 0) {
        rows.push_back(MarketsPlayRosterRulesCellType::with<MarketsPlayRosterRulesCellType::Kind::teamCap,
                                                            &MarketsPlayRosterRulesCellType::teamCap>(
            MarketsPlayRosterRulesTeamCapCellViewModel{
                localizedString("markets_play.roster_rules.team_cap", {options.teamCap})}));
    }
    // All rows share one section, which is never empty because the total is added without a
    // condition.
    return {MarketsPlayRosterRulesSection{"Players", std::move(rows)}};
}

MarketsPlayRosterRulesViewModel::MarketsPlayRosterRulesViewModel(const MarketsPlayRosterRulesUseCases& useCases,
                                                                 const MarketsPlayRosterInfo& info,
                                                                 const MarketsPlayRosterOptions& options, MarketsType marketType)
    : analyticsIdentifier_(analyticsName(marketType, MarketsScreen::rosterRules)) {
    // The sections are worked out once, so the card is a snapshot: later changes to the roster
    // need a new view model. Without a use case there are no rows.
    if (useCases.getSectionsUseCase) sections_ = useCases.getSectionsUseCase->execute(info, options, marketType);
}

// Each subscriber gets the stored sections once, then completion. Delivery is on the main
// scheduler because the receiver is a table.
rx::Observable<std::vector<MarketsPlayRosterRulesSection>> MarketsPlayRosterRulesViewModel::dataSource() const {
    return rx::Observable<std::vector<MarketsPlayRosterRulesSection>>::just(sections_).observeOn(rx::MainScheduler::instance());
}

namespace {

using MarketsRosterRulesDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayRosterRulesSection>;

// A row's count: its centred text in a rounded box 56 by 36, both outlets of the row's cell.
void marketsRosterRulesCount(ui::View& content, const std::string& cell, const char* box, const char* text,
                             std::shared_ptr<ui::View>& container, std::shared_ptr<ui::Label>& label,
                             std::source_location where = std::source_location::current()) {
    // The label lives inside the box, so the box is made first; both go out through the caller's
    // references. The defaulted source location is taken at the call, so the constraints carry the
    // cell's position in the code rather than this helper's.
    container = marketsPlayOutlet<ui::View>(content, cell, box);
    container->layer().cornerRadius = 8;
    label = marketsPlayOutlet<LabelLarge>(*container, cell, text);
    label->textAlignment = ui::TextAlignment::center;
    layout::activate({
        layout::sizeOf(*container, 56, 36, where),
        layout::edgesTo(*label, *container, {}, layout::edges::sides | layout::edges::centerY, where),
    });
}

} // namespace

// The 36-point count box is centred with at least 10 points above it, which makes the row at least
// 56 high. Taller texts stretch it through the auction box, which must end 8 points or more above
// the bottom.
MarketsPlayRosterRulesRoleCell::MarketsPlayRosterRulesRoleCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayRosterRulesRoleCell";
    marketsRosterRulesCount(content, p, "currentPlayersContainer", "currentPlayersLabel", currentPlayersContainer,
                            currentPlayersLabel);
    roleLabel = marketsPlayOutlet<TitleSmall>(content, p, "roleLabel");
    playersInAuctionContainer = marketsPlayOutlet<ui::View>(content, p, "playersInAuctionContainer");
    playersInAuctionLabel = marketsPlayOutlet<LabelMedium>(*playersInAuctionContainer, p, "playersInAuctionLabel");
    rulesContainer = marketsPlayOutlet<ui::View>(content, p, "rulesContainer");
    rulesLabel = marketsPlayOutlet<LabelMedium>(*rulesContainer, p, "rulesLabel");
    separator = marketsPlayOutlet<ui::View>(content, p, "separator");
    separator->setBackgroundColor(assetColor("outline"));
    // The count's box, the role over the players in auction, the rule at the end; a hairline under the row.
    layout::pin(playersInAuctionLabel, *playersInAuctionContainer);
    layout::pin(rulesLabel, *rulesContainer, {2, 6, 2, 6});
    // The role and the auction text both stop 8 points before the rule's box, so a long text gives
    // way instead of running under it.
    layout::activate({
        layout::edgesTo(*currentPlayersContainer, content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atLeast(currentPlayersContainer->topAnchor(), content.topAnchor(), 10),
        layout::after(*roleLabel, *currentPlayersContainer, 8),
        layout::edgesTo(*roleLabel, content, {8, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*playersInAuctionContainer, *roleLabel, {}, layout::edges::leading),
        layout::below(*playersInAuctionContainer, *roleLabel, 2),
        layout::atMost(playersInAuctionContainer->bottomAnchor(), content.bottomAnchor(), -8),
        layout::atMost(playersInAuctionContainer->trailingAnchor(), rulesContainer->leadingAnchor(), -8),
        layout::atMost(roleLabel->trailingAnchor(), rulesContainer->leadingAnchor(), -8),
        layout::edgesTo(*rulesContainer, content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::edgesTo(*separator, content, {0, 16, 0, 16}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*separator, 1),
    });
}

// Each field is written on each call, hidden boxes included, because a reused cell still holds the
// texts, colours and flags of its former row.
void MarketsPlayRosterRulesRoleCell::configure(const MarketsPlayRosterRulesRoleCellViewModel& model) {
    currentPlayersContainer->setBackgroundColor(model.currentPlayersContainerColor);
    currentPlayersLabel->setText(model.currentPlayers);
    currentPlayersLabel->textColor = model.currentPlayersTextColor;
    roleLabel->setText(model.roleText);
    playersInAuctionContainer->setHidden(model.isPlayersInAuctionContainerHidden);
    playersInAuctionLabel->setText(model.playersInAuction);
    rulesContainer->setHidden(model.isRulesContainerHidden);
    rulesLabel->setAttributedText(model.rulesAttributedText);
    separator->setHidden(model.isSeparatorHidden);
}

// The count's box hangs from the top instead of being centred, so it stays beside the first lines
// when the description wraps. The row is as high as the taller side needs: 56 points for the box,
// or the text plus 16.
MarketsPlayRosterRulesUnderCell::MarketsPlayRosterRulesUnderCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayRosterRulesUnderCell";
    marketsRosterRulesCount(content, p, "numberOfPlayersContainer", "numberOfPlayersLabel", numberOfPlayersContainer,
                            numberOfPlayersLabel);
    descriptionLabel = marketsPlayOutlet<LabelMedium>(content, p, "descriptionLabel");
    descriptionLabel->numberOfLines = 0;
    // The count's box, the description after it in as many lines as it needs.
    layout::activate({
        layout::edgesTo(*numberOfPlayersContainer, content, {10, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atMost(numberOfPlayersContainer->bottomAnchor(), content.bottomAnchor(), -10),
        layout::after(*descriptionLabel, *numberOfPlayersContainer, 8),
        layout::edgesTo(*descriptionLabel, content, {8, 0, 0, 16}, layout::edges::top | layout::edges::trailing),
        layout::atMost(descriptionLabel->bottomAnchor(), content.bottomAnchor(), -8),
    });
}

void MarketsPlayRosterRulesUnderCell::configure(const MarketsPlayRosterRulesUnderCellViewModel& model) {
    numberOfPlayersLabel->setText(model.numberOfPlayers);
    // Set on each call, or a reused cell could keep the error colour of a row whose rule wasn't
    // met.
    numberOfPlayersLabel->textColor = model.numberOfPlayersTextColor;
    descriptionLabel->setText(model.description);
}

// The label is pinned on all four sides, so the text's height plus 24 points gives the row its
// height.
MarketsPlayRosterRulesTeamCapCell::MarketsPlayRosterRulesTeamCapCell() {
    descriptionLabel = marketsPlayOutlet<LabelMedium>(*contentView(), "MarketsPlayRosterRulesTeamCapCell", "descriptionLabel");
    descriptionLabel->numberOfLines = 0;
    layout::pin(descriptionLabel, *contentView(), {12, 16, 12, 16});
}

void MarketsPlayRosterRulesTeamCapCell::configure(const MarketsPlayRosterRulesTeamCapCellViewModel& model) {
    descriptionLabel->setText(model.description);
}

struct MarketsPlayRosterRulesController::State {
    // Made in the constructor and bound to the table in bindOutputs.
    std::shared_ptr<MarketsRosterRulesDataSource> dataSource;
    // The content height last passed to the constraint; 0 means none yet, as only positive heights
    // are stored.
    double lastHeight = 0;
};

MarketsPlayRosterRulesController::MarketsPlayRosterRulesController(std::shared_ptr<MarketsPlayRosterRulesViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsRosterRulesDataSource>(
        [](MarketsRosterRulesDataSource&, ui::TableView& table, ui::IndexPath path,
           const MarketsPlayRosterRulesCellType& row) -> std::shared_ptr<ui::TableViewCell> {
            // The kind says which of the row's models is filled, so each case must read the member
            // of its own kind.
            switch (row.kind) {
            case MarketsPlayRosterRulesCellType::Kind::players:
                return marketsPlayConfiguredRow<MarketsPlayRosterRulesRoleCell>(table, path, row.players);
            case MarketsPlayRosterRulesCellType::Kind::under:
                return marketsPlayConfiguredRow<MarketsPlayRosterRulesUnderCell>(table, path, row.under);
            // Leaves the switch for the return after it, so the lambda has a cell to return on
            // each path. Having no default case lets the compiler warn when a new kind isn't
            // handled.
            case MarketsPlayRosterRulesCellType::Kind::teamCap: break;
            }
            return marketsPlayConfiguredRow<MarketsPlayRosterRulesTeamCapCell>(table, path, row.teamCap);
        });
    // Presenting over the full screen keeps the screen behind in view, which the root's
    // translucent black then dims.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayRosterRulesController::~MarketsPlayRosterRulesController() = default;

// The name varies with the market type, so the view model holds it; the controller needs a view
// model that isn't null.
std::optional<std::string> MarketsPlayRosterRulesController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlayRosterRulesController::viewDidLoad() {
    // The row classes are registered before the base call, so the table already knows them if that
    // call leads to rows being asked for.
    if (auto table = tableView.lock())
        marketsPlayRegisterRows<MarketsPlayRosterRulesRoleCell, MarketsPlayRosterRulesUnderCell,
                                MarketsPlayRosterRulesTeamCapCell>(*table);
    BaseXIBController::viewDidLoad();
    if (auto button = closeButton.lock()) {
        // A raw pointer, because a shared one kept in the controller's own bag would form a cycle
        // and keep the controller alive. The bag ends the subscription along with the controller.
        auto* self = this;
        disposeBag.insert(ui::reactive::tap(button).subscribe([self](const rx::Void&) { self->dismissController(); }));
    }
}

void MarketsPlayRosterRulesController::bindOutputs() {
    auto table = tableView.lock();
    // Without a table there is nothing to bind or to measure, so the view model isn't asked for
    // its rows.
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), table, state_->dataSource));
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    auto* state = state_.get();
    // Setting the constraint can lead to a new layout and another report of the size, so an
    // unchanged height stops here: a first 312 sets the constraint and a second 312 does nothing.
    // Heights of zero are skipped too, or an empty table would collapse the card before its rows
    // arrive.
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height, state](const ui::Size& size) {
        if (size.height <= 0 || size.height == state->lastHeight) return;
        state->lastHeight = size.height;
        if (auto constraint = height.lock()) constraint->setConstant(size.height);
    }));
}

// Registers the view's builder under typeName, the same name the constructor gives the base class,
// which ties the two together. The builder makes a fresh set of views for the owner it is given.
void MarketsPlayRosterRulesController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayRosterRulesController>(
        typeName, [](MarketsPlayRosterRulesController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(ui::Color::black().withAlpha(0.4));
            auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
            table->accessibilityIdentifier = "MarketsPlayRosterRules.tableView";
            table->setBackgroundColor(assetColor("surface"));
            table->layer().cornerRadius = 16;
            layout::selfSizingRows(*table, 56);
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
            close->accessibilityIdentifier = "MarketsPlayRosterRules.closeButton";
            close->setImage(ui::Image::systemNamed("xmark"), ui::controlStateNormal);
            close->setTintColor(ui::Color::white());
            // A dark disc of its own: the dim alone leaves the white cross faint over a light screen.
            close->setBackgroundColor(ui::Color::black().withAlpha(0.5));
            // Half of the button's 44 points, which makes its background a circle.
            close->layer().cornerRadius = 22;
            root->addSubview(table);
            root->addSubview(close);
            // The card in the middle of the screen as high as its rows (within the screen), at most a
            // phone's card wide; the close button over its end.
            auto height = layout::heightOf(*table, 400);
            // Not a required constraint, so the limits at the screen's edges win over it: a card
            // with more rows than fit stops there and its table scrolls. The 400 is only a
            // starting height until the first content size comes in.
            height->priority = ui::LayoutPriority::defaultHigh;
            // Also gives way, here to the width limit of 520: a 390-point screen gives a card of
            // 358, while a 1024-point one would ask for 992 and gets 520.
            auto fullWidth = layout::widthAs(*table, *root, -32);
            fullWidth->priority = ui::LayoutPriority::defaultHigh;
            // The card's top stays at least 60 points below the safe area to leave room for the
            // close button: 44 for the button and 6 for the gap leave 10 above it.
            layout::activate({
                height,
                fullWidth,
                layout::atMost(table->widthAnchor(), 520),
                layout::centersOn(*table, *root),
                layout::atLeast(table->topAnchor(), root->safeAreaTopAnchor(), 60),
                layout::atMost(table->bottomAnchor(), root->safeAreaBottomAnchor(), -16),
                layout::below(*table, *close, 6),
                layout::edgesTo(*close, *table, {}, layout::edges::trailing),
                layout::sizeOf(*close, 44, 44),
            });
            // The owner holds these outlets weakly: the root keeps the table and the button alive
            // as its subviews, so they last as long as the returned view does.
            owner.tableView = table;
            owner.tableViewHeightConstraint = height;
            owner.closeButton = close;
            return root;
        });
}

} // namespace drovo
