/*
 * Shows the candidates for a switch slot and passes a tapped one to the view model. Rows stream
 * from the model into the list and, on the way, into Wiring, the list's delegate, which checks
 * taps against that copy. The list is placed by hand: its frame depends on whether the header
 * shows, on the content's height and on the view's height, and a change in either of the first two
 * places it again. Callbacks hold the screen weakly, which requires it to be owned by a shared
 * pointer, as make() arranges.
 */
#include <algorithm>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// Used for the header and for the first position of what lies below it; placeList() later reads
// the header's actual frame instead.
constexpr double setLineupSwitchSelectionHeaderHeight = 44;

// The identifier is the class name, a dot and the outlet: "emptyLabel" becomes
// "SetLineupSwitchPlayerSelectionController.emptyLabel".
std::shared_ptr<ui::Label> setLineupSwitchSelectionLabel(const std::string& outlet, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::string(SetLineupSwitchPlayerSelectionController::typeName) + "." + outlet;
    return label;
}

} // namespace

// Owned by the controller and given to the list as its delegate. It holds the view model because
// that is all a tap needs.
struct SetLineupSwitchPlayerSelectionController::Wiring : ui::CollectionViewDelegate, ui::CollectionViewDelegateFlowLayout {
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel;
    // The rows as last shown, to tell a dimmed one on a tap.
    std::vector<SetLineupChoosePlayerCellPtr> rows;

    std::optional<ui::Size> sizeForItem(ui::CollectionView& cv, ui::IndexPath) override {
        return ui::Size{cv.bounds().width(), 76};
    }
    void didSelectItem(ui::CollectionView&, ui::IndexPath p) override {
        // Until the first rows arrive the copy is empty, so even index 0 is refused. The cast to
        // int keeps the comparison signed.
        if (!viewModel || p.item < 0 || p.item >= static_cast<int>(rows.size())) return;
        const auto& row = rows[static_cast<std::size_t>(p.item)];
        if (!row || !row->isSelectable) return; // the current choice is not picked again
        viewModel->playerSelected().accept(row->player);
    }
};

SetLineupSwitchPlayerSelectionController::SetLineupSwitchPlayerSelectionController(
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(viewModel), wiring_(std::make_shared<Wiring>()) {
    // The member took its own copy in the initializer list, so the parameter can be moved from
    // here.
    wiring_->viewModel = std::move(viewModel);
}

std::shared_ptr<SetLineupSwitchPlayerSelectionController> SetLineupSwitchPlayerSelectionController::make(
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel) {
    // The constructor is private, which rules out std::make_shared, so the object is created with
    // new and wrapped at once.
    std::shared_ptr<SetLineupSwitchPlayerSelectionController> screen(new SetLineupSwitchPlayerSelectionController(viewModel));
    // This has to wait until the shared pointer exists, so it cannot be done in the constructor. A
    // null model is accepted: bindOutputs() then binds nothing.
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupSwitchPlayerSelectionController::~SetLineupSwitchPlayerSelectionController() = default;

void SetLineupSwitchPlayerSelectionController::loadView() {
    const std::string prefix = std::string(typeName) + ".";
    // Drawn at 320 by 680; the header and the list follow the size the container gives.
    constexpr double width = 320, height = 680;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, width, height});
    root->setBackgroundColor(ui::Color::white());
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, setLineupSwitchSelectionHeaderHeight});
    header->autoresizingMask = ui::flexibleWidth;
    header->accessibilityIdentifier = prefix + "velandraHeaderContainer";
    std::shared_ptr<ui::View> boxes[3];
    std::shared_ptr<ui::Label> labels[3];
    const char* names[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        // Boxes 40 wide, 44 apart: they start at 16, 60 and 104, with a gap of 4 between them.
        boxes[i] = std::make_shared<ui::View>(ui::Rect{16.0 + i * 44, 10, 40, 24});
        boxes[i]->accessibilityIdentifier = prefix + names[i] + "RoleContainer";
        boxes[i]->layer().cornerRadius = 6;
        labels[i] = setLineupSwitchSelectionLabel(std::string(names[i]) + "RoleLabel", {0, 0, 40, 24});
        labels[i]->textColor = ui::Color::white();
        labels[i]->textAlignment = ui::TextAlignment::center;
        boxes[i]->addSubview(labels[i]);
        header->addSubview(boxes[i]);
    }
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->minimumLineSpacing = 0;
    // At the drawn size the list gets 680 - 44 = 636 points of height, starting right under the
    // header.
    auto list = std::make_shared<ui::CollectionView>(
        ui::Rect{0, setLineupSwitchSelectionHeaderHeight, width, height - setLineupSwitchSelectionHeaderHeight}, layout);
    list->autoresizingMask = ui::flexibleSize;
    list->accessibilityIdentifier = prefix + "collectionView";
    auto empty = std::make_shared<ui::View>(ui::Rect{0, setLineupSwitchSelectionHeaderHeight, width, 120});
    empty->autoresizingMask = ui::flexibleWidth;
    empty->accessibilityIdentifier = prefix + "emptyView";
    auto emptyText = setLineupSwitchSelectionLabel("emptyLabel", {16, 16, width - 32, 88});
    emptyText->autoresizingMask = ui::flexibleWidth;
    // Zero means no limit on lines, so a long reason wraps.
    emptyText->numberOfLines = 0;
    emptyText->textAlignment = ui::TextAlignment::center;
    empty->addSubview(emptyText);
    root->addSubview(header);
    root->addSubview(list);
    // Added last so that it lies over the list, which covers the same area.
    root->addSubview(empty);
    // The outlets are weak: the root holds the views, and setView() has to take the root before
    // the local pointers go out of scope.
    velandraHeaderContainer = header;
    firstRoleContainer = boxes[0];
    secondRoleContainer = boxes[1];
    thirdRoleContainer = boxes[2];
    firstRoleLabel = labels[0];
    secondRoleLabel = labels[1];
    thirdRoleLabel = labels[2];
    collectionView = list;
    emptyView = empty;
    emptyLabel = emptyText;
    setView(std::move(root));
}

