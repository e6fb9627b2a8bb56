/*
 * Shows a card with a list of entries at a given point, reports the chosen entry and lets the rows
 * be reordered. present creates the popup from the scene set up by registerLayout and fills in its
 * fields before showing it, because viewDidLoad reads them. At each layout placeCard computes the
 * frames, and the caret is then drawn to point at the anchor. dataModel holds the accepted order
 * and reorderDataModel the working one, which is empty while no move is pending.
 */
#include "Core/View/Components/Popups/PopupDropdownController.hpp"

#include "Core/Helper/AssetColor.hpp"

#include <algorithm>
#include <functional>

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Popups/PopupDropdownCell.hpp"
#include "Core/View/Components/Popups/PopupDropdownDelegate.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {
// registerLayout gives the sheet this identifier and placeCard finds it by the same one, as the
// sheet has no outlet.
constexpr const char* popupDropdownSheetName = "PopupDropdown.sheet";
} // namespace

namespace {
// The constructor asks for its layout under this name and registerLayout registers the builder
// under it, so the two must match.
constexpr const char* popupDropdownLayoutName = "General.PopupDropdown";
// Geometry of the scene's card: the caret band, then the title bar, the list
// and the bar of the reorder mode.
constexpr double popupDropdownCardX = 16;
// The layout file's card width; shown, the card spans the screen less its margins.
constexpr double popupDropdownCardWidth = 320;
// The caret drawn in viewDidLayoutSubviews is 5 high and fills this band exactly.
constexpr double popupDropdownCaretBand = 5;
constexpr double popupDropdownTitleBar = 41;
constexpr double popupDropdownBottomBar = 50;
} // namespace

namespace popup_dropdown_controller {
using Source = ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, DropdownItemPtr>>;
} // namespace popup_dropdown_controller

// The table's data source: a single section, keyed 0, that holds the entries in the order shown.
struct PopupDropdownController::Rows : popup_dropdown_controller::Source {
    using popup_dropdown_controller::Source::Source;
    // Keeps the list's height (its outlet is weak) while no view holds it.
    std::shared_ptr<ui::LayoutConstraint> listHeight;
};

PopupDropdownController::PopupDropdownController()
    : ui::ViewController(popupDropdownLayoutName), triangleLayer_(std::make_shared<ui::ShapeLayer>()) {
    // The popup owns its rows, so they never outlive it.
    rows_ = std::make_shared<Rows>([this](popup_dropdown_controller::Source&, ui::TableView& table, ui::IndexPath indexPath,
                                          const DropdownItemPtr& item) -> std::shared_ptr<ui::TableViewCell> {
        auto cell = table.dequeue<PopupDropdownCell>(PopupDropdownCell::reuseIdentifier, indexPath);
        // A missing cell or entry ends here, before any text or check mark is set.
        if (!cell || !item) return cell;
        if (auto label = cell->titleLabel.lock()) label->setText(item->title());
        // Set both ways for each row. With no selected identifier every check stays hidden, and
        // entries sharing the selected one would all show it.
        if (auto check = cell->isSelectedImage.lock())
            check->setHidden(!(selectedItemIdentifier && *selectedItemIdentifier == item->identifier()));
        return cell;
    });
    rows_->setSections({{0, {}}});
    // Rows can be dragged only in the reorder mode; rowMoved then records each move in the working
    // order.
    rows_->canMoveRowAtIndexPath = [this](popup_dropdown_controller::Source&, ui::IndexPath) { return editing_; };
    rows_->rowMoved = [this](popup_dropdown_controller::Source&, ui::IndexPath from, ui::IndexPath to) { rowMoved(from, to); };
}

PopupDropdownController::~PopupDropdownController() = default;

