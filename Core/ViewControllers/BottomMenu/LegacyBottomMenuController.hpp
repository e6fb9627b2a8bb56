#pragma once
// The older bottom menu: a full-screen overlay over a dimmed gradient, a
// title, a close button and a table exactly as tall as its rows. Choosing a
// row closes the menu and then runs `completion` with the entry; without one,
// the delegate hears the entry while the menu shows and closes it itself;
// without either nothing happens. A tap outside the table or the close button
// closes it without a report. Scene "BottomMenu" of the storyboard "General".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class BottomMenuControllerDelegate;

// A row of the older menu (the storyboard's prototype "bottomMenuCell").
class CORE_EXPORT BottomMenuTableCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "BottomMenuTableCell";
    static constexpr const char* cellIdentifier = "bottomMenuCell";

    BottomMenuTableCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::ImageView> actionImageView;
    std::weak_ptr<ui::Label> titleLabel;

    // The title in the entry's colour (RGB 29, 66, 124 without one), the icon
    // redrawn as a template in that colour, none without an icon.
    void configure(const BottomMenuItemProtocol& item);
};

class CORE_EXPORT LegacyBottomMenuController : public BaseViewController, public ui::TableViewDelegate {
public:
    static constexpr const char* storyboard = "General";
    static constexpr const char* sceneIdentifier = "BottomMenu";
    static constexpr double rowHeight = 56;

    LegacyBottomMenuController();
    ~LegacyBottomMenuController() override;

    // Outlets of the scene.
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> tableTitleLabel;
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;

    std::string tableTitle;
    BottomMenuItems dataModel;
    std::function<void(const BottomMenuItemPtr&)> completion;
    std::weak_ptr<BottomMenuControllerDelegate> delegate;

    // The tap anywhere on the view (it does not cancel touches).
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;

    std::optional<std::string> screenName() const override { return "menu_contestuale"; }
    void viewDidLoad() override;
    // On screen, the table sits above the home area.
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Outside the table: closes the menu (animated).
    void handleTapGesture(ui::TapGestureRecognizer& recognizer);
    void closeButtonPressed();

    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

    // The scene "BottomMenu" of "General" and its layout.
    static void registerLayout();

private:
    // The table at the bottom, as tall as the height constraint says; the
    // title and the close button above it (no solver).
    void placeMenu();
    // The entries' rows.
    struct Rows;
    std::shared_ptr<Rows> rows_;
    // White under the table, down to the screen's edge, and above it under the title.
    std::weak_ptr<ui::View> bottomFill_;
    std::weak_ptr<ui::View> header_;
};

// Shows the older menu over the presenter (over full screen, sliding up),
// with the title, the entries and the completion; nothing when the scene is
// not registered.
CORE_EXPORT void showLegacyBottomMenu(ui::ViewController& presenter, std::string title, BottomMenuItems items,
                                      std::function<void(const BottomMenuItemPtr&)> completion);

} // namespace drovo
