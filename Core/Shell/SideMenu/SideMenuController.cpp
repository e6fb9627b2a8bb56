/*
 * Drives the sliding side menu, one table that shows either the menu's entries or the user's
 * leagues. `switchedToLeaguesView` and `isEditingLeagues_` decide what `showRows` puts in the
 * table, and the row, header and selection callbacks read the same flags, so a change of flag has
 * to be followed by `showRows`. Leagues live in two lists: `leagues` holds the full order and is
 * what editing changes, `visibleLeagues` is derived from it. A chosen entry closes the panel and
 * then reaches the delegate, while a chosen league is first switched through `LeagueInfo`.
 */
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <variant>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/League/LeagueOrderService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Shell/SideMenu/SideMenuCell.hpp"
#include "Core/Shell/SideMenu/SideMenuControllerDelegate.hpp"
#include "Core/Shell/SideMenu/SideMenuControllerTransition.hpp"
#include "Core/Shell/SideMenu/SideMenuLeagueCell.hpp"
#include "Core/Shell/SideMenu/SideMenuTableHeaderView.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {
constexpr const char* sideMenuLayoutName = "SideMenuController";

ui::Color sideMenuBackdrop() { return {0, 0, 0, 0.7}; }

// The legal note of the login's team in the current league: the first entry
// of its `all` list with `tipo` 0; none without login, team or entry.
bool sideMenuStoredTeam() {
    // Tells a team that isn't stored apart from a note that isn't accepted;
    // `sideMenuAcceptedTerms` alone can't, as it gives no value in more than one case.
    auto login = RLM_Login::current();
    return login && RLM_Fantasquadre::find(login->id_squadra()) != nullptr;
}

// The first entry with `tipo` 0 decides, even if a later one differs: with entries of `tipo` 1, 0
// (not accepted) and 0 (accepted) the result is false. Callers here treat no value like false.
std::optional<bool> sideMenuAcceptedTerms() {
    auto login = RLM_Login::current();
    if (!login) return std::nullopt;
    auto team = RLM_Fantasquadre::find(login->id_squadra());
    if (!team) return std::nullopt;
    for (const auto& entry : team->all())
        if (entry && entry->tipo() == 0) return entry->nota_legale();
    return std::nullopt;
}

// Hands out detached copies, so that moving leagues and switching their visibility while editing
// changes the panel's list and not the stored records. Cancelling relies on this: it reads the
// stored leagues again.
std::vector<std::shared_ptr<RLM_Drovo>> sideMenuStoredLeagues() {
    std::vector<std::shared_ptr<RLM_Drovo>> copies;
    for (const auto& league : RLM_Utenti::currentUserLeagues(true))
        if (league) copies.push_back(league->detachedCopy());
    return copies;
}

// For callbacks that may run after the panel is gone: the result is null then, and otherwise keeps
// the panel alive while the callback uses it. The cast is unchecked, so `weak` must come from a
// `Controller`.
template <class Controller>
std::shared_ptr<Controller> sideMenuSelf(const std::weak_ptr<ui::ViewController>& weak) {
    return std::static_pointer_cast<Controller>(weak.lock());
}
} // namespace

namespace side_menu_controller {
// A row of the panel: an entry of the menu, or one of the user's leagues.
using Row = std::variant<SideMenuItem, std::shared_ptr<RLM_Drovo>>;
using Section = ui::SectionModel<int, Row>;
using Source = ui::TableViewSectionedReloadDataSource<Section>;
} // namespace side_menu_controller

// A struct of its own rather than an alias, because a nested struct can be declared in the class
// and defined here, next to the row types it needs.
struct SideMenuController::Rows : side_menu_controller::Source {
    using side_menu_controller::Source::Source;
};

// The place to create the menu. The transitioning delegate is the menu itself, which needs a
// shared pointer that doesn't exist yet inside the constructor, so it is set afterwards. With
// `overFullScreen` the screen below stays in place and shows through the dark backdrop.
std::shared_ptr<SideMenuController> SideMenuController::make(NotificationCount notificationCount,
                                                             std::weak_ptr<SideMenuControllerDelegate> delegate) {
    auto menu = std::make_shared<SideMenuController>(Passkey{}, std::move(notificationCount), std::move(delegate));
    menu->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    menu->transitioningDelegate = std::static_pointer_cast<ui::ViewControllerTransitioningDelegate>(menu);
    return menu;
}

