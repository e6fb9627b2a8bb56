/*
 * Lets the user pick a round's roles from a popover list. The chosen roles live in one relay
 * shared with the code that opens the popover. A tap goes through the link to `selectedRole`,
 * whose subscription toggles the role in that set; the changed set is mapped to new rows, which
 * the link shows again. Cells therefore keep no selection of their own. The controller builds its
 * view first, then connects the link, and sizes itself once its rows can be laid out.
 */
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Helpers/RelayToggle.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Popover.hpp"

namespace drovo {

namespace {

// A role missing from the map reads as a dash, so its row is still made.
template <class Map>
std::string roleSelectorEntry(const Map& map, MarketsPlayerRole role) {
    auto found = map.find(role);
    return found == map.end() ? "-" : found->second;
}

} // namespace

MarketsRoleSelectorViewModel::MarketsRoleSelectorViewModel(rx::BehaviorRelay<std::set<MarketsPlayerRole>> roles,
                                                           bool isVelandraLeague)
    : prefferedHeight(isVelandraLeague ? 136 : 208),
      selectedRoles(std::move(roles)),
      roles_(marketsCreateRoundRoles(isVelandraLeague)) {
    // The parameter has been moved from, so the member is copied. Copies of a relay share one
    // value: the toggle reaches the caller's set, and the lambda needs no pointer to this view
    // model.
    auto relay = selectedRoles;
    selectedRole.asObservable().subscribe([relay](MarketsPlayerRole role) { toggle(relay, role); }).disposed(disposeBag);
}

// Emits rows for the current set on subscription and again after each change. An error ends the
// stream with an empty list instead of reaching the subscriber.
rx::Observable<std::vector<MarketsRoleSelectorCellViewModel>> MarketsRoleSelectorViewModel::data() const {
    // Copied so that the mapping does not depend on this object's lifetime.
    auto roles = roles_;
    return selectedRoles.asObservable()
        .map([roles](const std::set<MarketsPlayerRole>& selected) { return makeCellViewModels(roles, selected); })
        .catchAndReturn({});
}

// Rows follow the order of `roles`, not of the selected set, so toggling a role never moves its
// row.
std::vector<MarketsRoleSelectorCellViewModel> MarketsRoleSelectorViewModel::makeCellViewModels(
    const std::vector<MarketsPlayerRole>& roles, const std::set<MarketsPlayerRole>& selectedRoles) {
    const auto colors = marketsRoleColors();
    const auto abbreviations = marketsRoleAbbreviations();
    const auto titles = pluralDescriptions();
    std::vector<MarketsRoleSelectorCellViewModel> out;
    for (auto role : roles) {
        auto found = colors.find(role);
        // The hex string holds one fixed colour, so the light variant is taken; a role without a
        // colour falls back to black.
        const auto rgba = (found == colors.end() ? ui::Color::black() : found->second).light();
        out.push_back({fnd::UUID(), selectedRoles.count(role) > 0, colorHexString(rgba.red, rgba.green, rgba.blue),
                       roleSelectorEntry(abbreviations, role), roleSelectorEntry(titles, role), role});
    }
    return out;
}

// ---- cell

MarketsRoleSelectorCell::MarketsRoleSelectorCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsRoleSelectorCell";
    auto& content = *contentView();
    auto badge = marketsPlayNamed<ui::View>("MarketsRoleSelectorCell.roleView", ui::Rect{0, 0, 32, 32});
    // Half the 32-point side, which makes the badge a circle.
    badge->layer().cornerRadius = 16;
    badge->layer().borderWidth = 2;
    auto letters = marketsPlayNamed<LabelLarge>("MarketsRoleSelectorCell.roleViewLabel", ui::Rect{0, 0, 32, 32});
    letters->textAlignment = ui::TextAlignment::center;
    badge->addSubview(letters);
    // Starts 12 points after the 32-point badge and takes the remaining width: a 280-point frame
    // leaves 236.
    auto title = marketsPlayNamed<TitleMedium>("MarketsRoleSelectorCell.mainLabel", ui::Rect{44, 0, frame.size.width - 44, 32});
    content.addSubview(badge);
    content.addSubview(title);
    roleView = badge;
    roleViewLabel = letters;
    mainLabel = title;
}

void MarketsRoleSelectorCell::configure(const MarketsRoleSelectorCellViewModel& model) {
    // The second argument is the opacity: a selected role gets a filled badge with a clear
    // outline, an unselected one a clear badge with a coloured outline.
    const auto selected = colorFromHex(model.hexColorString, model.isSelected ? 1 : 0);
    const auto outline = colorFromHex(model.hexColorString, model.isSelected ? 0 : 1);
    if (auto badge = roleView.lock()) {
        badge->setBackgroundColor(selected);
        badge->layer().borderColor = outline;
        badge->layer().borderWidth = 2;
    }
    if (auto letters = roleViewLabel.lock()) {
        letters->setText(model.abbreviation);
        // The role's letters read on its filled badge, or in the role's colour darkened enough on the white card.
        const auto role = colorFromHex(model.hexColorString, 1);
        letters->textColor =
            model.isSelected ? readableInk(role, assetColor("onPrimary")) : readableShade(role, assetColor("surface"));
    }
    if (auto title = mainLabel.lock()) title->setText(model.title);
}

// ---- screen

// The roles; a tap hands the role on.
class MarketsRoleSelectorController::Link final
    : public markets_create_lists::CollectionRows<MarketsRoleSelectorCellViewModel, MarketsRoleSelectorCell> {};