// Does nothing without a presenter or when the scene can't be instantiated, and in those cases the
// completion is not called.
void PopupDropdownController::present(const std::shared_ptr<ui::ViewController>& presenter, ui::Point point,
                                      std::vector<DropdownItemPtr> items, std::optional<std::string> selected, bool editable,
                                      const std::string& title, Completion completion) {
    if (!presenter) return;
    auto popup = ui::LayoutBuilderRegistry::shared().instantiate<PopupDropdownController>(storyboard, sceneIdentifier);
    if (!popup) return;
    popup->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    popup->modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    // The point arrives in the presenter's coordinates and is converted to those of the window's
    // root view, as the popup covers the full screen. Without a key window or a root view it is
    // used unchanged.
    ui::Point anchor = point;
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (root && root->view()) anchor = presenter->view()->convert(point, root->view().get());
    popup->delegate.reset();
    popup->dataModel = std::move(items);
    popup->currentOffsetPoint = anchor;
    popup->selectedItemIdentifier = std::move(selected);
    popup->isEditable = editable;
    popup->completion = std::move(completion);
    // An empty title leaves the header title the popup already has.
    if (!title.empty()) popup->headerTitle = title;
    presenter->present(popup, true);
}

// Needs the popup to be owned by a shared_ptr, since shared_from_this is used for the table's
// delegate and the tap handler.
void PopupDropdownController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
    auto self = std::static_pointer_cast<PopupDropdownController>(shared_from_this());
    std::weak_ptr<PopupDropdownController> weak = self;
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        if (auto popup = weak.lock()) popup->handleTapGesture(recognizer);
    });
    // Touches still reach the rows and buttons while the recogniser watches the whole view.
    // Cancelling them could swallow the choice of a row.
    tap->cancelsTouchesInView = false;
    view()->addGestureRecognizer(tap);
    if (auto table = tableView.lock()) {
        table->setDataSource(rows_);
        table->setDelegate(self);
        // The rows go in and are laid out before the content size is read; the list's height would
        // otherwise be that of an empty table.
        showRows();
        table->setTableFooterView(std::make_shared<ui::View>());
        table->layoutIfNeeded();
        if (auto height = tableHeight.lock()) height->setConstant(table->contentSize().height);
    }
    if (auto band = triangleContainerView.lock()) {
        triangleLayer_->fillColor = ui::Color::white();
        triangleLayer_->frame = band->bounds();
        // Only the layer is installed here. Its path depends on the final width and is set in
        // viewDidLayoutSubviews.
        band->layer().insertSublayer(triangleLayer_, 0);
    }
    if (auto card = containerView.lock()) applyShadow(*card, ui::Color::black(), 5, 0.4, {0, 0});
    // The card's top sits at the anchor's y, which puts the caret's tip on the anchor.
    if (auto top = topAnchorConstraint.lock()) top->setConstant(currentOffsetPoint.y);
    if (auto button = reorderButton.lock()) button->setHidden(!isEditable);
    if (auto bar = bottomView.lock()) bar->setHidden(true);
    if (auto label = titleLabel.lock()) label->setText(headerTitle);
    view()->setNeedsLayout();
    layoutViewIfNeeded();
}