SideMenuController::SideMenuController(Passkey, NotificationCount counts, std::weak_ptr<SideMenuControllerDelegate> menuDelegate)
    : BaseXIBController(ClassName("SideMenuController")),
      delegate(std::move(menuDelegate)),
      notificationCount(std::move(counts)),
      dataModel(SideMenuSection::makeSections()),
      transitionObject(std::make_shared<SideMenuControllerTransition>(TransitionMode::present,
                                                                      SideMenuControllerTransition::sideMenuDuration)),
      hasAcceptedTerms(sideMenuAcceptedTerms()) {
    // The panel owns its rows, so they never outlive it.
    rows_ = std::make_shared<Rows>([this](side_menu_controller::Source&, ui::TableView& table, ui::IndexPath,
                                          const side_menu_controller::Row& row) -> std::shared_ptr<ui::TableViewCell> {
        // The kind of row picks the cell, whatever the mode flags say. A league without an entry
        // in `notificationCount` counts as having nothing unread. `shared_from_this` works here
        // because cells are asked for after `make` has finished, not during construction.
        if (const auto* league = std::get_if<std::shared_ptr<RLM_Drovo>>(&row)) {
            auto cell = dequeueReusableCell<SideMenuLeagueCell>(table);
            if (cell && *league) {
                auto count = notificationCount.find((*league)->id());
                const bool unread = count != notificationCount.end() && count->second > 0;
                cell->configure(**league, unread, isEditingLeagues_);
                cell->delegate = std::static_pointer_cast<SideMenuLeagueCellDelegate>(
                    std::static_pointer_cast<SideMenuController>(shared_from_this()));
            }
            return cell;
        }
        auto cell = dequeueReusableCell<SideMenuCell>(table);
        if (cell) cell->configure(std::get<SideMenuItem>(row));
        return cell;
    });
    // Rows can be dragged just while the league list is being edited. The table then shows
    // `leagues` in full, so the positions given to `leagueMoved` are positions in that list.
    rows_->canMoveRowAtIndexPath = [this](side_menu_controller::Source&, ui::IndexPath) {
        return switchedToLeaguesView && isEditingLeagues_;
    };
    rows_->rowMoved = [this](side_menu_controller::Source&, ui::IndexPath from, ui::IndexPath to) { leagueMoved(from, to); };
}

SideMenuController::~SideMenuController() = default;

// Fills the outlets the layout has set, then connects the table. The leagues are read first
// because the chevron and the rows depend on them. User and league texts fall back to empty
// strings when nothing is stored.
void SideMenuController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    reloadLeagues();
    auto user = RLM_Utenti::current();
    if (auto label = usernameLabel.lock()) label->setText(user ? user->username() : std::string());
    if (auto label = emailLabel.lock()) label->setText(user ? user->email() : std::string());
    auto current = RLM_Drovo::current();
    if (auto label = leagueNameLabel.lock()) label->setText(current ? current->nome() : std::string());
    std::int64_t unread = 0;
    // The dot sums over every league in the counts, not just the current one: counts of 0, 2 and 1
    // make 3 and show it, while an empty map makes 0 and hides it.
    for (const auto& [league, count] : notificationCount) unread += count;
    if (auto dot = notificationView.lock()) dot->setHidden(unread == 0);
    if (auto label = appVersionLabel.lock()) label->setText("Versione " + ApplicationKeys::appVersion().value_or(""));

    if (auto gradient = gradientView.lock()) {
        // The corners are rounded again whenever the bounds change, as the header's size follows
        // the screen and the safe area. The observer holds the gradient weakly; a strong pointer
        // would make the view own itself through its own callback.
        std::weak_ptr<GradientView> weakGradient = gradient;
        gradient->observeBounds([weakGradient](ui::Rect) {
            if (auto view = weakGradient.lock()) roundCorners(*view, ui::minXMaxYCorner | ui::maxXMaxYCorner, 15);
        });
        roundCorners(*gradient, ui::minXMaxYCorner | ui::maxXMaxYCorner, 15);
    }
    if (auto panel = containerView.lock()) applyShadow(*panel, ui::Color::black(), 5, 0.3, {0, 0});
    // Hidden leagues count too, so a user with one visible and one hidden league can still open
    // the list and bring the second back. `chevronViewTapped` applies the same limit.
    if (auto chevron = chevronView.lock()) chevron->setHidden(leagues.size() < 2);

    if (auto table = tableView.lock()) {
        table->setTableFooterView(footerView);
        // The cell and header types are registered before `showRows` first asks the table for
        // rows, because dequeuing looks them up.
        registerNib<SideMenuCell>(*table);
        registerNib<SideMenuLeagueCell>(*table);
        registerHeaderFooterNib<SideMenuTableHeaderView>(*table);
        table->sectionHeaderTopPadding = 8;
        auto self = std::static_pointer_cast<SideMenuController>(shared_from_this());
        table->setDataSource(rows_);
        table->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
        showRows();
    }
    // Puts the three league buttons in their resting state, with edit shown and save and cancel
    // hidden.
    setEditingLeagues(false);
    placePanel();
}

