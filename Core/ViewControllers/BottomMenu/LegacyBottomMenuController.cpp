/*
 * Shows a list of entries at the bottom of a full-screen overlay and reports the chosen one.
 * registerLayout must have run first: it builds the views and fills the weak outlets, which
 * viewDidLoad then feeds with the title and the entries. The constant of the table's height
 * constraint carries the list's height: viewDidLoad sets it from the laid-out rows, and placeMenu
 * reads it to compute the frames at each layout pass. Title and entries are read once, when the
 * view loads, so they have to be set before that; the completion is read when a row is chosen.
 */
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"

#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuControllerDelegate.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {
constexpr const char* legacyBottomMenuLayoutName = "General.BottomMenu";
// Shared by the white header, the title and the close button, which placeMenu measures from the
// same line above the table.
constexpr double legacyBottomMenuHeaderHeight = 56;

ui::Color legacyBottomMenuDefaultColor() { return {29 / 255.0, 66 / 255.0, 124 / 255.0}; }
} // namespace

// The frames suit a row of 56 points: 16 above, 24 of content, 16 below. The icon ends at 44 and
// the title starts at 60, with or without an icon. The content view owns both subviews, the
// outlets are weak.
BottomMenuTableCell::BottomMenuTableCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, cellIdentifier) {
    auto image = std::make_shared<ui::ImageView>(ui::Rect{20, 16, 24, 24});
    image->accessibilityIdentifier = "bottomMenuCell.image";
    image->contentMode = ui::ContentMode::scaleAspectFit;
    auto title = std::make_shared<ui::Label>(ui::Rect{60, 16, 310, 24});
    title->accessibilityIdentifier = "bottomMenuCell.title";
    title->font = latoFont(LatoFace::medium, 15);
    contentView()->addSubview(image);
    contentView()->addSubview(title);
    actionImageView = image;
    titleLabel = title;
}

// Cells are reused, so text, colour and image are each written every time; the null image clears
// the icon left by an earlier entry.
void BottomMenuTableCell::configure(const BottomMenuItemProtocol& item) {
    const auto color = item.bottomMenuItemColor().value_or(legacyBottomMenuDefaultColor());
    if (auto label = titleLabel.lock()) {
        label->setText(item.bottomMenuItemTitle());
        label->textColor = color;
    }
    if (auto imageView = actionImageView.lock()) {
        auto image = item.bottomMenuItemImage();
        imageView->image = image ? tinted(*image, color) : nullptr;
    }
}

namespace legacy_bottom_menu_controller {
using Source = ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, BottomMenuItemPtr>>;
} // namespace legacy_bottom_menu_controller

// The table's data source: one section, numbered 0, whose items are the entries.
struct LegacyBottomMenuController::Rows : legacy_bottom_menu_controller::Source {
    using Source = legacy_bottom_menu_controller::Source;
    Rows()
        : Source([](Source&, ui::TableView& table, ui::IndexPath indexPath, const BottomMenuItemPtr& item) {
              auto cell = table.dequeueReusableCell(BottomMenuTableCell::cellIdentifier, indexPath);
              // The dequeued cell is returned even when it is of another type or the entry is
              // null; it is just not configured.
              auto row = std::dynamic_pointer_cast<BottomMenuTableCell>(cell);
              if (row && item) row->configure(*item);
              return cell;
          }) {
        // One empty section exists from the start, so the source has a valid shape before
        // viewDidLoad applies the entries.
        setSections({{0, {}}});
    }
};

LegacyBottomMenuController::LegacyBottomMenuController()
    : BaseViewController(ClassName("LegacyBottomMenuController"), legacyBottomMenuLayoutName), rows_(std::make_shared<Rows>()) {}

LegacyBottomMenuController::~LegacyBottomMenuController() = default;

