#pragma once
// The side menu: a panel that slides in from the leading edge over the tab
// bar with the logged-in user, the current league, the application version
// and the league's features in the sections of the user's role. The chevron
// beside the league name turns it into the list of the user's leagues, where
// a tap switches league and the edit button hides and reorders leagues (the
// order is sent to the server; storage is never written here). The panel
// opens nothing itself: it closes and hands the chosen entry to its delegate.
//
// Entries other than support stay closed until the user's team in the
// current league has accepted its legal note.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Shell/SideMenu/SideMenuLeagueCellDelegate.hpp"
#include "Core/Shell/SideMenu/SideMenuSection.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Transitioning.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class GradientView;
class RLM_Drovo;
class RoundedView;
class SideMenuControllerDelegate;
class SideMenuControllerTransition;

class CORE_EXPORT SideMenuController : public BaseXIBController,
                                       public ui::ViewControllerTransitioningDelegate,
                                       public ui::GestureRecognizerDelegate,
                                       public ui::TableViewDelegate,
                                       public SideMenuLeagueCellDelegate {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    using NotificationCount = std::map<std::int64_t, std::int64_t>;

    static constexpr double rowHeight = 40;
    static constexpr double sectionHeaderHeight = 32;
    static constexpr double leagueHeaderHeight = 40;
    static constexpr double chevronDuration = 0.2;
    // The panel's share of the screen's width (the pan closes it by that much).
    static constexpr double panelWidthShare = 5.0 / 6.0;

    // The only way to build the panel; the caller presents it animated.
    static std::shared_ptr<SideMenuController> make(NotificationCount notificationCount,
                                                    std::weak_ptr<SideMenuControllerDelegate> delegate);
    SideMenuController(Passkey, NotificationCount notificationCount, std::weak_ptr<SideMenuControllerDelegate> delegate);
    ~SideMenuController() override;

    // Outlets of the layout.
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> containerViewLeadingConstraint;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> usernameLabel;
    std::weak_ptr<ui::Label> leagueNameLabel;
    std::weak_ptr<ui::ImageView> chevronView;
    std::weak_ptr<ui::Label> emailLabel;
    std::weak_ptr<ui::Label> appVersionLabel;
    std::weak_ptr<RoundedView> notificationView;
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::Button> canceLeaguesButton;
    std::weak_ptr<ui::Button> editLeaguesButton;
    std::weak_ptr<ui::Button> saveLeaguesButton;
    std::shared_ptr<ui::View> leagueHeaderView;
    std::shared_ptr<ui::View> footerView;

    std::weak_ptr<SideMenuControllerDelegate> delegate;
    NotificationCount notificationCount;
    std::vector<SideMenuSection> dataModel;
    // Detached copies of the stored entries: editing them writes nothing.
    std::vector<std::shared_ptr<RLM_Drovo>> leagues;
    std::vector<std::shared_ptr<RLM_Drovo>> visibleLeagues;
    std::shared_ptr<SideMenuControllerTransition> transitionObject;
    std::optional<bool> hasAcceptedTerms;
    bool switchedToLeaguesView = false;
    bool isEditingLeagues() const { return isEditingLeagues_; }
    void setEditingLeagues(bool editing);

    void viewDidLoad() override;

    // Actions of the layout.
    void handlePanGesture(ui::PanGestureRecognizer& recognizer);
    void chevronViewTapped();
    void addViewTapped();
    void logoutButtonPressed();
    void leagueSettingsButtonPressed();
    void externalAreaPressed();
    void cancelLeaguesButtonPressed();
    void saveLeaguesButtonPressed();

    // Transitioning delegate: the side menu's own slide.
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(ui::ViewController& presented,
                                                                               ui::ViewController& presenting) override;
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(ui::ViewController& dismissed) override;
    // The pan does not start while the league list is edited.
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;
    ui::TableViewCellEditingStyle editingStyleForRow(ui::TableView& table, ui::IndexPath indexPath) override;
    bool shouldIndentWhileEditingRow(ui::TableView& table, ui::IndexPath indexPath) override;

    void sideMenuLeagueCell(SideMenuLeagueCell& cell, bool didChangeVisibility) override;

    // The panel's layout, under "SideMenuController", and its cells' and header's.
    static void registerLayout();
    // The duration of the pan's closing or snapping back: t / v × 10 s, within 0.2 and 1.
    static double panAnimationDuration(double translation, double velocity);

private:
    struct Rows;
    // The table's rows from the panel's state: the menu's sections, or the leagues.
    void showRows();
    // A league the person dragged while editing the list.
    void leagueMoved(ui::IndexPath from, ui::IndexPath to);
    void reloadLeagues();
    void recomputeVisibleLeagues();
    void didSelectEntry(ui::TableView& table, ui::IndexPath indexPath);
    void didSelectLeague(ui::IndexPath indexPath);
    // Closes the panel (animated), then hands the entry to the delegate;
    // nothing without a delegate.
    void closeAndSelect(SideMenuItemType type);
    // The panel at its leading constraint's offset and the area beside it (no solver).
    void placePanel();

    bool isEditingLeagues_ = false;
    std::shared_ptr<Rows> rows_;
    std::shared_ptr<ui::PanGestureRecognizer> panGestureRecognizer_;
};

} // namespace drovo