void SideMenuController::placePanel() {
    // The constraints place the panel; a new leading offset takes effect at the next pass.
    if (isViewLoaded()) view()->setNeedsLayout();
}

// ---- data

void SideMenuController::reloadLeagues() {
    leagues = sideMenuStoredLeagues();
    recomputeVisibleLeagues();
}

// Keeps the order of `leagues` and shares its objects, so both lists point to the same copies. It
// has to be called after a change of order or visibility for the list outside editing to show it.
void SideMenuController::recomputeVisibleLeagues() {
    visibleLeagues.clear();
    for (const auto& league : leagues)
        if (league->visibile()) visibleLeagues.push_back(league);
}

// The flag is set first, since `showRows` and the league cells read it. Turning editing on shows
// `leagues` with the hidden ones included; turning it off shows `visibleLeagues`, so callers that
// changed leagues recompute that list before they call this.
void SideMenuController::setEditingLeagues(bool editing) {
    isEditingLeagues_ = editing;
    if (auto button = editLeaguesButton.lock()) button->setHidden(editing);
    if (auto button = saveLeaguesButton.lock()) button->setHidden(!editing);
    if (auto button = canceLeaguesButton.lock()) button->setHidden(!editing);
    if (auto table = tableView.lock()) {
        table->setEditing(editing);
        showRows();
    }
}

// ---- actions

void SideMenuController::handlePanGesture(ui::PanGestureRecognizer& recognizer) {
    auto constraint = containerViewLeadingConstraint.lock();
    if (!constraint) return;
    const double translation = recognizer.translation().x;
    switch (recognizer.state()) {
    case ui::GestureRecognizer::State::began:
    case ui::GestureRecognizer::State::changed:
        // The translation counts from the start of the drag, so it is set and not added. Positive
        // values are cut to 0, which keeps the panel from leaving the screen's edge: 40 gives 0,
        // -60 gives -60.
        constraint->setConstant(std::min(translation, 0.0));
        placePanel();
        view()->layoutIfNeeded();
        break;
    case ui::GestureRecognizer::State::ended: {
        const double velocity = recognizer.velocity().x;
        const double duration = panAnimationDuration(translation, velocity);
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        // The direction at release decides, not the distance: any speed towards the leading edge
        // closes the panel, while standing still or moving back opens it again. The closing offset
        // is the panel's full width, because the panel is `panelWidthShare` of the root.
        if (velocity < 0) {
            constraint->setConstant(-view()->bounds().width() * panelWidthShare);
            ui::View::animate(
                duration,
                [weak] {
                    if (auto self = sideMenuSelf<SideMenuController>(weak)) {
                        self->placePanel();
                        // Laying out inside the animation block is what makes the new offset
                        // slide; outside it the panel would jump.
                        self->view()->layoutIfNeeded();
                        self->view()->setBackgroundColor(ui::Color::clear());
                    }
                },
                [weak](bool) {
                    // Dismissed without animation, as the panel has already slid out and the
                    // backdrop has faded.
                    if (auto self = weak.lock()) self->dismiss(false);
                });
        } else {
            constraint->setConstant(0);
            ui::View::animate(duration, [weak] {
                if (auto self = sideMenuSelf<SideMenuController>(weak)) {
                    self->placePanel();
                    self->view()->layoutIfNeeded();
                    self->view()->setBackgroundColor(sideMenuBackdrop());
                }
            });
        }
        break;
    }
    default: break;
    }
}

// Ten times the time the drag's distance takes at the release speed, held between 0.2 and 1
// second. A translation of -30 at -600 gives 0.05 * 10 = 0.5; -200 at -400 gives 5 and is cut to
// 1. Opposite signs give a negative number and so 0.2. The test for NaN has to come before the
// clamp, which would pass NaN through.
double SideMenuController::panAnimationDuration(double translation, double velocity) {
    const double duration = translation / velocity * 10;
    // A release without speed (0 / 0) takes the shortest time.
    if (std::isnan(duration)) return 0.2;
    return std::clamp(duration, 0.2, 1.0);
}

