/*
 * Builds the my-roster screen in code and wires it to its view model. registerLayout stores a
 * builder under the class's typeName; the builder creates the views and fills the controller's
 * weak outlets. viewDidLoad then registers the cells, and bindOutputs feeds chips, rows and empty
 * state from the view model's observables into those outlets. A tap on a chip goes the other way,
 * through bindInputs into the view model's relay, and comes back as new chips and rows. The
 * controller keeps no roster or selection of its own, and a binding is skipped when its outlet is
 * gone.
 */
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCell.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterViewModel.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// The model must not be null: screenName and both bind methods dereference it without a check. The
// base class receives typeName, the same key registerLayout registers the builder under, so the
// two have to stay equal.
MarketsPlayMyRosterController::MarketsPlayMyRosterController(std::shared_ptr<MarketsPlayMyRosterViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayMyRosterController::~MarketsPlayMyRosterController() = default;

// Empty for the market kinds that have no analytics name.
std::optional<std::string> MarketsPlayMyRosterController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlayMyRosterController::viewDidLoad() {
    // The cells are registered before the bindings deliver the first rows.
    if (auto table = tableView.lock()) {
        // The identifier has to be the typeName that bindOutputs passes for the table, since the
        // binding asks for its cells by that name.
        table->registerClass<MarketsPlayGenericPurchaseCell>(MarketsPlayGenericPurchaseCell::typeName);
    }
    if (auto roles = rolesCollectionvView.lock()) {
        // Same rule as for the table: bindOutputs asks for the chip cells by this typeName.
        roles->registerClass<MarketsPlayFreeAgentsFilterRoleCell>(MarketsPlayFreeAgentsFilterRoleCell::typeName);
        roles->contentInset = {0, 16, 0, 16};
    }
    BaseXIBController::viewDidLoad();
    setTitle(localizedString("markets_play.my_roster.title"));
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayMyRosterController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Runs at each appearance and not once in viewDidLoad, so the bar comes back even if another
    // screen of the same stack hid it in between. Without a navigation controller there is no bar
    // to show and the step is skipped.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayMyRosterController::bindOutputs() {
    // The layout creates this title with no text, because the wording belongs to the view model;
    // the other column titles are fixed in registerLayout.
    if (auto label = tableViewHeaderThirdStatLabel.lock()) label->setText(viewModel->thirdColumnHeaderText());
    // The view model emits the full chip list again after each change of the selection, so a
    // chip's selected look comes from its model and is never toggled in the cell. The subscription
    // lives in disposeBag and ends with it.
    if (auto roles = rolesCollectionvView.lock())
        disposeBag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterRoleCell, MarketsPlayFreeAgentsFilterRoleCellViewModel>(
            viewModel->rolesDataSource(), roles, MarketsPlayFreeAgentsFilterRoleCell::typeName,
            [](int, const MarketsPlayFreeAgentsFilterRoleCellViewModel& m, MarketsPlayFreeAgentsFilterRoleCell& c) {
                c.configure(m);
            }));
    // Rows arrive already filtered and sorted, so the binding only has to configure cells. The
    // cell callback captures nothing and so keeps neither the controller nor the view model alive.
    if (auto table = tableView.lock())
        disposeBag.insert(ui::reactive::items<MarketsPlayGenericPurchaseCell, MarketsPlayGenericPurchaseCellViewModel>(
            viewModel->dataSource(), table, MarketsPlayGenericPurchaseCell::typeName,
            [](int, const MarketsPlayGenericPurchaseCellViewModel& m, MarketsPlayGenericPurchaseCell& c) { c.configure(m); }));
    // The empty view follows the same selection as the rows: it distinguishes a roster without
    // players from a selection that matches nobody.
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView.lock(), disposeBag);
    // Set once and not bound, because the roster does not change while the screen lives. Hiding
    // the container leaves its height constraint active, so the table and the empty view keep
    // their place below it.
    if (auto container = rolesCollectionvViewContainer.lock()) container->setHidden(viewModel->areRolesHidden());
}

void MarketsPlayMyRosterController::bindInputs() {
    auto roles = rolesCollectionvView.lock();
    // Without the collection view there is nothing to tap, and the table still shows the whole
    // roster.
    if (!roles) return;
    // This is a copy of the relay, and the code relies on copies sharing one stream: what the copy
    // accepts must reach the filter's subscription. Capturing it by value also keeps the closure
    // free of a reference to the controller.
    auto selected = viewModel->selectedRole();
    // Only the role is sent on. The filter decides whether the tap adds or removes it, so the
    // chip's own selected state, which may be out of date, plays no part.
    roles->modelSelected<MarketsPlayFreeAgentsFilterRoleCellViewModel>()
        .subscribe([selected](const MarketsPlayFreeAgentsFilterRoleCellViewModel& chip) { selected.accept(chip.role); })
        .disposed(disposeBag);
}

