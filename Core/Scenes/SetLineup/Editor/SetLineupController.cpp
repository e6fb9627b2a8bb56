/*
 * Builds the line-up editor in code and ties it to its view model. loadView creates the views and
 * constraints, bindOutputs turns the view model's streams into changes of those views, and
 * bindInputs sends taps back through relays. Parts serves as data source holder and as delegate
 * for item sizes, drags and drops, and passes drops on to the view model. Hiding or resizing a
 * piece of the column is done in two steps: the view or stored height changes first, then
 * updateColumn rewrites the constraint constants from that state.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupFieldLayout.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuItem.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGif.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedAnimatedDataSource.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/DropInteraction.hpp"
#include "Platform/UI/FeedbackGenerator.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayerAnimation.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewSnapshot.hpp"

namespace drovo {

namespace {

using SetLineupEditorSections = ui::CollectionViewSectionedAnimatedDataSource<SetLineupSection>;
using SetLineupEditorPlayers = ui::CollectionViewSectionedReloadDataSource<ChoosePlayerSection>;
using SetLineupEditorMenu = ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<int, SetLineupMenuCellViewModel>>;

// Translates the view model's own drop types into the toolkit's by their numeric values. The
// enumerators on both sides must therefore keep the same numbers: reordering or inserting one on a
// single side would compile and silently propose a different drop.
ui::DropProposal setLineupEditorProposal(std::pair<SetLineupDropIntent, SetLineupDropOperation> p) {
    ui::DropProposal proposal;
    proposal.intent = static_cast<ui::DropIntent>(static_cast<int>(p.first));
    proposal.operation = static_cast<ui::DropOperation>(static_cast<unsigned>(p.second));
    return proposal;
}

// Shared by the field's and the bench's data sources, with `bench` choosing between their cell
// classes. An empty place becomes an "add" cell and a taken one a player cell. The item of an
// empty place must carry its info, which is dereferenced here to configure the cell.
std::shared_ptr<ui::CollectionViewCell> setLineupEditorCell(ui::CollectionView& cv, ui::IndexPath p,
                                                            const SetLineupCellType& item, bool bench) {
    if (item.isEmpty()) {
        if (bench) {
            auto cell = cv.dequeue<SetLineupAddBenchPlayerCell>(SetLineupAddBenchPlayerCell::typeName, p);
            if (cell) cell->configure(*item.info);
            return cell;
        }
        auto cell = cv.dequeue<SetLineupAddPlayerCell>(SetLineupAddPlayerCell::typeName, p);
        if (cell) cell->configure(item.info->roles);
        return cell;
    }
    // The bench cell is dequeued under its own identifier but handled as a field player cell, so
    // its class has to stay derived from that one. Both kinds are then configured through the same
    // call.
    auto cell = bench ? cv.dequeue<SetLineupFieldPlayerCell>(SetLineupBenchPlayerCell::typeName, p)
                      : cv.dequeue<SetLineupFieldPlayerCell>(SetLineupFieldPlayerCell::typeName, p);
    if (cell) cell->configure(item.playerViewModel);
    return cell;
}

// Names the button by the controller's type name, a dot and the outlet, as setLineupEditorView
// does for other views. Anything that looks a view up by its accessibility identifier depends on
// this form, so renaming an outlet string changes what it finds.
std::shared_ptr<ui::Button> setLineupEditorButton(const std::string& outlet, ui::Rect frame,
                                                  const std::optional<std::string>& title = std::nullopt) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = std::string(SetLineupController::typeName) + "." + outlet;
    if (title) button->setTitle(*title);
    return button;
}

// The counterpart of setLineupEditorButton for any view type that can be built from a frame.
// Callers that place the view by constraints pass an empty frame, and the title labels of the
// navigation bar pass a real one.
template <class V>
std::shared_ptr<V> setLineupEditorView(const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string(SetLineupController::typeName) + "." + outlet;
    return view;
}

// A tablet's roster panel: wide enough for a row's photo, roles and details
// strip side by side.
constexpr double setLineupRosterPanelWidth = 384;
// The column's pieces and the room each takes below the one above it.
constexpr double setLineupMenuRoom = 4 + 44, setLineupCaptainsRoom = 64 + 4;
// The switch card: its two slots, and the formation strip under them when it offers formations.
constexpr double setLineupSwitchSlotsHeight = 16 + 60 + 16, setLineupSwitchFullHeight = 140, setLineupSwitchGap = 4;

} // namespace

// The screen's collection, drag, drop and menu roles (the menu's source), so its header needs
// none of their types.
struct SetLineupController::Parts : ui::CollectionViewDelegate,
                                    ui::CollectionViewDelegateFlowLayout,
                                    ui::CollectionViewDragDelegate,
                                    ui::CollectionViewDropDelegate,
                                    ui::DropInteractionDelegate {
    // Weak because the controller holds these parts by a shared pointer: a strong pointer back
    // would keep both alive for good. Each delegate method locks it first and gives a neutral
    // answer, such as no items or a forbidden drop, once the controller is gone.
    std::weak_ptr<SetLineupController> owner;
    std::shared_ptr<SetLineupEditorSections> fieldDataSource, benchDataSource;
    // Stays null until players() is called, which happens only when the roster panel exists. Code
    // that reads it has to test it first.
    std::shared_ptr<SetLineupEditorPlayers> playersDataSource;
    std::shared_ptr<SetLineupEditorMenu> menuDataSource = std::make_shared<SetLineupEditorMenu>(
        [](auto&, ui::CollectionView& cv, ui::IndexPath p, const SetLineupMenuCellViewModel& item) {
            auto cell = cv.dequeue<SetLineupMenuCell>(SetLineupMenuCell::typeName, p);
            if (cell) cell->configure(item);
            return std::static_pointer_cast<ui::CollectionViewCell>(cell);
        });
    ui::ImpactFeedbackGenerator feedbackGenerator{ui::ImpactFeedbackStyle::medium};
    // One interaction for each captain slot. They are kept apart because performDrop finds the
    // slot that was hit through the interaction's attached view.
    std::shared_ptr<ui::DropInteraction> captainDrop, viceCaptainDrop;
    // The column's constraints that follow what is shown: the header's and
    // the bench's heights, and the room left for the menu, the captain slots
    // and the switch strip (none while hidden).
    ui::LayoutConstraintPtr headerHeight, benchHeight, pitchTop, switchTop, benchRowTop;
    // The gradient runs up under the bars above the screen.
    ui::LayoutConstraintPtr gradientTop;
    // The switch card's height: its formation strip takes room only while shown.
    ui::LayoutConstraintPtr switchHeight;
    // Starts in step with loadView, which gives the switch card the height of its two slots alone.
    // The switch model's stream changes it later, and updateColumn reads it.
    bool formationsHidden = true;

    Parts() {
        // The menu begins with one section and no entries, the same shape that bindOutputs applies
        // later, so section 0 exists before the first entries arrive.
        menuDataSource->setSections({{0, {}}});
        fieldDataSource = std::make_shared<SetLineupEditorSections>(
            [](auto&, ui::CollectionView& cv, ui::IndexPath p, const SetLineupCellType& item) {
                return setLineupEditorCell(cv, p, item, false);
            });
        benchDataSource = std::make_shared<SetLineupEditorSections>(
            [](auto&, ui::CollectionView& cv, ui::IndexPath p, const SetLineupCellType& item) {
                return setLineupEditorCell(cv, p, item, true);
            });
        // Changes to the field and the bench are animated whatever the changeset holds, so a moved
        // player is shown as a change of places and not as a plain reload.
        for (auto& source : {fieldDataSource, benchDataSource})
            source->decideViewTransition = [](auto&, ui::CollectionView&, const ui::Changeset&) {
                return ui::ViewTransition::animated;
            };
    }

    std::shared_ptr<SetLineupEditorPlayers> players() {
        // Created on first use, then the same object is returned, so the binding and the drag code
        // work on one list of rows.
        if (!playersDataSource)
            playersDataSource = std::make_shared<SetLineupEditorPlayers>(
                [](auto&, ui::CollectionView& cv, ui::IndexPath p, const SetLineupChoosePlayerCellPtr& item) {
                    auto cell = cv.dequeue<SetLineupChoosePlayerCell>(SetLineupChoosePlayerCell::typeName, p);
                    if (cell && item) cell->configure(item);
                    return std::static_pointer_cast<ui::CollectionViewCell>(cell);
                });
        return playersDataSource;
    }

    // ---- item sizes
    std::optional<ui::Size> sizeForItem(ui::CollectionView& cv, ui::IndexPath) override {
        // Only the bench and the roster list have this object set as their delegate for sizes. The
        // bench gets squares worked out from its width, and the roster list gets rows of its full
        // width, 76 points high. Another collection would get no size from here.
        auto self = owner.lock();
        if (!self) return std::nullopt;
        if (&cv == self->benchCollectionView.lock().get()) return benchItemSize(cv.bounds().width());
        if (&cv == self->playersListCollectionView.lock().get()) return ui::Size{cv.bounds().width(), 76};
        return std::nullopt;
    }

    // ---- drag
    std::vector<ui::DragItem> itemsForBeginning(ui::CollectionView& cv, ui::DragSession&, ui::IndexPath p) override {
        // Finds which player the touched place holds and returns one drag item for him, or none.
        // The field and the bench are recognised by identity and read from their own data sources;
        // any other collection is taken for the roster list. An index path the source doesn't
        // contain, an empty place or a row without a model starts no drag.
        auto self = owner.lock();
        if (!self) return {};
        std::optional<std::int64_t> playerId;
        const bool field = &cv == self->fieldCollectionView.lock().get();
        const bool bench = &cv == self->benchCollectionView.lock().get();
        if (field || bench) {
            auto& source = field ? *fieldDataSource : *benchDataSource;
            if (!source.contains(p)) return {};
            const auto& item = source[p];
            if (item.isEmpty() || !item.playerViewModel) return {};
            playerId = item.playerViewModel->id();
        } else if (playersDataSource && playersDataSource->contains(p)) {
            const auto& row = (*playersDataSource)[p];
            if (row) playerId = row->player.id;
        }
        if (!playerId) return {};
        // The view model has to learn the player before the drag goes on: the later calls for
        // proposals and drops pass only a destination, not who is being dragged. dragSessionDidEnd
        // closes this with endDrag.
        self->viewModel_->beginDrag(*playerId);
        ui::DragItem item;
        // The id travels twice, as text in the item provider and as a plain number in the local
        // object.
        item.itemProvider = ui::ItemProvider::text(std::to_string(*playerId));
        item.localObject = *playerId;
        // The same cell is tried as a field player cell and as a roster row, since the drag may
        // start in either kind of collection. A cell that is off screen or of another class leaves
        // both pointers empty.
        std::weak_ptr<SetLineupFieldPlayerCell> weakCell = std::dynamic_pointer_cast<SetLineupFieldPlayerCell>(cv.cellForItem(p));
        std::weak_ptr<SetLineupChoosePlayerCell> weakRow =
            std::dynamic_pointer_cast<SetLineupChoosePlayerCell>(cv.cellForItem(p));
        // The preview is asked for later, when the cell may already have been reused or freed. The
        // closure therefore holds weak pointers and passes a null picture if neither can be
        // locked. Without a cell at the start no provider is set at all.
        if (!weakCell.expired() || !weakRow.expired())
            item.previewProvider = [weakCell, weakRow] {
                auto cell = weakCell.lock();
                auto row = weakRow.lock();
                return setLineupDragPreview(cell ? cell->playerImage() : row ? row->playerImage() : nullptr, 120, 8);
            };
        return {item};
    }
    // The lifted preview is cut to the cell's bounds with rounded corners. A cell whose class name
    // is the field player cell's also gets a clear background, so the pitch shows around the
    // player and no box is drawn. Without a cell the visible rectangle is empty.
    std::optional<ui::DragPreviewParameters> dragPreviewParameters(ui::CollectionView& cv, ui::IndexPath p) override {
        ui::DragPreviewParameters parameters;
        parameters.cornerRadius = 10;
        auto cell = cv.cellForItem(p);
        parameters.visibleRect = cell ? cell->bounds() : ui::Rect{};
        if (cell && cell->className() == SetLineupFieldPlayerCell::typeName) parameters.backgroundColor = ui::Color::clear();
        return parameters;
    }
    // Records where the drag began, as a pointer to the collection. dropSessionDidUpdate reads it
    // back with an any_cast to exactly this pointer type, so storing another type here would make
    // each drag look as if it had not come from the field.
    void dragSessionWillBegin(ui::CollectionView& cv, ui::DragSession& session) override { session.localContext = &cv; }
    void dragSessionDidEnd(ui::CollectionView&, ui::DragSession&) override {
        auto self = owner.lock();
        if (!self) return;
        // Forgetting the last place lets the next drag tick again even if it starts over the same
        // one.
        self->latestDragSessionIndexPath.reset();
        self->viewModel_->endDrag();
    }

    // ---- drop on a collection
    ui::DropProposal dropSessionDidUpdate(ui::CollectionView& cv, ui::DragSession& session,
                                          std::optional<ui::IndexPath> destination) override {
        // Called repeatedly while the finger moves. It remembers the place under the drag, ticks
        // when that place changes and asks the view model what a drop there would do. The
        // remembered place lives in the controller and is shared by the field, the bench and the
        // roster panel.
        const ui::DropProposal forbidden{ui::DropOperation::forbidden, ui::DropIntent::unspecified};
        auto self = owner.lock();
        if (!self) return forbidden;
        // Over a gap there is nothing to drop on. Clearing the remembered place means that coming
        // back to the same one ticks again.
        if (!destination) {
            self->latestDragSessionIndexPath.reset();
            return forbidden;
        }
        // Without this comparison the haptic would fire on each update of the session, and not
        // once for each place entered.
        if (self->latestDragSessionIndexPath != destination) {
            self->latestDragSessionIndexPath = destination;
            feedbackGenerator.impactOccurred();
        }
        // The pointer form of any_cast gives null instead of throwing when the context holds
        // something else, for instance in a drag that didn't begin in one of these collections.
        // Such a drag then counts as not coming from the field.
        auto* const* source = std::any_cast<ui::CollectionView*>(&session.localContext);
        auto field = self->fieldCollectionView.lock();
        // For the bench the view model is also told whether the player comes from the field, as
        // that origin can't be read from the destination. The field's proposal needs the
        // destination alone.
        if (&cv == self->benchCollectionView.lock().get())
            return setLineupEditorProposal(
                self->viewModel_->benchDropProposal(*destination, source && field && *source == field.get()));
        if (field && &cv == field.get()) return setLineupEditorProposal(self->viewModel_->fieldDropProposal(*destination));
        return forbidden; // nothing lands on the roster panel
    }
    void performDrop(ui::CollectionView& cv, ui::DropCoordinator& coordinator) override {
        auto self = owner.lock();
        if (!self) return;
        // A drop without a destination goes to the end of the first section: with seven items it
        // becomes item 7, one past the last. The view model then receives an index path that has
        // no item yet.
        const ui::IndexPath destination = coordinator.destinationIndexPath.value_or(ui::IndexPath{0, cv.numberOfItems(0)});
        if (&cv == self->benchCollectionView.lock().get()) self->viewModel_->dropOnBench(destination);
        else if (&cv == self->fieldCollectionView.lock().get()) self->viewModel_->dropOnField(destination);
    }

    // ---- drop on a captain slot
    ui::DropProposal sessionDidUpdate(ui::DropInteraction&, ui::DragSession&, ui::Point) override {
        // Both slots share this answer, since the view model is asked without saying which slot is
        // under the finger. The default is forbidden, which stands when the controller is gone.
        // The cast relies on equal numbers in the two operation enums, as in
        // setLineupEditorProposal.
        auto self = owner.lock();
        ui::DropProposal proposal{ui::DropOperation::forbidden, ui::DropIntent::unspecified};
        if (self)
            proposal.operation = static_cast<ui::DropOperation>(static_cast<unsigned>(self->viewModel_->captainDropProposal()));
        return proposal;
    }
    void performDrop(ui::DropInteraction& interaction, ui::DragSession&, ui::Point location) override {
        // Decides which slot was hit and passes on only a flag: false for the captain, true for
        // the vice-captain. The player is the one named to beginDrag.
        auto self = owner.lock();
        auto slot = interaction.attachedView.lock();
        if (!self || !slot) return;
        // In the container's coordinates, where both slots lie.
        const ui::Point point{location.x + slot->frame().minX(), location.y + slot->frame().minY()};
        // The location arrives relative to the slot, so the slot's origin has been added. In a
        // 375-point column the vice slot begins at 195.5; a drop 10 points into it becomes 205.5,
        // which lies in the vice slot's frame and outside the captain's. A point outside both
        // frames changes nothing.
        auto captain = self->captainView.lock();
        auto vice = self->viceCaptainView.lock();
        if (captain && captain->frame().contains(point)) self->viewModel_->dropOnCaptain(false);
        else if (vice && vice->frame().contains(point)) self->viewModel_->dropOnCaptain(true);
    }
};

// Creates the layouts and the share button before any view is loaded, because loadView hands both
// layouts to the collections and viewDidLoad puts the button on the bar. Use make to build the
// screen: on its own this leaves the parts without an owner, and their delegate methods would do
// nothing.
SetLineupController::SetLineupController(std::shared_ptr<SetLineupViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), parts_(std::make_shared<Parts>()) {
    fieldLayout = std::make_shared<SetLineupFieldLayout>();
    benchFlowLayout = std::make_shared<ui::CollectionViewFlowLayout>();
    benchFlowLayout->minimumInteritemSpacing = 20;
    benchFlowLayout->minimumLineSpacing = 21;
    // The empty action is a placeholder that bindInputs replaces with one that notifies the view
    // model.
    shareButton = std::make_shared<ui::BarButtonItem>(ui::Image::named("share_icon"), ui::BarButtonItem::Style::plain,
                                                      ui::BarButtonItem::Action{});
    shareButton->accessibilityIdentifier = std::string(typeName) + ".shareButton";
}

// Finishes what the constructor can't do, because a weak pointer to the screen can be taken only
// once a shared pointer owns it. After that the parts can reach the controller and the view model
// can refer to it. A null view model is accepted, and the binding methods then return at once.
std::shared_ptr<SetLineupController> SetLineupController::make(std::shared_ptr<SetLineupViewModel> viewModel) {
    std::shared_ptr<SetLineupController> screen(new SetLineupController(viewModel));
    screen->parts_->owner = screen;
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupController::~SetLineupController() = default;

// Fits as many squares in a row as there are whole 80-point steps in the width and shares out what
// the gaps leave. At 343 points, floor(343 / 80) gives 4 and each side is (343 - 3 * 21) / 4 = 70.
// Four of these with the layout's 20-point minimum gaps take 340, so the row holds. At 60 points
// the count is raised from 0 to 1 and the side is 60.
ui::Size SetLineupController::benchItemSize(double width) {
    // A bench narrower than one item still shows one, never a division by zero.
    const int n = std::max(1, static_cast<int>(std::floor(width / 80)));
    const double side = (width - (n - 1) * 21.0) / n;
    return {side, side};
}

namespace {

using SetLineupViews = std::initializer_list<ui::ViewPtr>;

// Keeps the views' frames from being turned into constraints of their own, which would compete
// with the rules activated in loadView. A view added to one of the structs below and placed by
// rules must be listed in such a call too.
void setLineupPlacedByConstraints(SetLineupViews views) {
    for (const auto& v : views) v->translatesAutoresizingMaskIntoConstraints = false;
}

constexpr double setLineupMargin = 16;

// The header: the countdown, the matchday and the "more" button in a row.
struct SetLineupHeader {
    // The struct lives only while loadView runs: the views outlive it through the view tree, and
    // the controller keeps weak outlets to them.
    std::shared_ptr<ui::View> header = setLineupEditorView<ui::View>("headerContainer", {});
    std::shared_ptr<ui::View> timerBox = setLineupEditorView<ui::View>("timerContainer", {});
    std::shared_ptr<ui::Label> timer = setLineupEditorView<ui::Label>("timerLabel", {});
    std::shared_ptr<ui::Label> day = setLineupEditorView<ui::Label>("leagueDayLabel", {});
    std::shared_ptr<ui::Button> more = setLineupEditorButton("moreButton", {});

    // Only looks that never change are set here. The countdown's text and colours, and the
    // matchday, come from the streams in bindOutputs.
    SetLineupHeader() {
        timerBox->layer().cornerRadius = 14;
        timer->textAlignment = ui::TextAlignment::center;
        timerBox->addSubview(timer);
        day->textColor = assetColor("onPrimary");
        day->textAlignment = ui::TextAlignment::right;
        more->setImage(ui::Image::named("set_lineup_more"));
        more->setTintColor(assetColor("onPrimary"));
        more->accessibilityLabel = localizedString("set_lineup.more");
        header->addSubview(timerBox);
        header->addSubview(day);
        header->addSubview(more);
        setLineupPlacedByConstraints({header, timerBox, timer, day, more});
    }

    // Takes the height from outside because the controller keeps that constraint and sets it to 0
    // or 40. The matchday has no width of its own and fills what the fixed pieces leave: in a
    // 375-point column the timer ends at 136 and the button starts at 331, so with 8 points on
    // both sides the label runs from 144 to 323.
    layout::Constraints rules(ui::View& column, const layout::Constraint& height) const {
        const double margin = setLineupMargin;
        return layout::join({
            layout::edgesTo(*header, column, {}, layout::edges::top | layout::edges::sides),
            height,
            layout::edgesTo(*timerBox, *header, {0, margin, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::sizeOf(*timerBox, 120, 28),
            layout::edgesTo(*timer, *timerBox),
            layout::edgesTo(*more, *header, {0, 0, 0, margin}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*more, 28, 28),
            layout::after(*day, *timerBox, 8),
            layout::before(*day, *more, 8),
            layout::edgesTo(*day, *header, {}, layout::edges::centerY),
            layout::heightOf(*day, 28),
        });
    }
};

// The menu under the header: its entries in a horizontal strip.
std::shared_ptr<ui::CollectionView> setLineupMenu(const std::shared_ptr<ui::CollectionViewDataSource>& dataSource) {
    // The same size serves as item size and as estimate. The estimate is what lets an entry be
    // measured by its content, so the 130 is a starting point and not the final width.
    auto menuLayout = std::make_shared<ui::CollectionViewFlowLayout>();
    menuLayout->scrollDirection = ui::ScrollDirection::horizontal;
    // Each entry as wide as its title.
    menuLayout->itemSize = {130, 40};
    menuLayout->estimatedItemSize = {130, 40};
    menuLayout->minimumInteritemSpacing = 8;
    menuLayout->minimumLineSpacing = 8;
    auto menu = std::make_shared<ui::CollectionView>(ui::Rect{}, menuLayout);
    menu->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".menuCollectionView";
    menu->setBackgroundColor(ui::Color::clear());
    menu->setDataSource(dataSource);
    menu->translatesAutoresizingMaskIntoConstraints = false;
    return menu;
}

// The pitch: its picture, the sponsor on it, the players, the roles toggle and the formation button.
struct SetLineupPitch {
    std::shared_ptr<pictoran::DownloadableImageView> picture =
        setLineupEditorView<pictoran::DownloadableImageView>("fieldImageView", {});
    std::shared_ptr<pictoran::DownloadableImageView> sponsor =
        setLineupEditorView<pictoran::DownloadableImageView>("sponsorFieldImageView", {});
    std::shared_ptr<ui::CollectionView> players;
    std::shared_ptr<ui::View> rolesBox = setLineupEditorView<ui::View>("showRolesButtonContainer", {});
    std::shared_ptr<ui::ImageView> rolesIcon = setLineupEditorView<ui::ImageView>("showRolesImageView", {});
    std::shared_ptr<ui::View> moduleBox = setLineupEditorView<ui::View>("chooseModuleContainer", {});
    std::shared_ptr<ui::Button> module = setLineupEditorButton("chooseModuleButton", {});

    // The players' collection uses the controller's own layout object. Because of this bindOutputs
    // can rearrange the pitch by calling updateModule on the layout, without going through the
    // collection.
    explicit SetLineupPitch(const std::shared_ptr<SetLineupFieldLayout>& fieldLayout) {
        picture->image = ui::Image::named("set_lineup_field");
        players = std::make_shared<ui::CollectionView>(ui::Rect{}, fieldLayout);
        players->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".fieldCollectionView";
        players->setBackgroundColor(ui::Color::clear());
        rolesBox->addSubview(rolesIcon);
        moduleBox->setBackgroundColor(assetColor("surface"));
        moduleBox->layer().cornerRadius = 16;
        module->setTitleColor(assetColor("onSurface"));
        moduleBox->addSubview(module);
        setLineupPlacedByConstraints({picture, sponsor, players, rolesBox, rolesIcon, moduleBox, module});
    }

    // At the column's width, in its picture's proportions (14 high for 13 wide).
    layout::Constraints rules(ui::View& column, const layout::Constraint& top) const {
        // The height follows from the width, so a 390-point column gives a picture 420 points
        // high. The other pieces hang on the picture's edges and move with it, which is why only
        // its top needs changing when the menu is hidden.
        const double margin = setLineupMargin;
        return layout::join({
            top,
            layout::edgesTo(*picture, column, {}, layout::edges::sides),
            layout::scaled(picture->heightAnchor(), picture->widthAnchor(), 14.0 / 13.0, 0),
            // The players inside the picture's lines, so no name starts on one.
            layout::edgesTo(*players, *picture, {}, layout::edges::top | layout::edges::bottom | layout::edges::centerX),
            layout::scaled(players->widthAnchor(), picture->widthAnchor(), 1 - 2 * pitchLinesInset, 0),
            layout::centersOn(*sponsor, *picture),
            layout::sizeOf(*sponsor, 100, 40),
            layout::edgesTo(*rolesBox, column, {0, margin, 0, 0}, layout::edges::leading),
            layout::edgesTo(*rolesBox, *picture, {8, 0, 0, 0}, layout::edges::top),
            layout::sizeOf(*rolesBox, 44, 44),
            layout::centersOn(*rolesIcon, *rolesBox),
            layout::sizeOf(*rolesIcon, 40, 40),
            layout::edgesTo(*moduleBox, column, {0, 0, 0, margin}, layout::edges::trailing),
            layout::edgesTo(*moduleBox, *picture, {8, 0, 0, 0}, layout::edges::top),
            layout::sizeOf(*moduleBox, 84, 32),
            layout::edgesTo(*module, *moduleBox),
        });
    }
};

// The captain slots under the pitch, side by side at equal widths.
struct SetLineupCaptains {
    std::shared_ptr<ui::View> box = setLineupEditorView<ui::View>("captainsContainerView", {});
    std::shared_ptr<SetLineupCaptainView> captain = std::make_shared<SetLineupCaptainView>(ui::Rect{}, false);
    std::shared_ptr<SetLineupCaptainView> vice = std::make_shared<SetLineupCaptainView>(ui::Rect{}, true);

    // Shows the empty pictures until the first value of the selected captain and vice-captain
    // arrives and configures the slots.
    SetLineupCaptains() {
        captain->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".captainView";
        vice->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".viceCaptainView";
        captain->setImage(ui::Image::named("set_lineup_captain_empty"));
        vice->setImage(ui::Image::named("set_lineup_vice_captain_empty"));
        box->addSubview(captain);
        box->addSubview(vice);
        setLineupPlacedByConstraints({box, captain, vice});
    }

    // Equal widths and a 16-point gap share out the row: in a 375-point column each slot is (375 -
    // 3 * 16) / 2 = 163.5 points wide. The box's 64 points and the 4 under it are counted again in
    // setLineupCaptainsRoom, so a change of height has to be made in both places.
    layout::Constraints rules(ui::View& column, ui::View& pitch) const {
        const double margin = setLineupMargin;
        return layout::join({
            layout::below(*box, pitch, 8),
            layout::edgesTo(*box, column, {}, layout::edges::sides),
            layout::heightOf(*box, 64),
            layout::edgesTo(*captain, *box, {0, margin, 0, 0},
                            layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::edgesTo(*vice, *box, {0, 0, 0, margin}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
            layout::after(*vice, *captain, margin),
            layout::widthAs(*vice, *captain),
        });
    }
};

// The switch strip, then the bench's title row and the bench.
struct SetLineupBench {
    std::shared_ptr<ui::View> switchBox = setLineupEditorView<ui::View>("switchContainer", {});
    std::shared_ptr<SetLineupSwitchView> strip = std::make_shared<SetLineupSwitchView>(ui::Rect{0, 0, 320, 140});
    std::shared_ptr<ui::Button> info = setLineupEditorButton("benchInfoButton", {});
    std::shared_ptr<ui::Button> simulator =
        setLineupEditorButton("velandraSimButton", {}, localizedString("set_lineup.simulator"));
    std::shared_ptr<ui::CollectionView> bench;

    // The bench's collection takes the controller's flow layout, whose gaps benchItemSize counts
    // on.
    explicit SetLineupBench(const std::shared_ptr<ui::CollectionViewFlowLayout>& benchLayout) {
        // A card: the add buttons' violet outline and title read on it, not on the gradient.
        switchBox->setBackgroundColor(assetColor("surface"));
        switchBox->layer().cornerRadius = 10;
        // The strip lays itself out from its frame: it follows the box by its mask.
        strip->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".switchView";
        // The strip is left out of the constraint-placed views on purpose of its layout: it starts
        // at the same 320 by 140 as the box, and the flexible mask keeps the two equal as the box
        // is resized. With different starting sizes the difference would stay.
        strip->autoresizingMask = ui::flexibleSize;
        switchBox->setFrame({0, 0, 320, 140});
        switchBox->addSubview(strip);
        info->setImage(ui::Image::named("set_lineup_bench_info"));
        info->setTintColor(assetColor("onPrimary"));
        simulator->setTitleColor(assetColor("onPrimary"));
        bench = std::make_shared<ui::CollectionView>(ui::Rect{}, benchLayout);
        bench->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".benchCollectionView";
        bench->setBackgroundColor(ui::Color::clear());
        setLineupPlacedByConstraints({switchBox, info, simulator, bench});
    }

    // The bench at its content's height, the column ending under it; the
    // editor keeps the tops and heights it changes.
    layout::Constraints rules(ui::View& column, const layout::Constraint& switchTop, const layout::Constraint& switchHeight,
                              const layout::Constraint& benchRowTop, const layout::Constraint& benchHeight) const {
        // The last rule puts the column's bottom 16 points under the bench. It closes the vertical
        // chain that starts at the header, and through it the scroll view learns the height of its
        // content; without it the column's height would be undetermined.
        const double margin = setLineupMargin;
        return layout::join({
            switchTop,
            layout::edgesTo(*switchBox, column, {0, margin, 0, margin}, layout::edges::sides),
            switchHeight,
            benchRowTop,
            layout::edgesTo(*info, column, {0, 0, 0, margin}, layout::edges::trailing),
            layout::sizeOf(*info, 24, 24),
            layout::edgesTo(*simulator, column, {0, margin, 0, 0}, layout::edges::leading),
            layout::edgesTo(*simulator, *info, {}, layout::edges::top),
            layout::sizeOf(*simulator, 160, 24),
            layout::below(*bench, *info, 4),
            layout::edgesTo(*bench, column, {0, margin, 0, margin}, layout::edges::sides),
            benchHeight,
            layout::edgesTo(column, *bench, {0, 0, -margin, 0}, layout::edges::bottom),
        });
    }
};

// The bottom bar: four buttons sharing its width, the save button filled.
struct SetLineupBottomBar {
    std::shared_ptr<ui::View> bar = setLineupEditorView<ui::View>("buttonBottomContainer", {});
    std::shared_ptr<ui::Button> empty = setLineupEditorButton("emptyButton", {}, localizedString("set_lineup.empty"));
    std::shared_ptr<ui::Button> reset = setLineupEditorButton("resetButton", {}, localizedString("set_lineup.reset"));
    std::shared_ptr<ui::Button> roster = setLineupEditorButton("rosterButton", {}, localizedString("set_lineup.roster"));
    std::shared_ptr<ui::Button> save = setLineupEditorButton("saveButton", {}, localizedString("set_lineup.save"));
    std::shared_ptr<ui::StackView> buttons;

    SetLineupBottomBar() {
        bar->setBackgroundColor(assetColor("surface"));
        // The loop gives the four buttons one look, and the lines after it override the save
        // button's colours, so their order matters. A title too long for its button shrinks from
        // 14 points to no less than 9.8.
        for (const auto& button : {empty, reset, roster, save}) {
            button->titleLabel()->font = ui::Font::system(14, ui::FontWeight::semibold);
            button->titleLabel()->adjustsFontSizeToFitWidth = true;
            button->titleLabel()->minimumScaleFactor = 0.7;
            button->setTitleColor(assetColor("primary"));
        }
        save->setTitleColor(assetColor("onPrimary"));
        save->setBackgroundColor(assetColor("primary"));
        save->layer().cornerRadius = 20;
        // Its title keeps clear of the capsule's round ends.
        save->contentEdgeInsets = {0, 12, 0, 12};
        // The others at their titles' widths: the first takes what the bar has beyond them.
        for (const auto& button : {reset, roster, save})
            button->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::horizontal);
        // Apart enough that the plain titles read as buttons of their own.
        buttons = layout::row(20, {empty, reset, roster, save});
        buttons->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".buttonsStack";
        bar->addSubview(buttons);
        setLineupPlacedByConstraints({bar, buttons});
    }

    // Under the scroll view; its colour runs on under the home indicator, its buttons stay above it.
    layout::Constraints rules(ui::View& root, ui::View& scroll) const {
        // The bar has no height of its own: it comes from 12 points above the buttons, their 40,
        // and 12 below them down to the safe area. With a bottom inset of 34 that makes 98 points.
        // Its leading edge follows the scroll view's, so on a tablet it begins beside the roster
        // panel and not under it.
        const double margin = setLineupMargin;
        return layout::join({
            layout::above(scroll, *bar),
            layout::edgesTo(*bar, scroll, {}, layout::edges::leading),
            layout::edgesTo(*bar, root, {}, layout::edges::trailing | layout::edges::bottom),
            layout::edgesTo(*buttons, *bar, {12, margin, 0, margin}, layout::edges::top | layout::edges::sides),
            layout::heightOf(*buttons, 40),
            layout::safeEdgesTo(*buttons, root, {0, 0, 12, 0}, layout::edges::bottom),
        });
    }
};

// The roster panel of the tablet layout, at the screen's leading side.
std::shared_ptr<ui::CollectionView> setLineupRosterPanel() {
    auto listLayout = std::make_shared<ui::CollectionViewFlowLayout>();
    // The rows touch, so the 76 points given by sizeForItem are the full step from one row to the
    // next.
    listLayout->minimumLineSpacing = 0;
    auto list = std::make_shared<ui::CollectionView>(ui::Rect{}, listLayout);
    list->accessibilityIdentifier = std::string(SetLineupController::typeName) + ".playersListCollectionView";
    list->setBackgroundColor(assetColor("surface"));
    return list;
}

// The 384-point width has a priority that can give way to the limit of half the screen. A root
// 1024 points wide allows 512, so the panel keeps 384; one 744 points wide allows 372, and the
// panel shrinks to that. The last rule starts the scroll view where the panel ends.
layout::Constraints setLineupRosterPanelRules(ui::CollectionView& list, ui::View& root, ui::View& scroll) {
    list.translatesAutoresizingMaskIntoConstraints = false;
    return layout::join({
        layout::safeEdgesTo(list, root, {}, layout::edges::top),
        layout::edgesTo(list, root, {}, layout::edges::leading | layout::edges::bottom),
        layout::widthOf(list, setLineupRosterPanelWidth, ui::LayoutPriority::defaultHigh),
        // Never more than half of a narrow screen.
        layout::scaled(list.widthAnchor(), root.widthAnchor(), 0.5, 0, ui::LayoutRelation::lessThanOrEqual),
        layout::after(scroll, list),
    });
}

} // namespace

// Creates the view tree, keeps the constraints that will change, fills the weak outlets and sets
// the root last. The pieces are local, but adding them to the tree keeps them alive through the
// root. Outlets and tap recognizers must be in place when this ends, as the setup and binding
// methods that follow reach the screen through them.
void SetLineupController::loadView() {
    // Read once: the tablet layout is chosen here and is not rebuilt if the traits change later.
    const bool pad = traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad;
    // The container gives the root the screen's size; everything inside is
    // placed by constraints: the column of the scroll view at the scroll
    // view's width, the bottom bar under it, a tablet's roster panel beside both.
    auto root = std::make_shared<ui::View>();
    auto gradient = setLineupEditorView<GradientView>("gradientView", {});
    auto scroll = setLineupEditorView<ui::ScrollView>("scrollView", {});
    scroll->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    auto column = setLineupEditorView<ui::View>("column", {});
    const SetLineupHeader head;
    auto menu = setLineupMenu(parts_->menuDataSource);
    const SetLineupPitch pitch(fieldLayout);
    const SetLineupCaptains captains;
    const SetLineupBench bench(benchFlowLayout);
    const SetLineupBottomBar bottom;
    scroll->addSubview(column);
    // The order is also the stacking order. The sponsor lies over the pitch's picture, the players
    // over the sponsor, and the roles and formation boxes over the players, whose collection
    // covers the same area and would otherwise take their touches.
    for (ui::ViewPtr v : SetLineupViews{head.header, menu, pitch.picture, pitch.sponsor, pitch.players, pitch.rolesBox,
                                        pitch.moduleBox, captains.box, bench.switchBox, bench.info, bench.simulator, bench.bench})
        column->addSubview(v);
    // Added first so that it lies behind the scroll view and the bar.
    root->addSubview(gradient);
    root->addSubview(scroll);
    root->addSubview(bottom.bar);
    std::shared_ptr<ui::CollectionView> list;
    if (pad) {
        list = setLineupRosterPanel();
        root->addSubview(list);
        // On a phone this outlet stays empty. Later methods don't ask for the device again when
        // dealing with the panel: they lock the outlet and skip the work if nothing is there.
        playersListCollectionView = list;
    }
    setLineupPlacedByConstraints({gradient, scroll, column});

    // The constraints the editor changes as it shows and hides its pieces.
    auto& c = *parts_;
    // These constraints are stored because updateColumn changes their constants afterwards. The
    // starting values assume that the menu, the captain slots and the switch card are shown and
    // the formations hidden.
    c.headerHeight = layout::heightOf(*head.header, headerViewHeightConstraint);
    c.pitchTop = layout::below(*pitch.picture, *head.header, setLineupMenuRoom + 8);
    // Measured from the pitch and not from the captains' box, so the card can move up when the
    // slots are hidden: 8 + 68 = 76 points with them, 8 without.
    c.switchTop = layout::below(*bench.switchBox, *pitch.picture, 8 + setLineupCaptainsRoom);
    // Measured from the card's top, not its bottom. With the card hidden the constant can drop to
    // 0 and the bench's title row takes the card's place, though the hidden card keeps its height.
    // One edge yields one constraint, hence the front().
    c.benchRowTop = layout::edgesTo(*bench.info, *bench.switchBox, {setLineupSwitchSlotsHeight + setLineupSwitchGap, 0, 0, 0},
                                    layout::edges::top)
                        .front();
    c.switchHeight = layout::heightOf(*bench.switchBox, setLineupSwitchSlotsHeight);
    c.benchHeight = layout::heightOf(*bench.bench, benchCollectionHeight);
    c.gradientTop = layout::edgesTo(*gradient, *root, {}, layout::edges::top).front();
    const auto content = scroll->contentLayoutGuide();
    // Activated together once the views are in the tree, since constraints between views need a
    // common ancestor. The scroll view's bottom comes from the bar's rules. Its leading edge comes
    // from the roster panel's rules, or from the root when there is no panel; exactly one of the
    // two is used.
    layout::activate({
        c.gradientTop,
        layout::edgesTo(*gradient, *root, {}, layout::edges::sides | layout::edges::bottom),
        // The scroll view over the bottom bar, both inside the safe area.
        layout::safeEdgesTo(*scroll, *root, {}, layout::edges::top),
        layout::edgesTo(*scroll, *root, {}, layout::edges::trailing),
        bottom.rules(*root, *scroll),
        // The column: its edges give the scrolled size, its width the scroll view's.
        layout::edgesTo(*column, content),
        layout::widthAs(*column, scroll->frameLayoutGuide()),
        head.rules(*column, c.headerHeight),
        // The menu under the header.
        layout::below(*menu, *head.header, 4),
        layout::edgesTo(*menu, *column, {}, layout::edges::sides),
        layout::heightOf(*menu, 44),
        pitch.rules(*column, c.pitchTop),
        captains.rules(*column, *pitch.picture),
        bench.rules(*column, c.switchTop, c.switchHeight, c.benchRowTop, c.benchHeight),
        list ? setLineupRosterPanelRules(*list, *root, *scroll) : layout::edgesTo(*scroll, *root, {}, layout::edges::leading),
    });
    // From here on the views are reached through these outlets, which are weak and have to be
    // locked before use.
    gradientView = gradient;
    scrollView = scroll;
    headerContainer = head.header;
    timerContainer = head.timerBox;
    timerLabel = head.timer;
    leagueDayLabel = head.day;
    moreButton = head.more;
    menuCollectionView = menu;
    fieldImageView = pitch.picture;
    sponsorFieldImageView = pitch.sponsor;
    fieldCollectionView = pitch.players;
    showRolesButtonContainer = pitch.rolesBox;
    showRolesImageView = pitch.rolesIcon;
    chooseModuleContainer = pitch.moduleBox;
    chooseModuleButton = pitch.module;
    captainsContainerView = captains.box;
    captainView = captains.captain;
    viceCaptainView = captains.vice;
    switchContainer = bench.switchBox;
    switchView = bench.strip;
    benchInfoButton = bench.info;
    velandraSimButton = bench.simulator;
    benchCollectionView = bench.bench;
    buttonBottomContainer = bottom.bar;
    emptyButton = bottom.empty;
    resetButton = bottom.reset;
    rosterButton = bottom.roster;
    saveButton = bottom.save;
    // Created and attached here without targets; bindInputs adds what they do.
    setCaptainTapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    setViceCaptainTapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    showRolesTapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    captains.captain->addGestureRecognizer(setCaptainTapRecognizer);
    captains.vice->addGestureRecognizer(setViceCaptainTapRecognizer);
    pitch.rolesBox->addGestureRecognizer(showRolesTapGestureRecognizer);
    // Hands the tree over to the controller. Until this line only the local root pointer keeps it
    // alive.
    setView(std::move(root));
}

// The room the column keeps for what is shown: the header's height, the
// menu, the captain slots and the switch strip (none while hidden), the bench
// at its content's height.
void SetLineupController::updateColumn() {
    // Works out the constants from the current state and not from what has just changed, so it can
    // be called after any change and as often as needed. Callers must set the hidden flag, the
    // header's height, the bench's height or formationsHidden first; called before that, it would
    // write the old layout again.
    auto& c = *parts_;
    if (!c.headerHeight) return; // not loaded
    auto shown = [](const auto& weak) {
        auto v = weak.lock();
        return v && !v->isHidden();
    };
    c.headerHeight->setConstant(headerViewHeightConstraint);
    // With the menu shown the pitch starts 4 + 44 + 8 = 56 points under the header, without it 8.
    c.pitchTop->setConstant((shown(menuCollectionView) ? setLineupMenuRoom : 0) + 8);
    c.switchTop->setConstant(8 + (shown(captainsContainerView) ? setLineupCaptainsRoom : 0));
    const double switchHeight = c.formationsHidden ? setLineupSwitchSlotsHeight : setLineupSwitchFullHeight;
    c.switchHeight->setConstant(switchHeight);
    // The title row stands 92 + 4 = 96 points under the card's top without formations and 140 + 4
    // = 144 with them. When the card is hidden it moves up to the card's top.
    c.benchRowTop->setConstant(shown(switchContainer) ? switchHeight + setLineupSwitchGap : 0);
    c.benchHeight->setConstant(benchCollectionHeight);
}

void SetLineupController::viewDidLoad() {
    BaseViewController::viewDidLoad(); // outputs, then inputs
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    setupAccessibility();
    setupViews();
    if (viewModel_) {
        std::vector<std::shared_ptr<ui::BarButtonItem>> right;
        // An admin gets no share button. The list is then empty, and setupNavigationBar leaves the
        // right side of the bar as it is.
        if (!viewModel_->isAdmin()) right.push_back(shareButton);
        setupNavigationBar(viewModel_->teamName(), viewModel_->competitionName(), right, false);
    }
    setupDragAndDrop();
    registerCells();
    if (auto menu = menuCollectionView.lock()) {
        menu->registerClass<SetLineupMenuCell>(SetLineupMenuCell::typeName);
        // On the phone the pills run across the screen's whole width: the first
        // and the last keep 16 points from its edges, whatever the scroll offset
        // starts at.
        if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::phone)
            if (auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(menu->collectionViewLayout()))
                flow->sectionInset = {0, 16, 0, 16};
    }
    setupGradient();
    // Without a view model the simulator button is hidden as well, since nothing would answer it.
    if (auto simulator = velandraSimButton.lock()) simulator->setHidden(!viewModel_ || viewModel_->velandraSimButtonHidden());
    fieldLayout->updateModule("343", velandra);
}

// Holds the looks and delegates that don't depend on the view model. It runs after the views
// exist, and each outlet is locked because the roster panel is missing on a phone.
void SetLineupController::setupViews() {
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    if (auto icon = showRolesImageView.lock())
        icon->image = ui::Image::named(velandra ? "set_lineup_velandra_roles" : "set_lineup_classic_roles");
    if (auto info = benchInfoButton.lock()) info->contentMode = ui::ContentMode::scaleAspectFit;
    if (auto bench = benchCollectionView.lock()) {
        // Lets sizeForItem answer for the bench; the square size depends on the bench's width,
        // which is not known until layout.
        bench->setDelegate(parts_);
        std::weak_ptr<SetLineupController> weak = std::static_pointer_cast<SetLineupController>(shared_from_this());
        std::weak_ptr<ui::CollectionView> weakBench = bench;
        // The bench grows to show every place.
        bench->observeContentSize([weak, weakBench](ui::Size size) {
            auto self = weak.lock();
            auto bench = weakBench.lock();
            if (!self || !bench) return;
            self->benchCollectionHeight = size.height;
            if (bench->frame().height() != size.height) self->updateColumn();
        });
    }
    if (auto list = playersListCollectionView.lock()) list->setDelegate(parts_);
    if (auto bottom = buttonBottomContainer.lock()) {
        auto& layer = bottom->layer();
        layer.shadowColor = ui::Color::black();
        layer.shadowRadius = 8;
        layer.shadowOpacity = 0.1;
        // The negative offset casts the shadow upwards, onto the content that scrolls above the
        // bar.
        layer.shadowOffset = {0, -4};
    }
    const ui::Color border(163 / 255.0, 179 / 255.0, 204 / 255.0);
    if (auto box = chooseModuleContainer.lock()) {
        auto& layer = box->layer();
        layer.borderWidth = 1;
        layer.borderColor = border;
        layer.shadowColor = ui::Color::black();
        layer.shadowRadius = 6;
        layer.shadowOpacity = 0.16;
        layer.shadowOffset = {0, 3};
    }
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad)
        if (auto sponsor = sponsorFieldImageView.lock()) {
            sponsor->layer().cornerRadius = 10;
            sponsor->layer().borderWidth = 1;
            sponsor->layer().borderColor = border;
        }
    ui::BarAppearance appearance;
    // The bar draws no background, so that the gradient, which viewWillLayoutSubviews extends
    // upwards, can be seen behind the title.
    appearance.background = ui::BarAppearance::Background::transparent;
    appearance.backgroundColor = ui::Color::clear();
    appearance.shadowColor = ui::Color::clear();
    if (auto back = ui::Image::named("markets_nav_bar_back_pad_icon")) {
        auto tinted = back->withTintColor(assetColor("onSurface"));
        appearance.setBackIndicatorImage(tinted, tinted);
    }
    auto& item = navigationItem();
    // The same appearance goes into the four slots so that the bar looks the same at normal and
    // compact height and whether or not the content has been scrolled under it.
    item.standardAppearance = appearance;
    item.compactAppearance = appearance;
    item.scrollEdgeAppearance = appearance;
    item.compactScrollEdgeAppearance = appearance;
}

void SetLineupController::setupAccessibility() {
    shareButton->title = std::nullopt;
    if (auto roster = rosterButton.lock()) roster->isAccessibilityElement = true;
}

void SetLineupController::setupGradient() {
    auto gradient = gradientView.lock();
    if (!gradient) return;
    const ui::Color blue(46 / 255.0, 107 / 255.0, 230 / 255.0), violet(74 / 255.0, 11 / 255.0, 209 / 255.0);
    // Three stops with the first two equal: the upper half is plain blue, and the change to violet
    // runs through the lower half. renderedLineupImage reads these same values for the shared
    // picture.
    gradient->gradientLocations = {0, 0.5, 1};
    gradient->setColors({blue, blue, violet});
}

// Builds the left side of the bar from a custom back button and a title view. The title takes 22
// points and the subtitle 18, which together fill the view's 40. The final flag is accepted but
// not read.
void SetLineupController::setupNavigationBar(const std::string& title, const std::string& subtitle,
                                             std::vector<std::shared_ptr<ui::BarButtonItem>> rightItems, bool) {
    auto& item = navigationItem();
    // An empty list leaves the present right-hand items alone; it does not clear them.
    if (!rightItems.empty()) item.rightBarButtonItems = std::move(rightItems);
    auto titleView = std::make_shared<ui::View>(ui::Rect{0, 0, 220, 40});
    titleView->accessibilityIdentifier = std::string(typeName) + ".titleView";
    auto titleLabel = setLineupEditorView<ui::Label>("titleLabel", {0, 0, 220, 22});
    titleLabel->setText(title);
    titleLabel->textColor = assetColor("onPrimary");
    auto subtitleLabel = setLineupEditorView<ui::Label>("subtitleLabel", {0, 22, 220, 18});
    subtitleLabel->setText(subtitle);
    subtitleLabel->textColor = assetColor("onPrimary");
    subtitleLabel->setHidden(subtitle.empty());
    titleView->addSubview(titleLabel);
    titleView->addSubview(subtitleLabel);
    auto back = setLineupEditorButton("backButton", {0, 0, 32, 32});
    if (auto icon = ui::Image::named("set_lineup_back_icon")) back->setImage(icon->withTintColor(ui::Color::white()));
    back->accessibilityLabel = "Indietro";
    std::weak_ptr<SetLineupController> weak = std::static_pointer_cast<SetLineupController>(shared_from_this());
    // The button belongs to the controller's own navigation item, so a strong capture would form a
    // cycle. Without a navigation controller the tap does nothing.
    back->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        auto self = weak.lock();
        if (auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
    });
    item.leftBarButtonItems = {std::make_shared<ui::BarButtonItem>(back), std::make_shared<ui::BarButtonItem>(titleView)};
}

void SetLineupController::setupDragAndDrop() {
    // The roster panel gets a drop delegate too, although dropSessionDidUpdate forbids drops on
    // it. That way a drag passing over it is answered by the same code, and on a phone the empty
    // outlet is skipped.
    for (auto& weak : {playersListCollectionView, fieldCollectionView, benchCollectionView})
        if (auto cv = weak.lock()) {
            cv->dragDelegate = parts_;
            cv->dropDelegate = parts_;
        }
    // Enabled explicitly for each collection, since the toolkit's default may differ between a
    // phone and a tablet and players must be movable on both.
    if (auto pitch = fieldCollectionView.lock()) pitch->dragInteractionEnabled = true;
    if (auto bench = benchCollectionView.lock()) bench->dragInteractionEnabled = true;
    // The panel exists on a tablet only (decided in loadView, while the
    // traits still come from the parent: the view is not in a window yet).
    if (auto list = playersListCollectionView.lock()) list->dragInteractionEnabled = true;
    // The captain slots are plain views and not collections, so they need drop interactions in
    // place of a drop delegate. The same parts object answers for both.
    parts_->captainDrop = std::make_shared<ui::DropInteraction>(parts_);
    parts_->viceCaptainDrop = std::make_shared<ui::DropInteraction>(parts_);
    ui::addDropInteraction(captainView.lock(), parts_->captainDrop);
    ui::addDropInteraction(viceCaptainView.lock(), parts_->viceCaptainDrop);
}

// The identifiers must match those that setLineupEditorCell and the players' data source dequeue.
// A new kind of cell has to be added in both places, or the collection will be asked for an
// identifier it doesn't know.
void SetLineupController::registerCells() {
    if (auto pitch = fieldCollectionView.lock()) {
        pitch->registerClass<SetLineupFieldPlayerCell>(SetLineupFieldPlayerCell::typeName);
        pitch->registerClass<SetLineupAddPlayerCell>(SetLineupAddPlayerCell::typeName);
    }
    if (auto bench = benchCollectionView.lock()) {
        bench->registerClass<SetLineupBenchPlayerCell>(SetLineupBenchPlayerCell::typeName);
        bench->registerClass<SetLineupAddBenchPlayerCell>(SetLineupAddBenchPlayerCell::typeName);
    }
    if (auto list = playersListCollectionView.lock())
        list->registerClass<SetLineupChoosePlayerCell>(SetLineupChoosePlayerCell::typeName);
}

// Subscribes the views to the view model. The subscriptions go into the controller's dispose bag
// and so end with it, and the closures hold the controller weakly, since a strong capture stored
// in its own bag would never be released.
void SetLineupController::bindOutputs() {
    if (!viewModel_) return;
    auto& vm = *viewModel_;
    std::weak_ptr<SetLineupController> weak = std::static_pointer_cast<SetLineupController>(shared_from_this());
    if (auto bench = benchCollectionView.lock())
        disposeBag.insert(ui::bindSections(vm.benchData(), bench, parts_->benchDataSource));
    if (auto pitch = fieldCollectionView.lock())
        disposeBag.insert(ui::bindSections(vm.fieldData(), pitch, parts_->fieldDataSource));
    // Only a tablet gets this far, and this call to players() is what creates the roster's data
    // source.
    if (auto list = playersListCollectionView.lock())
        disposeBag.insert(ui::bindSections(vm.playersData(), list, parts_->players()));
    // The whole list of entries replaces the content of section 0. Their order matters, because
    // bindInputs turns a tapped row into an action by its position.
    disposeBag.insert(vm.menuDatasource().drive([weak](const std::vector<SetLineupMenuCellViewModel>& items) {
        auto self = weak.lock();
        if (!self) return;
        if (auto menu = self->menuCollectionView.lock()) self->parts_->menuDataSource->apply(*menu, {{0, items}});
    }));
    disposeBag.insert(vm.captainViewHidden().subscribe([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto v = self->captainsContainerView.lock()) {
                // The flag is set before updateColumn, which reads it to decide whether the slots
                // keep their 68 points. Hiding the view alone would leave a gap above the switch
                // card.
                v->setHidden(hidden);
                self->updateColumn();
            }
    }));
    // A slot that isn't editable stays visible with its player; only its response to touches is
    // switched off.
    disposeBag.insert(vm.captainIsEditable().asObservable().subscribe([weak](bool editable) {
        if (auto self = weak.lock())
            if (auto v = self->captainView.lock()) v->setUserInteractionEnabled(editable);
    }));
    disposeBag.insert(vm.viceCaptainIsEditable().asObservable().subscribe([weak](bool editable) {
        if (auto self = weak.lock())
            if (auto v = self->viceCaptainView.lock()) v->setUserInteractionEnabled(editable);
    }));
    disposeBag.insert(vm.selectedCaptain().asObservable().subscribe([weak](const std::optional<FormationPlayer>& player) {
        if (auto self = weak.lock())
            if (auto v = self->captainView.lock()) v->configure(player);
    }));
    disposeBag.insert(vm.selectedViceCaptain().asObservable().subscribe([weak](const std::optional<FormationPlayer>& player) {
        if (auto self = weak.lock())
            if (auto v = self->viceCaptainView.lock()) v->configure(player);
    }));
    // The formation reaches the screen through two streams: this one carries the text on the
    // button, faded in over half a second, and the one from module() moves the players' places.
    disposeBag.insert(vm.dashedModule().subscribe([weak](const std::string& module) {
        auto self = weak.lock();
        auto button = self ? self->chooseModuleButton.lock() : nullptr;
        if (!button) return;
        ui::View::transition(button, 0.5, ui::transitionCrossDissolve, [button, module] { button->setTitle(module); });
    }));
    disposeBag.insert(vm.moduleAccessibility().subscribe([weak](const std::string& text) {
        if (auto self = weak.lock())
            if (auto button = self->chooseModuleButton.lock()) button->accessibilityLabel = text;
    }));
    disposeBag.insert(vm.module().subscribe([weak](const std::string& module) {
        // The layout belongs to the controller, so this works without locking a view. The league
        // type is read again on each change, as the layout needs it together with the formation.
        if (auto self = weak.lock())
            self->fieldLayout->updateModule(module, LeagueInfo::shared().leagueType() == LeagueType::velandra);
    }));
    disposeBag.insert(vm.isHeaderHidden().subscribe([weak](bool hidden) {
        auto self = weak.lock();
        if (!self) return;
        // Hiding the header does not free its space, so its height is stored as 0 and updateColumn
        // passes it on to the constraint. When it is shown again it goes back to 40.
        self->headerViewHeightConstraint = hidden ? 0 : 40;
        if (auto header = self->headerContainer.lock()) header->setHidden(hidden);
        self->updateColumn();
    }));
    disposeBag.insert(vm.isMenuHidden().drive([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto menu = self->menuCollectionView.lock()) {
                menu->setHidden(hidden);
                self->updateColumn();
            }
    }));
    disposeBag.insert(vm.leagueDayString().subscribe([weak](const std::string& text) {
        if (auto self = weak.lock())
            if (auto label = self->leagueDayLabel.lock()) label->setText(text);
    }));
    disposeBag.insert(vm.timerString().subscribe([weak](const std::string& text) {
        if (auto self = weak.lock())
            if (auto label = self->timerLabel.lock()) label->setText(text);
    }));
    disposeBag.insert(vm.timerAccesibilityString().subscribe([weak](const std::string& text) {
        if (auto self = weak.lock())
            if (auto label = self->timerLabel.lock()) label->accessibilityLabel = text;
    }));
    disposeBag.insert(vm.timerLabelColor().subscribe([weak](const ui::Color& c) {
        if (auto self = weak.lock())
            if (auto label = self->timerLabel.lock()) label->textColor = c;
    }));
    disposeBag.insert(vm.timerContainerColor().subscribe([weak](const ui::Color& c) {
        if (auto self = weak.lock())
            if (auto box = self->timerContainer.lock()) box->setBackgroundColor(c);
    }));
    disposeBag.insert(vm.showRolesButtonHidden().subscribe([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto box = self->showRolesButtonContainer.lock()) box->setHidden(hidden);
    }));
    // The sponsor printed on the pitch: its light picture for the device; its
    // view tag logged once the loader answers.
    disposeBag.insert(vm.fieldImageSponsor().subscribe([weak](const std::optional<SectionSponsorItem>& item) {
        auto self = weak.lock();
        auto view = self ? self->sponsorFieldImageView.lock() : nullptr;
        // Without a sponsor or a picture address nothing is changed, so whatever the view already
        // shows stays there.
        if (!item || !view) return;
        const auto url = item->imageURL(self->traitCollection().userInterfaceIdiom);
        if (!url) return;
        std::weak_ptr<pictoran::DownloadableImageView> weakView = view;
        const auto tag = item->analyticsTag;
        // The tag is copied into the closure because the item is only a reference that ends with
        // this call. Logging happens right in the loader's answer, while the fade is sent to the
        // main queue, where views have to be touched. The view is held weakly, as the screen may
        // be closed before the picture arrives.
        setGifImage(view, pictoran::DownloadableImageViewModel(url, std::nullopt), [weakView, tag](bool animated) {
            if (tag) Logger::logEvent(setLineupAnalyticsEventName(*tag));
            dispatch::Queue::main()->async([weakView, animated] {
                // A moving picture gets a fade of 0.01 seconds, in effect none, while a still one
                // is faded in over 0.3.
                if (auto shown = weakView.lock())
                    ui::View::transition(shown, animated ? 0.01 : 0.3, ui::transitionCrossDissolve, [] {});
            });
        });
    }));
    // Keeps the popup's picture fetched on every appearance.
    disposeBag.insert(vm.confirmPopupImage().subscribe([](const std::shared_ptr<ui::Image>&) {}));
    // The switch type is read once, here, and not followed afterwards. The updateColumn call at
    // the end of this method is what makes the bench move up when the card is hidden.
    if (auto box = switchContainer.lock()) box->setHidden(vm.switchType() == SwitchType::notPresent);
    // Configured once: the strip keeps the model it is given.
    if (const auto& model = vm.switchViewModel()) {
        if (auto strip = switchView.lock()) strip->configure(model);
        // When formations become available the card grows from 92 to 140 points and the bench
        // below moves down by the same 48.
        disposeBag.insert(model->isFormationSelectionHidden().drive([weak](bool hidden) {
            auto self = weak.lock();
            if (!self) return;
            self->parts_->formationsHidden = hidden;
            self->updateColumn();
        }));
    }
    updateColumn();
}

// Sends taps to the view model's relays. The relays are copied into the closures, so most of them
// need neither the controller nor the view model; those that act on the screen itself hold it
// weakly.
void SetLineupController::bindInputs() {
    if (!viewModel_) return;
    auto& vm = *viewModel_;
    // The button may be missing, in which case nothing is connected. The event carries no data:
    // the view model knows what was tapped from the relay that fires.
    auto tapInto = [](const std::weak_ptr<ui::Button>& weakButton, rx::PublishRelay<rx::Void> relay) {
        if (auto button = weakButton.lock())
            button->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) { relay.accept(rx::Void{}); });
    };
    tapInto(benchInfoButton, vm.benchInfoButtonSelected());
    tapInto(chooseModuleButton, vm.moduleButtonSelected());
    tapInto(emptyButton, vm.emptyButtonSelected());
    tapInto(velandraSimButton, vm.velandraSimButtonSelected());
    tapInto(resetButton, vm.resetButtonSelected());
    tapInto(rosterButton, vm.rosterButtonSelected());
    tapInto(saveButton, vm.saveButtonSelected());
    // Taps on the bench and the field are passed on as bare index paths. What a tap means, such as
    // adding a player to an empty place, is left to the view model.
    if (auto bench = benchCollectionView.lock()) {
        auto relay = vm.benchIndexSelected();
        disposeBag.insert(bench->itemSelected().subscribe([relay](const ui::IndexPath& p) { relay.accept(p); }));
    }
    if (auto pitch = fieldCollectionView.lock()) {
        auto relay = vm.fieldIndexSelected();
        disposeBag.insert(pitch->itemSelected().subscribe([relay](const ui::IndexPath& p) { relay.accept(p); }));
    }
    if (auto menu = menuCollectionView.lock()) {
        auto relay = vm.menuItemSelected();
        std::weak_ptr<ui::CollectionView> weakMenu = menu;
        disposeBag.insert(menu->itemSelected().subscribe([relay, weakMenu](const ui::IndexPath& p) {
            // Its chips are actions: none stays marked once it has opened what it names.
            if (auto shown = weakMenu.lock()) shown->deselectItem(p, false);
            // The row's position picks the action, so row 2 sends `medical` whatever its title
            // says. This order must match the entries delivered by menuDatasource; moving an entry
            // there without moving it here would open something else.
            static const SetLineupMenuItem rows[] = {SetLineupMenuItem::suggestedLineup, SetLineupMenuItem::probables,
                                                     SetLineupMenuItem::medical, SetLineupMenuItem::comparator};
            if (p.item >= 0 && p.item < 4) relay.accept(rows[p.item]); // later rows send nothing
        }));
    }
    auto captain = vm.setCaptainSelected();
    setCaptainTapRecognizer->addTarget([captain](ui::GestureRecognizer&) { captain.accept(rx::Void{}); });
    auto vice = vm.setViceCaptainSelected();
    setViceCaptainTapRecognizer->addTarget([vice](ui::GestureRecognizer&) { vice.accept(rx::Void{}); });
    std::weak_ptr<SetLineupController> weak = std::static_pointer_cast<SetLineupController>(shared_from_this());
    auto roles = vm.rolesButtonSelected();
    showRolesTapGestureRecognizer->addTarget([weak, roles](ui::GestureRecognizer&) {
        // The icon starts or stops turning at once, before the view model hears of the tap, so the
        // screen does not wait for an answer.
        if (auto self = weak.lock()) self->toggleRolesSpin();
        roles.accept(rx::Void{});
    });
    if (auto more = moreButton.lock())
        more->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
            if (auto self = weak.lock()) self->showExtraMenu();
        });
    auto share = vm.shareButtonTapped();
    // Connected even for an admin, whose bar doesn't show the button; the action is then simply
    // not reached.
    shareButton->action = [share](ui::BarButtonItem&) { share.accept(rx::Void{}); };
}

// Works as a switch with the layer as its memory: an animation under the key "rotate" means that
// the icon is turning. The first tap starts an endless turn and the next one brings it to rest, so
// no separate flag has to be kept in step.
void SetLineupController::toggleRolesSpin() {
    auto icon = showRolesImageView.lock();
    if (!icon) return;
    auto& layer = icon->layer();
    const std::string path = "transform.rotation.z";
    // Read before the animations are removed, since afterwards the layer would report its resting
    // angle and the icon would jump back before finishing.
    const auto angle = ui::presentationValue(layer, path);
    if (ui::animationForKey(layer, "rotate") && angle) {
        // The running turn completes, then the icon rests.
        layer.removeAllAnimations();
        // Runs from the present angle to a full turn, which looks the same as the resting
        // position. From a quarter turn the remaining three quarters take 0.4 seconds. The key
        // differs from "rotate", so a tap after this starts a new endless turn.
        ui::BasicAnimation finish;
        finish.keyPath = path;
        finish.fromValue = *angle;
        finish.toValue = 2 * std::numbers::pi;
        finish.duration = 0.4;
        ui::addAnimation(layer, finish, "completeRotation");
        return;
    }
    ui::BasicAnimation spin;
    spin.keyPath = path;
    spin.fromValue = 0;
    spin.toValue = 2 * std::numbers::pi;
    spin.duration = 1;
    // One turn a second until the next tap removes it.
    spin.repeatCount = ui::BasicAnimation::repeatForever;
    spin.isRemovedOnCompletion = false;
    ui::addAnimation(layer, spin, "rotate");
}

void SetLineupController::showExtraMenu() {
    // The menu gets the screen as a weak delegate, so an open sheet does not keep the editor
    // alive.
    std::weak_ptr<DFExtraMenuDelegate> host = std::static_pointer_cast<SetLineupController>(shared_from_this());
    present(std::make_shared<BottomSheetController>(std::make_shared<DFExtraMenuController>(host)), true);
}

void SetLineupController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Done on each appearance and not once at loading, so the bar comes back if a screen shown in
    // between has hidden it.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void SetLineupController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    // The screen extends under the bars: the navigation bar is transparent
    // here, so the gradient fills the band from the window's top to the view.
    auto root = viewIfLoaded();
    if (!root || !parts_->gradientTop) return;
    // Measures how far the view's top lies under the window's. A view that starts at 91 gives a
    // constant of -91, and the gradient reaches up by that much. Outside a window, or if the view
    // starts above the window's top, the value is 0, so the gradient never begins below the view's
    // own top.
    const double above = root->window() ? std::max(0.0, root->convertToWindow({0, 0}).y) : 0.0;
    // This runs during layout, and changing a constraint asks for another layout. Writing only a
    // different value lets the passes come to an end.
    if (parts_->gradientTop->constant() != -above) parts_->gradientTop->setConstant(-above);
}

void SetLineupController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Fires on each appearance, also when returning from a screen opened on top, so the view model
    // must expect it more than once.
    if (viewModel_) viewModel_->didAppear().accept(rx::Void{});
}

// Draws the whole scrolled content, including what is off screen, for sharing. Before the view is
// loaded it returns null. If the content can't be drawn that null is passed on, and if only the
// gradient is missing the content is returned without a background.
std::shared_ptr<ui::Image> SetLineupController::renderedLineupImage() {
    auto scroll = scrollView.lock();
    if (!scroll) return nullptr;
    const double scale = ui::Screen::main().scale();
    auto content = ui::contentImage(*scroll, scale);
    auto gradient = gradientView.lock();
    if (!content || !gradient) return content;
    // The content stands on the screen's gradient, not on nothing: the white
    // texts outside the pitch (captains, bench, matchday, pills) must read in
    // any viewer the picture is shared to.
    const ui::Size size = scroll->contentSize();
    // A gradient with no list of colours falls back to its first and second colour, so there are
    // at least two stops in that case.
    const auto colours =
        gradient->colors.empty() ? std::vector<ui::Color>{gradient->firstColor, gradient->secondColor} : gradient->colors;
    std::vector<ui::GradientStop> stops;
    // A colour without a location of its own is placed evenly by its index: three colours without
    // locations land at 0, 0.5 and 1. The lower limit of 1 keeps a single colour from dividing by
    // zero and puts it at 0.
    for (std::size_t i = 0; i < colours.size(); ++i)
        stops.push_back({i < gradient->gradientLocations.size()
                             ? gradient->gradientLocations[i]
                             : static_cast<double>(i) / std::max<std::size_t>(1, colours.size() - 1),
                         colours[i]});
    ui::GraphicsContext context(size, scale, true);
    // The start and end points are fractions of the area, so multiplying them by the content's
    // size stretches the gradient over the full picture and not just over the part visible on
    // screen.
    context.linearGradient(stops, {gradient->startPoint.x * size.width, gradient->startPoint.y * size.height},
                           {gradient->endPoint.x * size.width, gradient->endPoint.y * size.height});
    // Drawn after the gradient, which would otherwise cover it.
    context.drawImage(*content, {0, 0, size.width, size.height});
    return context.makeImage();
}

} // namespace drovo