void SideMenuController::chevronViewTapped() {
    if (leagues.size() < 2) return;
    switchedToLeaguesView = !switchedToLeaguesView;
    // Leaving the league list ends editing as well, so the menu's entries don't appear in a table
    // that is still in edit mode.
    if (!switchedToLeaguesView) setEditingLeagues(false);
    if (auto table = tableView.lock()) {
        // The footer with the add, logout and version lines belongs to the entries alone.
        // `footerView` keeps it alive while the table doesn't hold it.
        table->setTableFooterView(switchedToLeaguesView ? nullptr : footerView);
        showRows();
    }
    if (auto chevron = chevronView.lock()) {
        ui::View::animate(chevronDuration, [chevron] {
            // Each tap adds half a turn to the present transform, so the second tap completes the
            // circle and the chevron points as it did at first.
            chevron->setTransform(chevron->transform().concatenating(ui::AffineTransform::rotation(std::numbers::pi)));
        });
    }
}

void SideMenuController::addViewTapped() { closeAndSelect(SideMenuItemType::joinLeague); }

void SideMenuController::logoutButtonPressed() {
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    ConfirmPopupConfiguration configuration;
    configuration.description = ui::AttributedString(localizedString("side_menu_logout_confirm"));
    configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::right;
    popup->configuration = configuration;
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // Runs on confirmation. The session ends before the panel closes, so the delegate hears of
    // `logout` when the user is already logged out. The logout itself doesn't depend on the panel
    // still being there.
    popup->completionBlock = [weak] {
        UserSessionManager::logout();
        if (auto self = sideMenuSelf<SideMenuController>(weak)) self->closeAndSelect(SideMenuItemType::logout);
    };
    present(popup, true);
}

void SideMenuController::leagueSettingsButtonPressed() { setEditingLeagues(true); }

void SideMenuController::externalAreaPressed() { dismiss(true); }

// Drops the edits by reading the stored leagues again. The reload comes first, because leaving
// edit mode redraws the rows from the lists.
void SideMenuController::cancelLeaguesButtonPressed() {
    reloadLeagues();
    setEditingLeagues(false);
}

// Sends the whole list in its edited order, hidden leagues included, each with its visibility. The
// indicator is hidden before the check for the panel, so it goes away even if the panel has closed
// meanwhile. After a failure the panel stays in edit mode with the changes kept, so the user can
// save again or cancel.
void SideMenuController::saveLeaguesButtonPressed() {
    ActivityIndicatorView::shared()->show(false);
    std::vector<LeagueOrderRequest> order;
    order.reserve(leagues.size());
    for (const auto& league : leagues) order.push_back({league->id(), league->visibile()});
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    LeagueOrderService(std::move(order))
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [weak](fnd::Result<LeagueOrderService::ResponseModel> result) {
                     ActivityIndicatorView::shared()->hide();
                     auto self = sideMenuSelf<SideMenuController>(weak);
                     if (!self) return;
                     if (result.isFailure()) {
                         ToastPresenter::shared()->showOn(errorToastText(result.error()), ToastStyle::legacyError, self->view());
                         return;
                     }
                     self->recomputeVisibleLeagues();
                     self->setEditingLeagues(false);
                 });
}

// The delegate is told in the dismissal's completion, so that the destination opens once the panel
// is gone. It is captured on its own, weakly, because the panel may no longer exist by then.
// Without a living delegate nothing happens, and the panel stays open.
void SideMenuController::closeAndSelect(SideMenuItemType type) {
    std::weak_ptr<SideMenuControllerDelegate> listener = delegate;
    if (!listener.lock()) return;
    dismiss(true, [listener, type] {
        if (auto target = listener.lock()) target->sideMenuDidSelectItem(type);
    });
}

// ---- transitioning and pan delegates

std::shared_ptr<ui::AnimatedTransitioning> SideMenuController::animationControllerForPresented(ui::ViewController&,
                                                                                               ui::ViewController&) {
    // One transition object serves both directions, so its mode must be set each time before it is
    // handed out.
    transitionObject->transitionMode = TransitionMode::present;
    return transitionObject;
}

std::shared_ptr<ui::AnimatedTransitioning> SideMenuController::animationControllerForDismissed(ui::ViewController&) {
    transitionObject->transitionMode = TransitionMode::dismiss;
    return transitionObject;
}

// While the leagues are being edited a drag belongs to the table's row reordering, so the panel
// doesn't follow the finger then.
bool SideMenuController::gestureRecognizerShouldBegin(ui::GestureRecognizer&) {
    auto table = tableView.lock();
    return !(table && table->isEditing());
}

// ---- table