void MarketsPlayMyRosterController::registerLayout() {
    // Has to run before the first controller of this class loads its view. The builder receives
    // the controller as owner and sets its outlets, so one registration serves every instance.
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayMyRosterController>(
        typeName, [](MarketsPlayMyRosterController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto container = std::make_shared<ui::View>();
            container->accessibilityIdentifier = "MarketsPlayMyRoster.rolesContainer";
            auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
            // The chip height of 32 and the insets of 12 above and below the collection view add
            // up to the container's height of 56 (12 + 32 + 12). Change one and the others have to
            // follow.
            layout->itemSize = {44, 32};
            layout->scrollDirection = ui::ScrollDirection::horizontal;
            // The first chip at the screen's margin, as the rows' texts below it.
            layout->sectionInset = {0, 16, 0, 16};
            layout->minimumLineSpacing = 8;
            auto roles = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
            roles->accessibilityIdentifier = "MarketsPlayMyRoster.rolesCollectionView";
            container->addSubview(roles);
            auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
            table->accessibilityIdentifier = "MarketsPlayMyRoster.tableView";
            table->setBackgroundColor(ui::Color::clear());
            markets_layout::selfSizingRows(*table, 72);
            auto header = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 32});
            header->accessibilityIdentifier = "MarketsPlayMyRoster.tableViewHeader";
            // Creates a centred title and adds it to the header at once, so that the constraints
            // activated further down join views of one hierarchy. The header is captured by
            // reference, which is fine only because the lambda is not used after the builder
            // returns.
            auto column = [&header](const std::string& name, const std::string& text) {
                auto label = std::make_shared<LabelMedium>();
                label->accessibilityIdentifier = "MarketsPlayMyRoster." + name;
                label->setText(text);
                label->textAlignment = ui::TextAlignment::center;
                header->addSubview(label);
                return label;
            };
            auto players = column("playersColumnHeader", "Calciatore");
            players->textAlignment = ui::TextAlignment::left;
            // Measured from the header's trailing edge, the third column covers 12 to 52, the
            // second 60 to 96 and the first 104 to 140. The columns chain from the end, so
            // widening the third one moves the other two.
            auto first = column("firstStatisticsColumnHeader", "PGv");
            auto second = column("secondStatisticsColumnHeader", "FM");
            auto third = column("thirdStatisticsColumnHeader", "");
            // The column titles over the rows' statistics, from the end as the rows place them.
            layout::activate({
                layout::edgesTo(*players, *header, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
                layout::edgesTo(*third, *header, {0, 0, 0, 12}, layout::edges::trailing | layout::edges::centerY),
                third->widthAnchor().constraintEqualToConstant(40),
                second->trailingAnchor().constraintEqualTo(third->leadingAnchor(), -8),
                second->widthAnchor().constraintEqualToConstant(36),
                first->trailingAnchor().constraintEqualTo(second->leadingAnchor(), -8),
                first->widthAnchor().constraintEqualToConstant(36),
                first->centerYAnchor().constraintEqualTo(header->centerYAnchor()),
                second->centerYAnchor().constraintEqualTo(header->centerYAnchor()),
            });
            auto empty = std::make_shared<MarketsPlayEmptyView>();
            empty->accessibilityIdentifier = "MarketsPlayMyRoster.emptyView";
            // The outlets are weak: the table holds its header (and the column titles in it).
            table->setTableHeaderView(header);
            // The views need a common ancestor before constraints between them are activated, so
            // they are added first. The empty view goes in last and lies over the table, whose
            // area it shares.
            root->addSubview(container);
            root->addSubview(table);
            root->addSubview(empty);
            // The roles' chips under the bars, the players below them down to the screen's bottom.
            namespace e = markets_layout::edges;
            markets_layout::pin(roles, *container, {12, 0, 12, 0});
            markets_layout::pinToSafeArea(container, *root, {}, e::top | e::sides);
            markets_layout::pinToSafeArea(table, *root, {}, e::sides | e::bottom);
            markets_layout::pinToSafeArea(empty, *root, {}, e::sides | e::bottom);
            ui::LayoutConstraint::activate({
                container->heightAnchor().constraintEqualToConstant(56),
                table->topAnchor().constraintEqualTo(container->bottomAnchor()),
                empty->topAnchor().constraintEqualTo(container->bottomAnchor()),
            });
            // The local pointers end with the builder, and from then on the view tree alone keeps
            // these views alive. An outlet to a view outside the tree would be expired by the time
            // bindOutputs locks it.
            owner.rolesCollectionvViewContainer = container;
            owner.rolesCollectionvView = roles;
            owner.tableView = table;
            owner.tableViewHeader = header;
            owner.tableViewHeaderThirdStatLabel = third;
            owner.emptyView = empty;
            return root;
        });
}

} // namespace drovo