MarketsRoleSelectorController::MarketsRoleSelectorController(std::shared_ptr<MarketsRoleSelectorViewModel> model)
    : BaseViewController(ClassName("MarketsRoleSelectorController")),
      viewModel(std::move(model)),
      link_(std::make_shared<Link>()) {
    // Stops here because the code below and the later methods use the view model without checking
    // it.
    if (!viewModel) std::abort();
    modalPresentationStyle = ui::ModalPresentationStyle::popover;
    // Zero permits no arrow direction, so the popover has no arrow.
    popoverPresentationController().permittedArrowDirections = 0;
    // Captures just the relay, so the link, which the controller owns, does not hold the
    // controller in turn.
    link_->selected = [roles = viewModel->selectedRole](const MarketsRoleSelectorCellViewModel& row) { roles.accept(row.role); };
}

void MarketsRoleSelectorController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 280, viewModel->prefferedHeight});
    // An opaque card over the wizard: the rounds under it must not show through its rows.
    root->setBackgroundColor(assetColor("surface"));
    root->layer().cornerRadius = 12;
    root->layer().shadowColor = ui::Color::black();
    root->layer().shadowOpacity = 0.2;
    // Framed: white on the white wizard it would have no edge to see.
    root->layer().borderWidth = 1;
    root->layer().borderColor = assetColor("outline");
    root->setClipsToBounds(true);
    // Every section: 32-point rows, 16 apart, 16 from every edge.
    const auto count = static_cast<int>(viewModel->offeredRoles().size());
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [count](int, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            const ui::LayoutItem item{{ui::LayoutDimension::fractionalWidth(1), ui::LayoutDimension::absolute(32)}};
            ui::LayoutSection section;
            // At least one item is asked for, even when no role is offered.
            section.group = ui::LayoutGroup::vertical(
                {ui::LayoutDimension::fractionalWidth(1), ui::LayoutDimension::fractionalHeight(1)}, item, std::max(count, 1));
            // Four rows, for example, need 4 * 32 + 3 * 16 + 2 * 16 = 208 points, the taller of
            // the two preferred heights.
            section.group.interItemSpacing = 16;
            section.contentInsets = {16, 16, 16, 16};
            return section;
        });
    auto collection =
        marketsPlayNamed<ui::CollectionView>("MarketsRoleSelectorController.collectionView", root->bounds(), layout);
    collection->setBackgroundColor(assetColor("surface"));
    root->addSubview(collection);
    setView(root);
    // A weak reference to a view the root holds; later methods lock it and skip their collection
    // work if it is gone.
    collectionView = collection;
}

void MarketsRoleSelectorController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto collection = collectionView.lock()) {
        // The cell class and the link must be in place before the reload, which asks for rows.
        collection->registerClass<MarketsRoleSelectorCell>(MarketsRoleSelectorCell::typeName);
        collection->setDataSource(link_);
        collection->setDelegate(link_);
        collection->reloadData();
    }
    updatePreferredSize();
}

void MarketsRoleSelectorController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Measured again, as the anchor's width may have changed since the view loaded.
    updatePreferredSize();
}

void MarketsRoleSelectorController::updatePreferredSize() {
    auto collection = collectionView.lock();
    // The content's width once the rows are laid out: read before that it is
    // nothing, and the popover would open zero points wide.
    if (collection) collection->layoutIfNeeded();
    double width = collection ? collection->contentSize().width : 0;
    // With no content width yet, the collection's own width stands in, 280 as first built. An
    // anchor 358 wide then raises the result to 358, while one of 200 leaves it at 280.
    if (collection && width <= 0) width = collection->bounds().width();
    // As wide as the roles row it opens under: what it covers there it covers
    // whole, rather than cutting the texts beside it.
    if (auto anchor = popoverPresentationController().sourceView.lock()) width = std::max(width, anchor->bounds().width());
    ui::setPreferredContentSize(*this, {width, viewModel->prefferedHeight});
}

void MarketsRoleSelectorController::bindOutputs() {
    // Weak references keep the subscription from owning the link or the collection; rows that
    // arrive after the link is gone are dropped.
    std::weak_ptr<Link> link = link_;
    std::weak_ptr<ui::CollectionView> weakCollection = collectionView;
    disposeBag.insert(viewModel->data().subscribe([link, weakCollection](const auto& rows) {
        if (auto alive = link.lock()) alive->show(rows, weakCollection);
    }));
}

std::shared_ptr<MarketsRoleSelectorController> marketsRoleSelectorPopover(std::shared_ptr<MarketsRoleSelectorViewModel> viewModel,
                                                                          const std::shared_ptr<ui::View>& anchor) {
    // Callers must check for null: without a view model or an anchor no popover is made.
    if (!viewModel || !anchor) return nullptr;
    // Read before the move below empties the pointer.
    const double height = viewModel->prefferedHeight;
    auto selector = std::make_shared<MarketsRoleSelectorController>(std::move(viewModel));
    auto& popover = selector->popoverPresentationController();
    popover.sourceView = anchor;
    auto rect = anchor->bounds();
    // An arrowless popover centres on its source rect, so the rect moves down by half the height
    // to keep the card off the anchor. Bounds from 0 to 24 and a height of 208 give y = 24 + 104 =
    // 128.
    rect.origin.y = rect.maxY() + height / 2;
    popover.sourceRect = rect;
    return selector;
}

} // namespace drovo