// Stacks the caret band, the title bar, the list and, when visible, the reorder bar, then gives
// the card their total height. With a list 132 high that is 5 + 41 + 132 = 178, or 228 with the
// bar. The top and the list's height come from the two constraints' constants, so those have to be
// set before the layout.
void PopupDropdownController::placeCard() {
    auto card = containerView.lock();
    auto table = tableView.lock();
    if (!card || !table) return;
    double top = 0, listHeight = table->frame().height();
    if (auto c = topAnchorConstraint.lock()) top = c->constant();
    if (auto c = tableHeight.lock()) listHeight = c->constant();
    // A view 390 wide gives a card of 358, with 16 left free on either side.
    const double width = std::max(0.0, view()->bounds().width() - 2 * popupDropdownCardX);
    // The caret band, the title bar and the list span the card, whatever
    // width the layout file drew them at: placed here, not by their masks.
    if (auto band = triangleContainerView.lock()) band->setFrame({0, 0, width, popupDropdownCaretBand});
    if (auto title = titleLabel.lock()) {
        // The title bar has no outlet of its own and is reached as the title's superview.
        if (auto panel = title->superview()) panel->setFrame({0, popupDropdownCaretBand, width, popupDropdownTitleBar});
        title->setFrame({16, 12, std::max(0.0, width - 16 - 50), 20});
    }
    if (auto reorder = reorderButton.lock()) reorder->setFrame({width - 40, 6, 28, 28});
    table->setFrame({0, popupDropdownCaretBand + popupDropdownTitleBar, width, listHeight});
    double height = table->frame().maxY();
    if (auto bar = bottomView.lock()) {
        bar->setFrame({0, height, width, popupDropdownBottomBar});
        // Reset and save share the bar's width, side by side.
        const auto& buttons = bar->subviews();
        // The 48 taken off are the two outer margins and the gap, 16 each. A card of 358 gives
        // buttons of 155, at 16 and at 187.
        const double half = std::max(0.0, (width - 48) / 2);
        // Relies on the bar holding exactly the reset and save buttons, in the order
        // registerLayout adds them.
        if (buttons.size() == 2) {
            buttons[0]->setFrame({16, 8, half, 34});
            buttons[1]->setFrame({32 + half, 8, half, 34});
        }
        // A hidden bar still gets its frame but adds nothing to the card's height.
        if (!bar->isHidden()) height += popupDropdownBottomBar;
    }
    card->setFrame({popupDropdownCardX, top, width, height});
    for (const auto& part : card->subviews())
        if (part->accessibilityIdentifier == popupDropdownSheetName)
            part->setFrame({0, popupDropdownCaretBand, width, std::max(0.0, height - popupDropdownCaretBand)});
    // The list's lower corners follow the sheet's when it ends the card.
    const bool listEnds = !bottomView.lock() || bottomView.lock()->isHidden();
    // While the bar is visible it ends the card, so the list's lower corners stay square.
    table->layer().cornerRadius = listEnds ? 8 : 0;
    table->layer().maskedCorners = ui::minXMaxYCorner | ui::maxXMaxYCorner;
    table->setClipsToBounds(true);
}

// Places the card first, because the caret's position is converted into the band's coordinates and
// depends on the band's final frame.
void PopupDropdownController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    placeCard();
    auto band = triangleContainerView.lock();
    if (!band) return;
    double x = view()->convert(currentOffsetPoint, band.get()).x;
    double bottom = band->bounds().maxY();
    ui::BezierPath path;
    // A triangle 10 wide and 5 high standing on the band's lower edge. For x 100 and a band 5
    // high, the points are (95, 5), (100, 0) and (105, 5).
    path.move({x - 5, bottom});
    path.addLine({x, bottom - 5});
    path.addLine({x + 5, bottom});
    path.close();
    triangleLayer_->path = path;
    triangleLayer_->frame = band->bounds();
}

void PopupDropdownController::showRows() {
    if (auto table = tableView.lock()) rows_->apply(*table, {{0, shownItems()}});
}

// The entry the row shows: after moves left unsaved, the working order's.
void PopupDropdownController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    if (!rows_->contains(indexPath)) return;
    auto item = (*rows_)[indexPath];
    // Keeps the popup alive to the end of the method, even if the callback releases the last other
    // reference to it.
    auto self = shared_from_this();
    // A completion takes precedence over the delegate, and only that path dismisses the popup
    // here. The delegate is told of the choice while the popup stays open.
    if (completion) {
        completion(item);
        dismiss(true);
    } else if (auto listener = delegate.lock()) {
        listener->popupDropdown(*this, item);
    }
}