void SideMenuController::showRows() {
    auto table = tableView.lock();
    if (!table) return;
    // Rebuilds the whole content for the current mode. The league list is a single section. The
    // menu gets one section for each element of `dataModel`, in the same order and with empty ones
    // kept, because the header and selection callbacks use the section number as an index into
    // `dataModel`.
    std::vector<side_menu_controller::Section> sections;
    if (switchedToLeaguesView) {
        side_menu_controller::Section list{0, {}};
        for (const auto& league : isEditingLeagues_ ? leagues : visibleLeagues) list.items.emplace_back(league);
        sections.push_back(std::move(list));
    } else {
        for (std::size_t i = 0; i < dataModel.size(); ++i) {
            side_menu_controller::Section entries{static_cast<int>(i), {}};
            for (const auto& item : dataModel[i].items) entries.items.emplace_back(item);
            sections.push_back(std::move(entries));
        }
    }
    rows_->apply(*table, std::move(sections));
}

void SideMenuController::leagueMoved(ui::IndexPath from, ui::IndexPath to) {
    const auto size = static_cast<std::int64_t>(leagues.size());
    // Both positions must lie inside the list. The target counts after the removal, so no
    // correction is needed: moving 0 to 2 in A, B, C first leaves B, C and then inserts at 2,
    // which is the end, giving B, C, A.
    if (from.item < 0 || from.item >= size || to.item < 0 || to.item >= size) return;
    auto league = leagues[static_cast<std::size_t>(from.item)];
    leagues.erase(leagues.begin() + from.item);
    leagues.insert(leagues.begin() + to.item, std::move(league));
    recomputeVisibleLeagues();
}

std::optional<double> SideMenuController::heightForRow(ui::TableView&, ui::IndexPath) { return rowHeight; }

// Has to agree with `viewForHeader`: a section without a title view gets height 0, so that no
// empty strip is left. The league list has its one header with the edit, save and cancel buttons.
std::optional<double> SideMenuController::heightForHeader(ui::TableView&, int section) {
    if (switchedToLeaguesView) return leagueHeaderHeight;
    if (section < 0 || static_cast<std::size_t>(section) >= dataModel.size()) return 0.0;
    return sideMenuSectionHasHeader(dataModel[static_cast<std::size_t>(section)].type) ? sectionHeaderHeight : 0.0;
}

std::shared_ptr<ui::View> SideMenuController::viewForHeader(ui::TableView& table, int section) {
    if (switchedToLeaguesView) return leagueHeaderView;
    if (section < 0 || static_cast<std::size_t>(section) >= dataModel.size()) return nullptr;
    const auto type = dataModel[static_cast<std::size_t>(section)].type;
    if (!sideMenuSectionHasHeader(type)) return nullptr;
    auto header = dequeueXIBHeaderFooter<SideMenuTableHeaderView>(table);
    if (!header) return nullptr;
    if (auto title = header->titleLabel.lock()) title->setText(sideMenuSectionTitle(type));
    return header;
}

// Taps on leagues are ignored while editing, when the row numbers refer to `leagues`, whereas
// `didSelectLeague` looks them up in `visibleLeagues`.
void SideMenuController::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
    if (switchedToLeaguesView) {
        if (!isEditingLeagues_) didSelectLeague(indexPath);
        return;
    }
    didSelectEntry(table, indexPath);
}

void SideMenuController::didSelectEntry(ui::TableView& table, ui::IndexPath indexPath) {
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.item);
    // The signed values are tested for being negative before the unsigned copies are used as
    // indexes, as a negative number turns into a huge one in the conversion.
    if (indexPath.section < 0 || section >= dataModel.size() || indexPath.item < 0 || row >= dataModel[section].items.size())
        return;
    const auto& item = dataModel[section].items[row];
    auto type = sideMenuItemTypeFromRaw(item.sideMenuIdentifier);
    if (!type) return;
    // The team may have arrived since the panel opened.
    if (!hasAcceptedTerms.value_or(false)) hasAcceptedTerms = sideMenuAcceptedTerms();
    // Without an accepted note just the entry "support" opens; the others are refused with a
    // toast, and the row is deselected so it can be tapped again. Once the note has been read as
    // accepted it isn't looked up again for this panel.
    if (!hasAcceptedTerms.value_or(false) && item.sideMenuIdentifier != "support") {
        table.deselectRow(indexPath, true);
        // A team list that failed to load is no proof that the user has no team.
        if (!sideMenuStoredTeam() && LeagueInfo::shared().teamsLoadFailed()) {
            ToastPresenter::shared()->showOn(localizedString("team_load_error"), ToastStyle::legacyError, view());
            LeagueInfo::shared().retryTeamsLoad();
            return;
        }
        ToastPresenter::shared()->showOn(localizedString("team_creation_error"), ToastStyle::legacyError, view());
        return;
    }
    closeAndSelect(*type);
}

