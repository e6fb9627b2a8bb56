/*
 * Shows a list of leagues or competitions in a popover and reports the picked row. The registered
 * builders create the views and fill the weak outlets, so registerLayout has to run before a menu
 * is presented. present() then sets up the popover from the view model's source view and size.
 * Rows flow from the view model's data source into the cells, and a pick flows back through its
 * selectedItem relay, which turns it into an action for the sheet.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCompetitionMenuCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionLeaugeMenuCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Sets the constraint's constant and the view's frame to the same width, so the two agree
// whichever one decides the layout. The view keeps its origin and height. An expired constraint is
// ignored.
void selectionMenuWidth(const std::weak_ptr<ui::LayoutConstraint>& weak, double width) {
    auto constraint = weak.lock();
    if (!constraint) return;
    constraint->setConstant(width);
    if (auto view = constraint->firstItem()) {
        auto frame = view->frame();
        view->setFrame({frame.minX(), frame.minY(), width, frame.height()});
    }
}

} // namespace

MatchDetailSelectionMenuCell::MatchDetailSelectionMenuCell(ui::FromNib nib, ui::Rect frame) : ui::TableViewCell(nib, frame) {}

// Both configure overloads call this first, so the border is set again each time a cell is filled.
void MatchDetailSelectionMenuCell::applyLogoContainerStyle() {
    if (auto frame = logoContainer.lock()) {
        frame->layer().borderColor = assetColor("surface5");
        frame->layer().borderWidth = 1;
    }
}

// Writes every property that differs between rows, in both the on and the off state. Cells are
// reused, so a property set only for the selected row would stay on the next row shown in that
// cell.
void MatchDetailSelectionMenuCell::configure(const MatchDetailSelectionLeaugeMenuCellViewModel& model) {
    applyLogoContainerStyle();
    selectionMenuWidth(logoImageWidthConstraint, model.logoWidth);
    if (auto label = itemLabel.lock()) label->setText(model.itemName);
    if (auto mark = check.lock()) mark->setHidden(model.isCheckHidden);
    if (auto box = containerView.lock()) box->setBackgroundColor(model.backgroundColor);
    if (auto logo = logoImageView.lock()) {
        // The URL is passed on even when it is empty, so the image view gets a request for this
        // row in either case.
        logo->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
        logo->setHidden(model.isLogoHidden);
    }
}

// Differs from the league overload only in the picture: the icon comes from the competition type
// and is set directly, without a download. A type without an icon arrives here with isLogoHidden
// set.
void MatchDetailSelectionMenuCell::configure(const MatchDetailSelectionCompetitionMenuCellViewModel& model) {
    applyLogoContainerStyle();
    selectionMenuWidth(logoImageWidthConstraint, model.logoWidth);
    if (auto label = itemLabel.lock()) label->setText(model.itemName);
    if (auto mark = check.lock()) mark->setHidden(model.isCheckHidden);
    if (auto box = containerView.lock()) box->setBackgroundColor(model.backgroundColor);
    if (auto logo = logoImageView.lock()) {
        logo->image = competitionTypeIcon(model.competitionType);
        logo->setHidden(model.isLogoHidden);
    }
}

void MatchDetailSelectionMenuCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto logo = logoImageView.lock()) logo->prepareForReuse();
    // Back to the width the builder gives. A league row widens it to 28 again in configure, while
    // a competition row keeps 20.
    selectionMenuWidth(logoImageWidthConstraint, 20);
}

// The subviews are owned by the view tree and the cell's outlets are weak, so each view must be
// added to its parent before the builder returns or its outlet would expire.
void MatchDetailSelectionMenuCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionMenuCell>(ui::fromNib, ui::Rect{0, 0, 320, 44});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto box = std::make_shared<ui::View>(ui::fromNib, cell->bounds());
        box->autoresizingMask = ui::flexibleSize;
        box->accessibilityIdentifier = name + ".container";
        content->addSubview(box);
        cell->containerView = box;
        // The 32-point frame has 6 points above and below it in the 44-point row, and the logo has
        // 2 points on each side in it.
        auto frame = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{12, 6, 32, 32});
        box->addSubview(frame);
        cell->logoContainer = frame;
        auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{2, 2, 28, 28});
        logo->accessibilityIdentifier = name + ".logo";
        logo->contentMode = ui::ContentMode::scaleAspectFit;
        frame->addSubview(logo);
        cell->logoImageView = logo;
        auto width = layout::widthOf(*logo, 20);
        logo->addConstraint(width);
        cell->logoImageWidthConstraint = width;
        // Starts 8 points after the logo frame, which ends at 12 + 32 = 44. It ends at 272,
        // leaving 12 points before the check mark at 284.
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{52, 12, 220, 20});
        label->accessibilityIdentifier = name + ".label";
        label->autoresizingMask = ui::flexibleWidth;
        box->addSubview(label);
        cell->itemLabel = label;
        auto mark = std::make_shared<ui::ImageView>(ui::Image::named("match_detail_selection_menu_check"));
        mark->setFrame({284, 12, 20, 20});
        mark->accessibilityIdentifier = name + ".check";
        // The flexible left margin keeps the mark 16 points from the right edge when the cell is
        // wider than 320, while the label takes up the extra width.
        mark->autoresizingMask = ui::flexibleLeftMargin;
        box->addSubview(mark);
        cell->check = mark;
        return cell;
    });
}

MatchDetailSelectionMenuController::MatchDetailSelectionMenuController(
    std::shared_ptr<const MatchDetailSelectionMenuViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)) {}

MatchDetailSelectionMenuController::~MatchDetailSelectionMenuController() = default;

// Reached through the popover delegate, which present() sets to the menu itself.
ui::ModalPresentationStyle MatchDetailSelectionMenuController::adaptivePresentationStyle(const ui::ViewController&,
                                                                                         const ui::TraitCollection&) {
    return ui::ModalPresentationStyle::none;
}

void MatchDetailSelectionMenuController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    // The binding in bindOutputs asks for cells by this same identifier, so the registration has
    // to come before the table needs its first cell.
    table->registerNib(MatchDetailSelectionMenuCell::typeName, MatchDetailSelectionMenuCell::typeName);
    // The 8 points above and below add up to the view model's verticalInsets of 16. Change them
    // together, or a short list no longer fits its popover exactly.
    table->contentInset = {8, 0, 8, 0};
}

void MatchDetailSelectionMenuController::bindOutputs() {
    auto table = tableView.lock();
    if (!table || !viewModel) return;
    // The row's kind picks the overload; the model of the other kind holds only defaults and must
    // not be shown.
    std::function<void(int, const MatchDetailSelectionMenuCellViewModel&, MatchDetailSelectionMenuCell&)> configure =
        [](int, const MatchDetailSelectionMenuCellViewModel& row, MatchDetailSelectionMenuCell& cell) {
            if (row.isLeague()) cell.configure(row.leauge);
            else cell.configure(row.competition);
        };
    disposeBag.insert(ui::reactive::items<MatchDetailSelectionMenuCell, MatchDetailSelectionMenuCellViewModel>(
        viewModel->dataSource().asObservable(), table, std::string(MatchDetailSelectionMenuCell::typeName), configure));
}

void MatchDetailSelectionMenuController::bindInputs() {
    auto table = tableView.lock();
    if (!table || !viewModel) return;
    // The closure is kept in this controller's own dispose bag, so a strong reference would form a
    // cycle and keep the menu alive. shared_from_this also requires the controller to be owned by
    // a shared_ptr, as it is in present().
    std::weak_ptr<MatchDetailSelectionMenuController> weak =
        std::static_pointer_cast<MatchDetailSelectionMenuController>(shared_from_this());
    // Taken out of the view model here so that the closure needs the controller only for closing.
    auto picked = viewModel->selectedItem;
    disposeBag.insert(table->modelSelected<MatchDetailSelectionMenuCellViewModel>().subscribe(
        [weak, picked](const MatchDetailSelectionMenuCellViewModel& row) {
            if (auto self = weak.lock()) self->dismiss(true);
            // An id alone does not tell a league from a competition, so the flag goes with it:
            // league 7 is sent as {7, true} and becomes selectLeague(7).
            picked.accept({row.id(), row.isLeague()});
        }));
}

std::shared_ptr<MatchDetailSelectionMenuController> MatchDetailSelectionMenuController::present(
    const std::shared_ptr<ui::ViewController>& presenter, std::shared_ptr<const MatchDetailSelectionMenuViewModel> viewModel) {
    // Without a presenter or a view model nothing is shown and the caller gets null.
    if (!presenter || !viewModel) return nullptr;
    auto menu = std::make_shared<MatchDetailSelectionMenuController>(viewModel);
    // The style and all popover settings are in place before the presentation starts.
    menu->modalPresentationStyle = ui::ModalPresentationStyle::popover;
    auto& popover = menu->popoverPresentationController();
    popover.sourceView = viewModel->sourceView;
    // The bounds are in the source view's own coordinates, as sourceRect is read relative to
    // sourceView. If the view is already gone, the rectangle keeps its default.
    if (auto source = viewModel->sourceView.lock()) popover.sourceRect = source->bounds();
    popover.permittedArrowDirections = 0;
    // The delegate is weak because the menu is its own delegate and would otherwise hold itself.
    ui::setPopoverDelegate(*menu, std::weak_ptr<ui::PopoverPresentationControllerDelegate>(menu));
    ui::setPreferredContentSize(*menu, viewModel->preferredSize);
    presenter->present(menu, true);
    return menu;
}

void MatchDetailSelectionMenuController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailSelectionMenuController>(
        typeName, [](MatchDetailSelectionMenuController& owner) -> std::shared_ptr<ui::View> {
            // A card of its own over the sheet: opaque and framed,
            // its list filling it at the size the popover gives.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 236});
            root->setBackgroundColor(assetColor("surface"));
            root->layer().cornerRadius = 12;
            root->layer().borderColor = assetColor("surface5");
            root->layer().borderWidth = 1;
            // Clips the list to the rounded corners, which its opaque background would otherwise
            // cover.
            root->layer().masksToBounds = true;
            auto table = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::plain);
            table->autoresizingMask = ui::flexibleSize;
            table->setBackgroundColor(assetColor("surface"));
            table->accessibilityIdentifier = std::string(typeName) + ".tableView";
            // The same constant sizes the popover, so the visible row count holds only while both
            // use it. Five rows give 5 * 44 + 16 = 236, the height of the root view above.
            table->rowHeight = MatchDetailSelectionMenuViewModel::rowHeight;
            root->addSubview(table);
            owner.tableView = table;
            return root;
        });
    // The menu's table registers the cell by name in viewDidLoad, so its builder is registered
    // along with the menu's.
    MatchDetailSelectionMenuCell::registerLayout();
}

} // namespace drovo