// The first move copies dataModel into the working order and later moves build on that copy, so
// the accepted order stays untouched until the save.
void PopupDropdownController::rowMoved(ui::IndexPath from, ui::IndexPath to) {
    if (reorderDataModel.empty()) reorderDataModel = dataModel;
    auto count = static_cast<int>(reorderDataModel.size());
    // Both positions must lie within the list; any other move leaves the order as it was.
    if (from.item < 0 || from.item >= count || to.item < 0 || to.item >= count) return;
    auto moved = reorderDataModel[static_cast<std::size_t>(from.item)];
    // The target is the index after removal. Moving A from 0 to 2 in A, B, C, D first leaves B, C,
    // D and then gives B, C, A, D.
    reorderDataModel.erase(reorderDataModel.begin() + from.item);
    reorderDataModel.insert(reorderDataModel.begin() + to.item, std::move(moved));
}

// Switches the table's editing and the bar's visibility together, then lays out again because the
// bar changes the card's height. Leaving the mode does not clear reorderDataModel, so pending
// moves survive until a save or a reset.
void PopupDropdownController::setEditingState(bool editing) {
    editing_ = editing;
    if (auto table = tableView.lock()) table->setEditing(editing, true);
    if (auto bar = bottomView.lock()) bar->setHidden(!editing);
    if (isViewLoaded()) {
        view()->setNeedsLayout();
        layoutViewIfNeeded();
    }
}

void PopupDropdownController::reorderButtonPressed() { setEditingState(!editing_); }

// Drops the pending moves and shows the rows again without leaving the reorder mode.
void PopupDropdownController::resetButtonPressed() {
    reorderDataModel.clear();
    showRows();
}

// Makes the working order the accepted one, or keeps dataModel when nothing was moved. The
// delegate, if there is one, receives the whole list in either case.
void PopupDropdownController::saveButtonPessed() {
    if (!reorderDataModel.empty()) dataModel = reorderDataModel;
    // Emptied before the delegate is called, so during that call no move is pending any more.
    reorderDataModel.clear();
    auto self = shared_from_this();
    if (auto listener = delegate.lock()) listener->popupDropdown(*this, dataModel);
    setEditingState(false);
}

void PopupDropdownController::handleTapGesture(ui::GestureRecognizer& recognizer) {
    auto card = containerView.lock();
    // The card's frame includes the caret band, so a tap there counts as inside. Taps inside are
    // left to the rows and buttons.
    if (card && card->frame().contains(recognizer.location())) return;
    dismiss(true);
}