// The row number refers to `visibleLeagues`, the list shown outside editing. The league's pointer
// is captured by the callback, so the copy lives until the switch has ended, even if the lists are
// rebuilt meanwhile.
void SideMenuController::didSelectLeague(ui::IndexPath indexPath) {
    if (indexPath.item < 0 || static_cast<std::size_t>(indexPath.item) >= visibleLeagues.size()) return;
    auto league = visibleLeagues[static_cast<std::size_t>(indexPath.item)];
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    LeagueInfo::shared().switchLeague(*league, [weak, league, indexPath](std::optional<fnd::Error> error) {
        ActivityIndicatorView::shared()->hide();
        if (error) {
            // Hostless, it goes above what is presented: the panel stays open, and on the
            // root, under it, only a sliver of the toast would show.
            ToastPresenter::shared()->show(errorToastText(*error), ToastStyle::legacyError);
            // The league was not chosen: its row reads as the others again.
            if (auto self = sideMenuSelf<SideMenuController>(weak))
                if (auto table = self->tableView.lock()) table->deselectRow(indexPath, true);
            return;
        }
        auto self = sideMenuSelf<SideMenuController>(weak);
        if (!self) return;
        // The panel doesn't close itself after a switch; the delegate receives it along with the
        // league and decides what follows.
        if (auto listener = self->delegate.lock()) listener->sideMenuController(*self, *league);
    });
}

// Together with `shouldIndentWhileEditingRow` this leaves an edited row without a delete or insert
// control and without the gap for one, so what editing adds is the reordering.
ui::TableViewCellEditingStyle SideMenuController::editingStyleForRow(ui::TableView&, ui::IndexPath) {
    return ui::TableViewCellEditingStyle::none;
}

bool SideMenuController::shouldIndentWhileEditingRow(ui::TableView&, ui::IndexPath) { return false; }

void SideMenuController::sideMenuLeagueCell(SideMenuLeagueCell& cell, bool didChangeVisibility) {
    auto table = tableView.lock();
    if (!table) return;
    auto indexPath = table->indexPathForCell(cell);
    // The cell's position is looked up at the time of the tap, since rows may have moved since it
    // was configured. It is an index into `leagues`, the list shown while editing. The flag is
    // stored as the new visibility; `visibleLeagues` follows with the next move or a successful
    // save.
    if (!indexPath || indexPath->item < 0 || static_cast<std::size_t>(indexPath->item) >= leagues.size()) return;
    leagues[static_cast<std::size_t>(indexPath->item)]->visibile = didChangeVisibility;
}

// ---- layout