void LegacyBottomMenuController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The controller owns the recognizer and the recognizer keeps this callback, so it holds the
    // controller weakly to avoid a cycle.
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        if (auto self = std::static_pointer_cast<LegacyBottomMenuController>(weak.lock()))
            self->handleTapGesture(static_cast<ui::TapGestureRecognizer&>(recognizer));
    });
    // The recognizer sits on the whole view; if it cancelled touches, a tap on a row or on the
    // close button might not reach its target.
    tapGestureRecognizer->cancelsTouchesInView = false;
    view()->addGestureRecognizer(tapGestureRecognizer);

    if (auto gradient = std::dynamic_pointer_cast<GradientView>(view()))
        gradient->setColors({ui::Color::clear(), ui::Color(0, 0, 0, 0.3), ui::Color(0, 0, 0, 0.7)});

    if (auto label = tableTitleLabel.lock()) label->setText(tableTitle);
    if (auto table = tableView.lock()) {
        // shared_from_this requires that a shared pointer already owns the controller, as the
        // registered scene factory ensures.
        auto self = std::static_pointer_cast<LegacyBottomMenuController>(shared_from_this());
        table->setDataSource(rows_);
        // Set before the rows are applied, so that heightForRow is in place when they are
        // measured.
        table->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
        rows_->apply(*table, {{0, dataModel}});
        // The content size is valid only after this layout. Three rows of 56 give 168, which
        // becomes the constraint's constant and so the height used by placeMenu.
        table->layoutIfNeeded();
        if (auto height = tableViewHeightConstraint.lock()) height->setConstant(table->contentSize().height);
    }
    placeMenu();
    view()->layoutIfNeeded();
}

void LegacyBottomMenuController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    placeMenu();
}

void LegacyBottomMenuController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    placeMenu();
}

// Computes each frame afresh from the bounds and the height, so it can run any number of times.
// With bounds of 390 by 844, a bottom inset of 34 and three rows (168), the table spans 642 to
// 810, the fill takes the last 34 points and the header starts at 586.
void LegacyBottomMenuController::placeMenu() {
    auto table = tableView.lock();
    // view() is not touched before the view is loaded.
    if (!table || !isViewLoaded()) return;
    const auto bounds = view()->bounds();
    const double bottom = bounds.height() - view()->safeAreaInsets().bottom;
    double height = table->frame().height();
    // The constraint's constant wins over the table's current frame, which is empty until the
    // first placement.
    if (auto constraint = tableViewHeightConstraint.lock()) height = constraint->constant();
    const double top = bottom - height;
    table->setFrame({0, top, bounds.width(), height});
    // The list's white runs on under the home indicator to the screen's edge.
    if (auto fill = bottomFill_.lock()) fill->setFrame({0, bottom, bounds.width(), bounds.height() - bottom});
    if (auto header = header_.lock())
        header->setFrame({0, top - legacyBottomMenuHeaderHeight, bounds.width(), legacyBottomMenuHeaderHeight});
    // At a width of 390 the title runs from 20 to 330 and leaves 8 points before the close button
    // at 338.
    if (auto label = tableTitleLabel.lock())
        label->setFrame({20, top - legacyBottomMenuHeaderHeight + 16, bounds.width() - 80, 24});
    // The button is 36 wide and starts 52 from the right edge, which leaves a margin of 16; 10
    // above and below centre it in the header's 56.
    if (auto button = closeButton.lock())
        button->setFrame({bounds.width() - 52, top - legacyBottomMenuHeaderHeight + 10, 36, 36});
}

// Just the table's frame is spared, so a tap on the header or on the white fill also closes the
// menu.
void LegacyBottomMenuController::handleTapGesture(ui::TapGestureRecognizer& recognizer) {
    auto table = tableView.lock();
    if (table && table->frame().contains(recognizer.location())) return;
    dismiss(true);
}

void LegacyBottomMenuController::closeButtonPressed() { dismiss(true); }

std::optional<double> LegacyBottomMenuController::heightForRow(ui::TableView&, ui::IndexPath) { return rowHeight; }