void SetLineupSwitchPlayerSelectionController::viewDidLoad() {
    if (auto list = collectionView.lock()) {
        // The class registered here must match the one bindOutputs() binds with; both choose by
        // isAdmin().
        if (viewModel_ && viewModel_->isAdmin())
            list->registerClass<SetLineupChoosePlayerAdminCell>(SetLineupChoosePlayerAdminCell::typeName);
        else list->registerClass<SetLineupChoosePlayerCell>(SetLineupChoosePlayerCell::typeName);
        // Copies the present insets so that only the top one changes.
        auto insets = list->contentInset;
        insets.top = 8;
        list->contentInset = insets;
        list->setDelegate(wiring_);
        // At least two thirds of the screen until the content says otherwise.
        collectionViewMinimumHeight = layout::shownHeight(*view()) * 2 / 3;
        // The list belongs to this screen's own view tree, so a strong pointer in its callback
        // would form a cycle and keep the screen alive.
        std::weak_ptr<SetLineupSwitchPlayerSelectionController> weak =
            std::static_pointer_cast<SetLineupSwitchPlayerSelectionController>(shared_from_this());
        list->observeContentSize([weak](ui::Size size) {
            if (auto self = weak.lock()) self->followContentHeight(size.height);
        });
    }
    BaseViewController::viewDidLoad();
    // The content's first height, as observing it from the start gives.
    if (auto list = collectionView.lock()) {
        // Brings the layout up to date first, so that the height read next matches the rows.
        list->layoutIfNeeded();
        followContentHeight(list->contentSize().height);
    }
}

void SetLineupSwitchPlayerSelectionController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto stack = navigationController()) stack->setNavigationBarHidden(true, animated);
}

void SetLineupSwitchPlayerSelectionController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Gives the bar back to the other screens of the stack once this one is gone.
    if (auto stack = navigationController()) stack->setNavigationBarHidden(false, animated);
}

std::shared_ptr<ui::ScrollView> SetLineupSwitchPlayerSelectionController::innerScrollView() const {
    // Null before loadView() has run and after the list is gone.
    return collectionView.lock();
}

// With a shown height of 900 the cap is 600: five rows of 76 give 380 and are taken as they are,
// while ten rows give 760 and are cut to 600.
void SetLineupSwitchPlayerSelectionController::followContentHeight(double height) {
    collectionViewMinimumHeight = std::min(height, layout::shownHeight(*view()) * 2 / 3);
    placeList();
}