void SideMenuController::registerLayout() {
    // The cells and the section header come first, as the panel's table loads them by name. The
    // panel's own builder runs later, once for each controller that loads its view.
    SideMenuCell::registerLayout();
    SideMenuLeagueCell::registerLayout();
    SideMenuTableHeaderView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNibFor<SideMenuController>(sideMenuLayoutName, [](SideMenuController& owner) {
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        // Turns a method of the controller into a button handler. The controller is held weakly,
        // because it owns the view tree, the tree owns the buttons and the buttons own their
        // handlers: a strong pointer would close that circle.
        auto action = [weak](void (SideMenuController::*method)()) {
            return [weak, method](ui::Control&) {
                if (auto self = sideMenuSelf<SideMenuController>(weak)) ((*self).*method)();
            };
        };
        // The panel and everything in it follow the screen by constraints;
        // the root's first size is only where the layout starts from.
        constexpr double width = 325, height = 700, headerBelowSafeArea = 103;
        // Dividing by the share makes the panel 325 wide in this first size.
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width / panelWidthShare, height});
        root->accessibilityIdentifier = "SideMenu.root";

        auto outside = std::make_shared<ui::View>(ui::fromNib);
        outside->accessibilityIdentifier = "SideMenu.outside";
        outside->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
            if (auto self = sideMenuSelf<SideMenuController>(weak)) self->externalAreaPressed();
        }));

        auto panel = std::make_shared<ui::View>(ui::fromNib);
        panel->accessibilityIdentifier = "SideMenu.container";
        panel->setBackgroundColor(ui::Color::white());

        auto header = std::make_shared<GradientView>(ui::fromNib, ui::Rect{0, 0, width, 150});
        namespace edge = layout::edges;
        header->accessibilityIdentifier = "SideMenu.header";
        applyBrandGradient(*header);
        auto makeLabel = [](ui::Identifier::Set identifier, LatoFace face, double size, double lineHeight) {
            auto label = std::make_shared<ui::Label>(ui::fromNib);
            label->accessibilityIdentifier = std::move(identifier);
            label->font = latoFont(face, size);
            label->textColor = ui::Color::white();
            layout::fixSize(*label, -1, lineHeight);
            return label;
        };
        auto username = makeLabel("SideMenu.username", LatoFace::bold, 18, 22);
        auto email = makeLabel("SideMenu.email", LatoFace::medium, 13, 18);
        auto leagueName = makeLabel("SideMenu.leagueName", LatoFace::semiBold, 15, 22);
        // The header's texts in one column on its bottom edge, so they stay put
        // as the safe area above them grows the header: the user's name and
        // e-mail, and 20 under them the league's name, clear of the chevron.
        auto texts = layout::column(2, {username, email, layout::boxed(leagueName, {0, 0, 0, 36})});
        texts->setCustomSpacing(20, email);
        layout::pin(texts, *header, {0, 20, 16, 20}, edge::sides | edge::bottom);
        auto chevron = std::make_shared<ui::ImageView>(ui::fromNib);
        chevron->accessibilityIdentifier = "SideMenu.chevron";
        chevron->image = ui::Image::named("side_menu_chevron");
        layout::pin(chevron, *header, {0, 0, 16, 28}, edge::trailing | edge::bottom);
        layout::fixSize(*chevron, 24, 24);
        chevron->setUserInteractionEnabled(true);
        chevron->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
            if (auto self = sideMenuSelf<SideMenuController>(weak)) self->chevronViewTapped();
        }));
        auto dot = std::make_shared<RoundedView>(ui::fromNib);
        dot->accessibilityIdentifier = "SideMenu.notification";
        dot->setBackgroundColor(ui::Color(245 / 255.0, 83 / 255.0, 83 / 255.0));
        // Sits on the chevron's upper trailing corner: it spans 22 to 30 from the edge and 32 to
        // 40 from the bottom, and the chevron 28 to 52 and 16 to 40. It is added after the chevron
        // and so lies on top of it.
        layout::pin(dot, *header, {0, 0, 32, 22}, edge::trailing | edge::bottom);
        layout::fixSize(*dot, 8, 8);

        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 150, width, height - 150}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "SideMenu.table";
        table->setBackgroundColor(ui::Color::white());
        table->separatorStyle = ui::TableView::SeparatorStyle::none;

        auto leagueHeader = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width, leagueHeaderHeight});
        leagueHeader->accessibilityIdentifier = "SideMenu.leagueHeader";
        leagueHeader->setBackgroundColor(ui::Color::white());
        auto makeButton = [](ui::Identifier::Set identifier, const std::string& title) {
            auto button = std::make_shared<ui::Button>(ui::fromNib);
            button->accessibilityIdentifier = std::move(identifier);
            button->setTitle(title, ui::controlStateNormal);
            button->setTitleColor(assetColor("primary"));
            button->titleLabel()->font = latoFont(LatoFace::semiBold, 15);
            return button;
        };
        // The league list's buttons, 80 × 32 at its top corners (edit and save in one place).
        auto atCorner = [&leagueHeader](const std::shared_ptr<ui::Button>& button, unsigned side) {
            layout::pin(button, *leagueHeader, {4, 20, 0, 20}, edge::top | side);
            layout::fixSize(*button, 80, 32);
        };
        auto edit = makeButton("SideMenu.editLeagues", localizedString("side_menu_edit_leagues"));
        edit->addAction(ui::touchUpInside, action(&SideMenuController::leagueSettingsButtonPressed));
        auto cancel = makeButton("SideMenu.cancelLeagues", localizedString("side_menu_cancel_leagues"));
        cancel->addAction(ui::touchUpInside, action(&SideMenuController::cancelLeaguesButtonPressed));
        auto save = makeButton("SideMenu.saveLeagues", localizedString("side_menu_save_leagues"));
        save->addAction(ui::touchUpInside, action(&SideMenuController::saveLeaguesButtonPressed));
        atCorner(cancel, edge::leading);
        atCorner(edit, edge::trailing);
        // Save takes the same corner as edit; `setEditingLeagues` shows one of the two at a time.
        atCorner(save, edge::trailing);

        auto footer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, width, 140});
        footer->accessibilityIdentifier = "SideMenu.footer";
        // A table places its footer by frame, so the footer keeps its autoresizing mask and a
        // fixed height, unlike the views placed by constraints below.
        footer->autoresizingMask = ui::flexibleWidth;
        auto add = std::make_shared<Button>(ButtonStyle::primaryLarge(), ui::Rect{});
        add->accessibilityIdentifier = "SideMenu.addLeague";
        add->setTitle(localizedString("side_menu_add_league"));
        add->addAction(ui::touchUpInside, action(&SideMenuController::addViewTapped));
        auto logout = makeButton("SideMenu.logout", localizedString("side_menu_logout"));
        logout->setTitleColor(assetColor("error"));
        logout->addAction(ui::touchUpInside, action(&SideMenuController::logoutButtonPressed));
        auto version = std::make_shared<ui::Label>(ui::fromNib);
        version->accessibilityIdentifier = "SideMenu.appVersion";
        version->font = latoFont(LatoFace::medium, 11);
        version->textColor = ui::Color(102 / 255.0, 112 / 255.0, 133 / 255.0);
        // The footer's three lines, across it at 20 from its sides.
        for (const auto& [line, y, lineHeight] :
             {std::tuple<std::shared_ptr<ui::View>, double, double>{add, 12, 40}, {logout, 60, 40}, {version, 108, 20}}) {
            // The lines run from 12 to 52, 60 to 100 and 108 to 128, which leaves 12 of the
            // footer's 140 free at the bottom. A line added here needs a taller footer.
            layout::pin(line, *footer, {y, 20, 0, 20}, edge::top | edge::sides);
            layout::fixSize(*line, -1, lineHeight);
        }

        panel->addSubview(header);
        panel->addSubview(table);
        root->addSubview(outside);
        root->addSubview(panel);
        // Without this, constraints derived from the frames would compete with the ones activated
        // below.
        for (const auto& placed : std::initializer_list<std::shared_ptr<ui::View>>{outside, panel, header, table})
            placed->translatesAutoresizingMaskIntoConstraints = false;
        // The header grows by the safe area above it, so its texts stay below the status bar.
        auto leading = layout::equal(panel->leadingAnchor(), root->leadingAnchor());
        // `leading` is kept in a variable because the pan gesture moves the panel by changing its
        // constant. The outside area is tied to the panel's trailing side, so it grows as the
        // panel slides away. With a top safe area of 47 the header ends at 47 + 103 = 150, and the
        // table takes the rest of the panel.
        layout::activate({
            leading,
            layout::edgesTo(*panel, *root, {}, layout::edges::top | layout::edges::bottom),
            layout::scaled(panel->widthAnchor(), root->widthAnchor(), panelWidthShare, 0),
            layout::after(*outside, *panel),
            layout::edgesTo(*outside, *root, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
            layout::edgesTo(*header, *panel, {}, layout::edges::top | layout::edges::sides),
            layout::equal(header->bottomAnchor(), panel->safeAreaTopAnchor(), headerBelowSafeArea),
            layout::below(*table, *header),
            layout::edgesTo(*table, *panel, {}, layout::edges::sides | layout::edges::bottom),
        });

        auto pan = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
            if (auto self = sideMenuSelf<SideMenuController>(weak))
                self->handlePanGesture(static_cast<ui::PanGestureRecognizer&>(recognizer));
        });
        // Sends the recognizer's question through `gestureRecognizerShouldBegin`, which is what
        // stops the panel from moving while leagues are reordered. The recognizer sits on the
        // root, so a drag may start on the panel or beside it.
        pan->delegate = std::static_pointer_cast<ui::GestureRecognizerDelegate>(sideMenuSelf<SideMenuController>(weak));
        root->addGestureRecognizer(pan);

        owner.panGestureRecognizer_ = pan;
        // Hands the views to the controller, whose methods reach them through these outlets. A
        // view added to the layout that the controller has to update needs its line here.
        owner.tableView = table;
        owner.containerViewLeadingConstraint = leading;
        owner.containerView = panel;
        owner.usernameLabel = username;
        owner.leagueNameLabel = leagueName;
        owner.chevronView = chevron;
        owner.emailLabel = email;
        owner.appVersionLabel = version;
        owner.notificationView = dot;
        owner.gradientView = header;
        owner.canceLeaguesButton = cancel;
        owner.editLeaguesButton = edit;
        owner.saveLeaguesButton = save;
        // These two aren't in the panel's view tree, so the controller's own strong pointers keep
        // them alive until the table takes them as header and footer.
        owner.leagueHeaderView = leagueHeader;
        owner.footerView = footer;
        return root;
    });
}

} // namespace drovo