// Has to run before present, which looks the scene up in this registry. It registers the scene's
// factory and the builder that creates the views and connects the outlets.
void PopupDropdownController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerScene(storyboard, sceneIdentifier, [] { return std::make_shared<PopupDropdownController>(); });
    registry.registerNibFor<PopupDropdownController>(popupDropdownLayoutName, [](PopupDropdownController& owner) {
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        // Turns a member function into a button handler. It holds the popup weakly, as the popup's
        // own view tree holds the buttons; a tap after the popup is gone does nothing.
        auto action = [weak](void (PopupDropdownController::*method)()) {
            return [weak, method](ui::Control&) {
                if (auto popup = std::static_pointer_cast<PopupDropdownController>(weak.lock())) ((*popup).*method)();
            };
        };
        auto root = std::make_shared<ui::View>(ui::fromNib);
        // The screen beneath dimmed, so the card stands apart from what it lies on.
        root->setBackgroundColor(ui::Color(0, 0, 0, 0.3));
        // The frames given here are starting values, and placeCard replaces them with ones that
        // follow the view's width.
        auto card = std::make_shared<ui::View>(ui::fromNib, ui::Rect{popupDropdownCardX, 0, popupDropdownCardWidth, 100});
        card->accessibilityIdentifier = "PopupDropdown.card";
        auto band = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, popupDropdownCardWidth, popupDropdownCaretBand});
        band->accessibilityIdentifier = "PopupDropdown.caretBand";
        band->setBackgroundColor(ui::Color::clear());
        auto panel = std::make_shared<ui::View>(
            ui::fromNib, ui::Rect{0, popupDropdownCaretBand, popupDropdownCardWidth, popupDropdownTitleBar});
        panel->setBackgroundColor(ui::Color::white());
        panel->layer().cornerRadius = 8;
        panel->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
        // The white under the title, the list and the bar, rounded and
        // shadowed as one sheet (the card itself holds the clear caret band).
        auto sheet = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, popupDropdownCaretBand, popupDropdownCardWidth, 100});
        sheet->accessibilityIdentifier = popupDropdownSheetName;
        sheet->setBackgroundColor(ui::Color::white());
        sheet->layer().cornerRadius = 8;
        applyShadow(*sheet, ui::Color::black(), 8, 0.3, {0, 2});
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 12, 248, 20});
        title->accessibilityIdentifier = "PopupDropdown.title";
        title->font = latoFont(LatoFace::black, 12);
        title->textColor = ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0);
        auto reorder = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{280, 6, 28, 28});
        reorder->accessibilityIdentifier = "PopupDropdown.reorder";
        reorder->setImage(ui::Image::named("popup_dropdown_reorder_icon"), ui::controlStateNormal);
        reorder->addAction(ui::touchUpInside, action(&PopupDropdownController::reorderButtonPressed));
        panel->addSubview(title);
        panel->addSubview(reorder);
        auto table = std::make_shared<ui::TableView>(
            ui::Rect{0, popupDropdownCaretBand + popupDropdownTitleBar, popupDropdownCardWidth, 0}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "PopupDropdown.table";
        table->setBackgroundColor(ui::Color::white());
        table->registerClass<PopupDropdownCell>(PopupDropdownCell::reuseIdentifier);
        auto bar = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, popupDropdownCardWidth, popupDropdownBottomBar});
        bar->accessibilityIdentifier = "PopupDropdown.bottomBar";
        bar->setBackgroundColor(ui::Color::white());
        auto reset = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{16, 8, 136, 34});
        reset->accessibilityIdentifier = "PopupDropdown.reset";
        reset->setTitle("Ripristina");
        reset->setTitleColor(assetColor("azul"));
        reset->addAction(ui::touchUpInside, action(&PopupDropdownController::resetButtonPressed));
        auto save = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{168, 8, 136, 34});
        save->accessibilityIdentifier = "PopupDropdown.save";
        save->setTitle("Salva");
        save->setBackgroundColor(assetColor("azul"));
        save->setTitleColor(ui::Color::white());
        save->layer().cornerRadius = 17;
        save->addAction(ui::touchUpInside, action(&PopupDropdownController::saveButtonPessed));
        bar->addSubview(reset);
        bar->addSubview(save);
        // The order is the stacking order: the sheet goes in first, so its white background lies
        // behind the other parts.
        for (ui::ViewPtr v : {ui::ViewPtr(sheet), ui::ViewPtr(band), ui::ViewPtr(panel), ui::ViewPtr(table), ui::ViewPtr(bar)})
            card->addSubview(v);
        root->addSubview(card);
        auto top = layout::equal(card->topAnchor(), root->topAnchor());
        layout::activate({top});
        // The list's height is read by the card's placing (which lays out the
        // card and its parts by their frames), not solved: an active height
        // would hand the list to the solver at the layout file's width.
        auto height = layout::heightOf(*table, 0);
        owner.rows_->listHeight = height;
        // The outlets are weak and the returned root keeps the views alive, which is why the other
        // methods lock each one before using it.
        owner.titleLabel = title;
        owner.tableView = table;
        owner.triangleContainerView = band;
        owner.containerView = card;
        owner.topAnchorConstraint = top;
        owner.tableHeight = height;
        owner.reorderButton = reorder;
        owner.bottomView = bar;
        return root;
    });
}

} // namespace drovo
