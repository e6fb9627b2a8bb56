/*
 * Shows the player chooser as one full-width list in sections and reports the picked player to the
 * view model. Parts serves as data source holder, delegate and layout delegate; it builds full or
 * compact cells depending on the model's admin flag. viewDidLoad registers the matching cell
 * class, and bindOutputs then connects the model's sections to the list. A tap on a selectable row
 * goes to playerSelected, and the model, which holds the screen as its reference controller, does
 * the dismissing.
 */
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

struct SetLineupChoosePlayerController::Parts : ui::CollectionViewDelegate, ui::CollectionViewDelegateFlowLayout {
    using DataSource = ui::CollectionViewSectionedReloadDataSource<ChoosePlayerSection>;
    std::shared_ptr<DataSource> dataSource;
    std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel;

    explicit Parts(std::shared_ptr<SetLineupChoosePlayerViewModel> model) : viewModel(std::move(model)) {
        // The flag is read once, here, and read again in viewDidLoad to register a cell class. It
        // must be settled before the screen is made and stay the same until then, since a cell can
        // be dequeued only under a registered name.
        const bool admin = viewModel && viewModel->isAdmin();
        dataSource = std::make_shared<DataSource>(
            [admin](auto&, ui::CollectionView& cv, ui::IndexPath p,
                    const SetLineupChoosePlayerCellPtr& row) -> std::shared_ptr<ui::CollectionViewCell> {
                if (admin) {
                    auto cell = cv.dequeue<SetLineupChoosePlayerAdminCell>(SetLineupChoosePlayerAdminCell::typeName, p);
                    if (cell) cell->configure(row);
                    return cell;
                }
                auto cell = cv.dequeue<SetLineupChoosePlayerCell>(SetLineupChoosePlayerCell::typeName, p);
                if (cell) cell->configure(row);
                return cell;
            },
            [](auto& source, ui::CollectionView& cv, const std::string& kind,
               ui::IndexPath p) -> std::shared_ptr<ui::CollectionReusableView> {
                // The cast yields null for a view of another type, and configure is then skipped.
                auto header = std::dynamic_pointer_cast<SetLineupAppPlayerBenchHeaderView>(
                    cv.dequeueReusableSupplementaryView(kind, SetLineupAppPlayerBenchHeaderView::typeName, p));
                if (header) header->configure(source.sectionAt(p.section).model);
                return header;
            });
    }

    std::optional<ui::Size> sizeForItem(ui::CollectionView& cv, ui::IndexPath) override {
        return ui::Size{cv.bounds().width(), 76};
    }
    // None over the first section and over an empty one.
    std::optional<ui::Size> referenceSizeForHeader(ui::CollectionView& cv, int section) override {
        // The range test stands before sectionAt, so a section the source does not hold gets a
        // zero size instead of a lookup outside the list.
        if (section == 0 || section >= static_cast<int>(dataSource->sectionModels().size()) ||
            dataSource->sectionAt(section).items.empty())
            return ui::Size{0, 0};
        return ui::Size{cv.bounds().width(), 40};
    }
    void didSelectItem(ui::CollectionView&, ui::IndexPath p) override {
        auto row = dataSource->model(p);
        // Tests in order that the path has a row, that its pointer is set and that it may be
        // picked; the later tests dereference what the earlier ones checked.
        if (!row || !*row || !(*row)->isSelectable) return; // dimmed rows ignore taps
        viewModel->playerSelected().accept((*row)->player);
    }
};

SetLineupChoosePlayerController::SetLineupChoosePlayerController(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(viewModel), parts_(std::make_shared<Parts>(viewModel)) {}

std::shared_ptr<SetLineupChoosePlayerController> SetLineupChoosePlayerController::make(
    std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel) {
    std::shared_ptr<SetLineupChoosePlayerController> screen(new SetLineupChoosePlayerController(viewModel));
    // Needs the finished shared pointer, so it cannot move into the constructor. The model keeps
    // it weakly, while the screen holds the model strongly.
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupChoosePlayerController::~SetLineupChoosePlayerController() = default;

void SetLineupChoosePlayerController::loadView() {
    // The container gives the root the screen's size; the list fills it.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->minimumLineSpacing = 0;
    auto list = std::make_shared<ui::CollectionView>(root->bounds(), layout);
    list->accessibilityIdentifier = std::string(typeName) + ".collectionView";
    // The root has no size yet, so the list starts from empty bounds and grows with it.
    list->autoresizingMask = ui::flexibleSize;
    root->addSubview(list);
    collectionView = list;
    setView(std::move(root));
}

// Only the classes and the delegate are set here; the data source is attached by bindSections in
// bindOutputs.
void SetLineupChoosePlayerController::viewDidLoad() {
    if (auto list = collectionView.lock()) {
        if (viewModel_ && viewModel_->isAdmin())
            list->registerClass<SetLineupChoosePlayerAdminCell>(SetLineupChoosePlayerAdminCell::typeName);
        else list->registerClass<SetLineupChoosePlayerCell>(SetLineupChoosePlayerCell::typeName);
        list->registerSupplementaryClass<SetLineupAppPlayerBenchHeaderView>(ui::elementKindSectionHeader,
                                                                            SetLineupAppPlayerBenchHeaderView::typeName);
        list->setDelegate(parts_);
    }
    BaseViewController::viewDidLoad();
}

void SetLineupChoosePlayerController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto stack = navigationController()) stack->setNavigationBarHidden(true, animated);
}

// The bar comes back only once the screen has gone from view, and viewWillAppear hides it again on
// return. Without a navigation stack both steps do nothing.
void SetLineupChoosePlayerController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (auto stack = navigationController()) stack->setNavigationBarHidden(false, animated);
}

// Null until loadView has created the list.
std::shared_ptr<ui::ScrollView> SetLineupChoosePlayerController::innerScrollView() const { return collectionView.lock(); }

void SetLineupChoosePlayerController::bindOutputs() {
    auto list = collectionView.lock();
    if (!list || !viewModel_) return;
    disposeBag.insert(ui::bindSections(viewModel_->players(), list, parts_->dataSource));
}

void SetLineupChoosePlayerController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Row and header widths are taken from the list's bounds, so they are asked for again after a
    // layout pass; otherwise a resized sheet would keep the old widths.
    if (auto list = collectionView.lock()) list->collectionViewLayout()->invalidateLayout();
}

} // namespace drovo
