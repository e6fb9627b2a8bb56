/*
 * Builds and runs the roster rules overlay: three kinds of table cell, and the controller that
 * shows them as a card over a dimmed screen. registerLayout hands the registry a builder that
 * makes the views and fills the controller's weak outlets. viewDidLoad then registers the cell
 * classes and wires the close control, and bindOutputs feeds the view model's sections to the
 * table through the data source held in State. Each row's kind picks the cell that is dequeued and
 * configured. The table reports its content size back, and that drives the card's height
 * constraint.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesController.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleSmall.hpp"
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

using MarketsRosterRulesDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayRosterRulesSection>;

} // namespace

// Creates the views once per cell, and configure later changes only their content. Each label sits
// inside its container, so hiding a container takes its label with it.
MarketsPlayRosterRulesRoleCell::MarketsPlayRosterRulesRoleCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayRosterRulesRoleCell";
    currentPlayersContainer = marketsPlayOutlet<ui::View>(content, p, "currentPlayersContainer");
    currentPlayersContainer->layer().cornerRadius = 8;
    currentPlayersLabel = marketsPlayOutlet<LabelLarge>(*currentPlayersContainer, p, "currentPlayersLabel");
    currentPlayersLabel->textAlignment = ui::TextAlignment::center;
    roleLabel = marketsPlayOutlet<TitleSmall>(content, p, "roleLabel");
    playersInAuctionContainer = marketsPlayOutlet<ui::View>(content, p, "playersInAuctionContainer");
    playersInAuctionLabel = marketsPlayOutlet<LabelMedium>(*playersInAuctionContainer, p, "playersInAuctionLabel");
    rulesContainer = marketsPlayOutlet<ui::View>(content, p, "rulesContainer");
    rulesLabel = marketsPlayOutlet<LabelMedium>(*rulesContainer, p, "rulesLabel");
    separator = marketsPlayOutlet<ui::View>(content, p, "separator");
    separator->setBackgroundColor(assetColor("outline"));
    // The count's box, the role over the players in auction, the rule at the end; a hairline under the row.
    markets_layout::pin(playersInAuctionLabel, *playersInAuctionContainer);
    // Insets run top, leading, bottom, trailing: 2 above and below the rule's text, 6 at its
    // sides.
    markets_layout::pin(rulesLabel, *rulesContainer, {2, 6, 2, 6});
    // The count's box is centred and keeps at least 10 above it, hence also 10 below, so a row is
    // never lower than 10 + 36 + 10 = 56. The role text starts at 16 + 56 + 8 = 80 from the
    // leading edge. Both the role and the players in auction stop 8 short of the rule, so a long
    // name cannot run under it. The auction container's bottom limit lets the two stacked texts
    // push the row higher.
    layout::activate({
        layout::edgesTo(*currentPlayersContainer, content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::sizeOf(*currentPlayersContainer, 56, 36),
        currentPlayersContainer->topAnchor().constraint(content.topAnchor(), 10, ui::LayoutRelation::greaterThanOrEqual),
        layout::edgesTo(*currentPlayersLabel, *currentPlayersContainer, {}, layout::edges::sides | layout::edges::centerY),
        roleLabel->leadingAnchor().constraintEqualTo(currentPlayersContainer->trailingAnchor(), 8),
        roleLabel->topAnchor().constraintEqualTo(content.topAnchor(), 8),
        playersInAuctionContainer->leadingAnchor().constraintEqualTo(roleLabel->leadingAnchor()),
        playersInAuctionContainer->topAnchor().constraintEqualTo(roleLabel->bottomAnchor(), 2),
        playersInAuctionContainer->bottomAnchor().constraint(content.bottomAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        playersInAuctionContainer->trailingAnchor().constraint(rulesContainer->leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        roleLabel->trailingAnchor().constraint(rulesContainer->leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        layout::edgesTo(*rulesContainer, content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::edgesTo(*separator, content, {0, 16, 0, 16}, layout::edges::sides | layout::edges::bottom),
        separator->heightAnchor().constraintEqualToConstant(1),
    });
}

// Writes every output on each call, the hidden flags in both directions, because a dequeued cell
// may still carry the values of the row it showed before. A new field in the model needs its line
// here for the same reason.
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

// The box hangs from the top rather than the centre, so it stays beside the first lines when the
// description wraps. The row is at least 10 + 36 + 10 = 56 high and grows once the description is
// taller than 40, as that has 8 above and below.
MarketsPlayRosterRulesUnderCell::MarketsPlayRosterRulesUnderCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayRosterRulesUnderCell";
    numberOfPlayersContainer = marketsPlayOutlet<ui::View>(content, p, "numberOfPlayersContainer");
    numberOfPlayersContainer->layer().cornerRadius = 8;
    numberOfPlayersLabel = marketsPlayOutlet<LabelLarge>(*numberOfPlayersContainer, p, "numberOfPlayersLabel");
    numberOfPlayersLabel->textAlignment = ui::TextAlignment::center;
    descriptionLabel = marketsPlayOutlet<LabelMedium>(content, p, "descriptionLabel");
    descriptionLabel->numberOfLines = 0;
    // The count's box, the description after it in as many lines as it needs.
    layout::activate({
        layout::edgesTo(*numberOfPlayersContainer, content, {10, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*numberOfPlayersContainer, 56, 36),
        numberOfPlayersContainer->bottomAnchor().constraint(content.bottomAnchor(), -10, ui::LayoutRelation::lessThanOrEqual),
        layout::edgesTo(*numberOfPlayersLabel, *numberOfPlayersContainer, {}, layout::edges::sides | layout::edges::centerY),
        descriptionLabel->leadingAnchor().constraintEqualTo(numberOfPlayersContainer->trailingAnchor(), 8),
        layout::edgesTo(*descriptionLabel, content, {8, 0, 0, 16}, layout::edges::top | layout::edges::trailing),
        descriptionLabel->bottomAnchor().constraint(content.bottomAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
    });
}

// Only the count's text colour comes from the model; the box itself is not restyled per row.
void MarketsPlayRosterRulesUnderCell::configure(const MarketsPlayRosterRulesUnderCellViewModel& model) {
    numberOfPlayersLabel->setText(model.numberOfPlayers);
    numberOfPlayersLabel->textColor = model.numberOfPlayersTextColor;
    descriptionLabel->setText(model.description);
}

// The label is the row's only content, so its wrapped text decides the height: text 40 high gives
// 12 + 40 + 12 = 64.
MarketsPlayRosterRulesTeamCapCell::MarketsPlayRosterRulesTeamCapCell() {
    descriptionLabel = marketsPlayOutlet<LabelMedium>(*contentView(), "MarketsPlayRosterRulesTeamCapCell", "descriptionLabel");
    descriptionLabel->numberOfLines = 0;
    markets_layout::pin(descriptionLabel, *contentView(), {12, 16, 12, 16});
}

void MarketsPlayRosterRulesTeamCapCell::configure(const MarketsPlayRosterRulesTeamCapCellViewModel& model) {
    descriptionLabel->setText(model.description);
}

// Lives as long as the controller: the table's data source, and the last height given to the card.
// Starting at 0 lets the first positive content height through.
struct MarketsPlayRosterRulesController::State {
    std::shared_ptr<MarketsRosterRulesDataSource> dataSource;
    double lastHeight = 0;
};

// The type name given to the base is the same key registerLayout uses, which ties this controller
// to its layout. The cell factory captures nothing, so the data source held in State does not
// refer back to the controller.
MarketsPlayRosterRulesController::MarketsPlayRosterRulesController(std::shared_ptr<MarketsPlayRosterRulesViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<MarketsRosterRulesDataSource>(
        [](MarketsRosterRulesDataSource&, ui::TableView& table, ui::IndexPath path,
           const MarketsPlayRosterRulesCellType& row) -> std::shared_ptr<ui::TableViewCell> {
            // Each kind reads only its own member of the row; the other two are left at their
            // defaults or ignored. A cell that cannot be dequeued is returned as null without
            // being configured.
            switch (row.kind) {
            case MarketsPlayRosterRulesCellType::Kind::players: {
                auto cell = table.dequeue<MarketsPlayRosterRulesRoleCell>(MarketsPlayRosterRulesRoleCell::typeName, path);
                if (cell) cell->configure(row.players);
                return cell;
            }
            case MarketsPlayRosterRulesCellType::Kind::under: {
                auto cell = table.dequeue<MarketsPlayRosterRulesUnderCell>(MarketsPlayRosterRulesUnderCell::typeName, path);
                if (cell) cell->configure(row.under);
                return cell;
            }
            // Leaves the switch for the code below it, so the function returns a cell on every
            // path.
            case MarketsPlayRosterRulesCellType::Kind::teamCap: break;
            }
            auto cell = table.dequeue<MarketsPlayRosterRulesTeamCapCell>(MarketsPlayRosterRulesTeamCapCell::typeName, path);
            if (cell) cell->configure(row.teamCap);
            return cell;
        });
    // Keeps the presenting screen in place underneath, which the half-transparent root view needs
    // in order to show it dimmed.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayRosterRulesController::~MarketsPlayRosterRulesController() = default;

// Passes on the model's identifier, which may be empty.
std::optional<std::string> MarketsPlayRosterRulesController::screenName() const {
    return viewModel->analyticsIdentifier();
}

// The cell classes are registered before the base's viewDidLoad, under the very names the data
// source dequeues with, so they are known before a row is requested.
void MarketsPlayRosterRulesController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        table->registerClass<MarketsPlayRosterRulesRoleCell>(MarketsPlayRosterRulesRoleCell::typeName);
        table->registerClass<MarketsPlayRosterRulesUnderCell>(MarketsPlayRosterRulesUnderCell::typeName);
        table->registerClass<MarketsPlayRosterRulesTeamCapCell>(MarketsPlayRosterRulesTeamCapCell::typeName);
    }
    BaseXIBController::viewDidLoad();
    if (auto button = closeButton.lock()) {
        // A raw pointer, since the subscription sits in the controller's own dispose bag: an
        // owning pointer here would keep the controller alive through itself.
        auto* self = this;
        disposeBag.insert(ui::reactive::tap(button).subscribe([self](const rx::Void&) { self->dismissController(); }));
    }
}

// Does nothing without a table. The sections are bound first, and the content size that follows
// from their rows then sets the card's height.
void MarketsPlayRosterRulesController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), table, state_->dataSource));
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    // The handler uses State directly, so its subscription must not outlive the controller. The
    // constraint is held weakly and checked at each call.
    auto* state = state_.get();
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height, state](const ui::Size& size) {
        // Skips the empty size of a table not yet laid out, and a height already applied, so that
        // setting the constraint does not feed another round of layout. With 168 reported twice,
        // only the first one reaches the constraint.
        if (size.height <= 0 || size.height == state->lastHeight) return;
        state->lastHeight = size.height;
        if (auto constraint = height.lock()) constraint->setConstant(size.height);
    }));
}

// Must have run before the controller's view is built from the registry. The builder gets the
// controller as owner and returns the root view.
void MarketsPlayRosterRulesController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayRosterRulesController>(
        typeName, [](MarketsPlayRosterRulesController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(ui::Color::black().withAlpha(0.4));
            auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
            table->accessibilityIdentifier = "MarketsPlayRosterRules.tableView";
            table->setBackgroundColor(assetColor("surface"));
            table->layer().cornerRadius = 16;
            // The same 56 that the role and under-age rows come to at their lowest.
            markets_layout::selfSizingRows(*table, 56);
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
            close->accessibilityIdentifier = "MarketsPlayRosterRules.closeButton";
            close->setImage(ui::Image::systemNamed("xmark"), ui::controlStateNormal);
            close->setTintColor(ui::Color::white());
            // A dark disc of its own: the dim alone leaves the white cross faint over a light screen.
            close->setBackgroundColor(ui::Color::black().withAlpha(0.5));
            // Half of the button's 44, which makes it a circle.
            close->layer().cornerRadius = 22;
            root->addSubview(table);
            root->addSubview(close);
            // The card in the middle of the screen as high as its rows (within the screen), at most a
            // phone's card wide; the close button over its end.
            auto height = table->heightAnchor().constraintEqualToConstant(400);
            // 400 holds only until the first content size arrives. Being below required priority,
            // the height gives way to the safe area limits: on a root 800 high without safe area
            // insets, the centred card keeps 60 free at both ends, so rows 900 high get a card of
            // 680.
            height->priority = ui::LayoutPriority::defaultHigh;
            auto fullWidth = table->widthAnchor().constraintEqualTo(root->widthAnchor(), -32);
            // Gives way to the 520 limit: a root 390 wide gives a card of 358, one 800 wide asks
            // for 768 and gets 520.
            fullWidth->priority = ui::LayoutPriority::defaultHigh;
            // The 60 kept free above the card is room for the close button: 6 of gap and 44 of
            // button leave 10 to the safe area. The button is the table's sibling, so it does not
            // scroll with the rows.
            layout::activate({
                height,
                fullWidth,
                table->widthAnchor().constraintLessThanOrEqualToConstant(520),
                layout::centersOn(*table, *root),
                table->topAnchor().constraint(root->safeAreaTopAnchor(), 60, ui::LayoutRelation::greaterThanOrEqual),
                table->bottomAnchor().constraint(root->safeAreaBottomAnchor(), -16, ui::LayoutRelation::lessThanOrEqual),
                close->bottomAnchor().constraintEqualTo(table->topAnchor(), -6),
                close->trailingAnchor().constraintEqualTo(table->trailingAnchor()),
                layout::sizeOf(*close, 44, 44),
            });
            // The outlets are weak, and the view tree owns the views. Code that uses them locks
            // them first and skips its work when they are gone.
            owner.tableView = table;
            owner.tableViewHeightConstraint = height;
            owner.closeButton = close;
            return root;
        });
}

} // namespace drovo