void SetLineupSwitchPlayerSelectionController::placeList() {
    auto list = collectionView.lock();
    auto header = velandraHeaderContainer.lock();
    if (!list) return;
    // A hidden or missing header gives its space to the list, which then starts at 0.
    const double top = header && !header->isHidden() ? header->frame().maxY() : 0;
    const auto f = list->frame();
    // The list runs to the foot of the screen; the content's height (up to two
    // thirds of the screen) is only its minimum.
    const double height = std::max(collectionViewMinimumHeight, view()->bounds().height() - top);
    // In a view 500 high with the header ending at 44, 456 remain: a minimum of 380 gives 456, a
    // minimum of 600 gives 600. The frame is set only when top or height differs, which spares
    // layout work on repeated calls.
    if (f.minY() != top || f.height() != height) list->setFrame({f.minX(), top, f.width(), height});
    if (auto empty = emptyView.lock()) {
        const auto e = empty->frame();
        // Only the top edge moves along with the list; the size stays.
        empty->setFrame({e.minX(), top, e.width(), e.height()});
    }
}

void SetLineupSwitchPlayerSelectionController::bindOutputs() {
    if (!viewModel_) return;
    auto& vm = *viewModel_;
    // The reason is a plain value read once at binding; only the visibility of its view follows a
    // stream.
    if (auto label = emptyLabel.lock()) label->setText(vm.emptyReason());
    std::weak_ptr<SetLineupSwitchPlayerSelectionController> weak =
        std::static_pointer_cast<SetLineupSwitchPlayerSelectionController>(shared_from_this());
    if (auto list = collectionView.lock()) {
        std::weak_ptr<Wiring> weakWiring = wiring_;
        // The copy is made as the rows pass through, before the list binding receives them, so a
        // tapped index refers to the same rows the list was given.
        auto rows = vm.dataSource().asObservable().doOnNext([weakWiring](const std::vector<SetLineupChoosePlayerCellPtr>& r) {
            if (auto wiring = weakWiring.lock()) wiring->rows = r;
        });
        if (vm.isAdmin())
            disposeBag.insert(ui::reactive::items<SetLineupChoosePlayerAdminCell>(
                rows, list, SetLineupChoosePlayerAdminCell::typeName,
                std::function<void(int, const SetLineupChoosePlayerCellPtr&, SetLineupChoosePlayerAdminCell&)>(
                    [](int, const SetLineupChoosePlayerCellPtr& row, SetLineupChoosePlayerAdminCell& cell) {
                        cell.configure(row);
                    })));
        else
            disposeBag.insert(ui::reactive::items<SetLineupChoosePlayerCell>(
                rows, list, SetLineupChoosePlayerCell::typeName,
                std::function<void(int, const SetLineupChoosePlayerCellPtr&, SetLineupChoosePlayerCell&)>(
                    [](int, const SetLineupChoosePlayerCellPtr& row, SetLineupChoosePlayerCell& cell) { cell.configure(row); })));
    }
    disposeBag.insert(vm.isVelandraHeaderHidden().drive([weak](bool hidden) {
        auto self = weak.lock();
        if (!self) return;
        // The header's visibility must be set before placeList(), which reads it to find the
        // list's top.
        if (auto header = self->velandraHeaderContainer.lock()) header->setHidden(hidden);
        self->showAllowedRoles();
        self->placeList();
    }));
    disposeBag.insert(vm.isEmptyViewHidden().drive([weak](bool hidden) {
        if (auto self = weak.lock())
            if (auto empty = self->emptyView.lock()) empty->setHidden(hidden);
    }));
}

// Fills the three fixed boxes from the left. With two roles, the first two boxes get a colour and
// a text, and the third is hidden and cleared. Without a model all three are hidden.
void SetLineupSwitchPlayerSelectionController::showAllowedRoles() {
    const auto roles = viewModel_ ? viewModel_->allowedRoles() : std::vector<PlayerRole>{};
    const std::weak_ptr<ui::View> boxes[] = {firstRoleContainer, secondRoleContainer, thirdRoleContainer};
    const std::weak_ptr<ui::Label> labels[] = {firstRoleLabel, secondRoleLabel, thirdRoleLabel};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool present = i < roles.size();
        if (auto box = boxes[i].lock()) {
            box->setHidden(!present);
            // The check on present also guards the index: roles[i] is evaluated only when that
            // role exists.
            box->setBackgroundColor(present ? color(roles[i]) : ui::Color::clear());
        }
        if (auto label = labels[i].lock()) label->setText(present ? std::optional<std::string>(toRaw(roles[i])) : std::nullopt);
    }
}

void SetLineupSwitchPlayerSelectionController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Row widths come from the list's bounds in sizeForItem(), so sizes worked out for an earlier
    // width must be dropped after each layout.
    if (auto list = collectionView.lock()) list->collectionViewLayout()->invalidateLayout();
}

} // namespace drovo