// The completion takes precedence: when it is set, the delegate is not told.
void LegacyBottomMenuController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    // Leaves out a path that matches no entry, since the lookup below needs a valid one.
    if (!rows_->contains(indexPath)) return;
    const auto item = (*rows_)[indexPath];
    if (completion) {
        // Completion and entry are copied into the callback, so it does not depend on the
        // controller still being alive once the menu has gone.
        dismiss(true, [done = completion, item] { done(item); });
        return;
    }
    if (auto listener = delegate.lock()) listener->handleMenuItem(item, shared_from_this());
}

void LegacyBottomMenuController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerScene(storyboard, sceneIdentifier, [] { return std::make_shared<LegacyBottomMenuController>(); });
    // Runs for each controller whose view is built from this layout. The parent views own the
    // parts; the owner gets weak outlets to them.
    registry.registerNibFor<LegacyBottomMenuController>(legacyBottomMenuLayoutName, [](LegacyBottomMenuController& owner) {
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        // viewDidLayoutSubviews places the list, its title and the close button from the screen's bounds.
        auto root = std::make_shared<GradientView>(ui::fromNib);
        root->accessibilityIdentifier = "BottomMenu.background";
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "BottomMenu.table";
        table->setBackgroundColor(ui::Color::white());
        table->bounces = false;
        table->registerCellFactory(BottomMenuTableCell::cellIdentifier, [] { return std::make_shared<BottomMenuTableCell>(); });
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{20, 0, 310, 24});
        title->accessibilityIdentifier = "BottomMenu.title";
        title->font = latoFont(LatoFace::semiBold, 16);
        // Dark on the sheet's white header, whatever the screen behind.
        title->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
        auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{0, 0, 36, 36});
        close->accessibilityIdentifier = "BottomMenu.close";
        close->setImage(ui::Image::named("Chiudi"), ui::controlStateNormal);
        close->setTintColor(ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
        close->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<LegacyBottomMenuController>(weak.lock())) self->closeButtonPressed();
        });
        auto fill = std::make_shared<ui::View>(ui::fromNib);
        fill->accessibilityIdentifier = "BottomMenu.bottomFill";
        fill->setBackgroundColor(ui::Color::white());
        // The sheet's top: white, rounded, under the title and the close button.
        auto header = std::make_shared<ui::View>(ui::fromNib);
        header->accessibilityIdentifier = "BottomMenu.header";
        header->setBackgroundColor(ui::Color::white());
        // Rounds the top two corners; the bottom edge stays straight where it meets the table.
        header->layer().cornerRadius = 16;
        header->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
        // Later subviews are drawn above earlier ones, so the white header goes in first and the
        // title and the button stay visible over it.
        root->addSubview(header);
        root->addSubview(title);
        root->addSubview(close);
        root->addSubview(fill);
        root->addSubview(table);
        // Zero is a placeholder until viewDidLoad knows the height of the rows.
        auto height = layout::heightOf(*table, 0);
        layout::activate({height});
        owner.tableView = table;
        owner.tableTitleLabel = title;
        owner.closeButton = close;
        owner.tableViewHeightConstraint = height;
        owner.bottomFill_ = fill;
        owner.header_ = header;
        return root;
    });
}

// The fields are filled before the menu is presented, because loading the view reads the title and
// the entries. No delegate is set here, so with an empty completion a tapped row has no effect.
void showLegacyBottomMenu(ui::ViewController& presenter, std::string title, BottomMenuItems items,
                          std::function<void(const BottomMenuItemPtr&)> completion) {
    auto menu = ui::LayoutBuilderRegistry::shared().instantiate<LegacyBottomMenuController>(
        LegacyBottomMenuController::storyboard, LegacyBottomMenuController::sceneIdentifier);
    if (!menu) return;
    menu->completion = std::move(completion);
    menu->tableTitle = std::move(title);
    menu->dataModel = std::move(items);
    menu->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    menu->modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    presenter.present(menu, true);
}

} // namespace drovo
