/*
 * Builds the list screen and ties it to its view model. The view model's article lists flow into a
 * data source as one section, and making the cell at the model's selected index is what sends that
 * article's link back to be opened; a tap sends a link the same way, followed by the new index.
 * The view tree owns the views while the controller keeps weak references, so later steps lock
 * them first. The data source has to exist before the outputs are bound.
 */
#include "Core/Scenes/Sponsors/News/NewsListController.hpp"

#include <vector>

#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCell.hpp"
#include "Core/Scenes/Sponsors/News/NewsListViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

using NewsListSection = ui::SectionModel<int, DashboardNewsCellViewModel>;

// The articles; the selected one is marked (and opened) as its cell is made.
class NewsListRows : public ui::CollectionViewSectionedReloadDataSource<NewsListSection>,
                     public ui::CollectionViewDelegate,
                     public ui::CollectionViewDelegateFlowLayout {
public:
    // The base is initialised before model_, so the closure copies the pointer while it is still
    // set; the move into model_ comes after.
    explicit NewsListRows(std::shared_ptr<NewsListViewModel> model)
        : CollectionViewSectionedReloadDataSource(
              [model](auto&, ui::CollectionView& collection, ui::IndexPath path,
                      const DashboardNewsCellViewModel& row) -> std::shared_ptr<ui::CollectionViewCell> {
                  auto cell = std::dynamic_pointer_cast<DashboardNewsCell>(
                      collection.dequeueReusableCell(DashboardNewsCell::reuseIdentifier, path));
                  if (!cell) return cell;
                  cell->configure(row);
                  // Read afresh for every cell, so a reload or a scroll follows the latest pick.
                  // Passing false to setSelected also clears a mark left on a reused cell.
                  const auto& selected = model->selectedarticleIndex;
                  const bool isSelected = selected && selected->item == path.item && selected->section == path.section;
                  cell->setSelected(isSelected);
                  if (isSelected) {
                      // This puts the row in the collection's own selection too, which is where
                      // viewWillAppear looks for rows to deselect. The link goes out again
                      // whenever this cell is remade; the view model drops it if it equals the
                      // last one.
                      collection.selectItem(path, true);
                      model->articleSelected().accept(row.link);
                  }
                  return cell;
              }),
          model_(std::move(model)) {
        setSections({NewsListSection{0, {}}});
    }

    void didSelectItem(ui::CollectionView&, ui::IndexPath path) override {
        // A path without a row sends nothing. The index sent after the link is what marks this row
        // when its cell is next made.
        auto row = this->model(path);
        if (!row) return;
        model_->articleSelected().accept(row->link);
        model_->selectedArticleIndex().accept(path);
    }
    std::optional<ui::Size> sizeForItem(ui::CollectionView& collection, ui::IndexPath) override {
        // In a list 375 wide a row is 343 wide, so two never fit side by side and the flow layout
        // keeps one per line.
        return ui::Size{collection.bounds().width() - 32, 86};
    }
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView&, int) override { return ui::EdgeInsets{16, 0, 0, 0}; }

private:
    std::shared_ptr<NewsListViewModel> model_;
};

} // namespace

NewsListController::NewsListController(std::shared_ptr<NewsListViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

NewsListController::~NewsListController() = default;

void NewsListController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    // The title bar (tablets only) and the list, stacked under the top bars: a hidden bar gives the list its place.
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 56});
    bar->setHidden(true);
    bar->setBackgroundColor(ui::Color::white());
    auto close = std::make_shared<ui::Button>();
    // The bar's starting width of 320 puts the button at x 264, ending at 304, which leaves 16 on
    // the right. The flexible left margin keeps those 16 when the bar is stretched.
    close->setFrame({bar->bounds().width() - 56, 8, 40, 40});
    close->autoresizingMask = ui::flexibleLeftMargin;
    close->setImage(ui::Image::named("close"));
    close->accessibilityIdentifier = "NewsList.close";
    bar->addSubview(close);
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>());
    collection->accessibilityIdentifier = "NewsList.collection";
    collection->setBackgroundColor(ui::Color::white());
    auto stack = layout::column(0, {bar, collection});
    stack->translatesAutoresizingMaskIntoConstraints = false;
    // The stack must be under root before the constraints that join the two are activated.
    root->addSubview(stack);
    layout::activate({
        layout::heightOf(*bar, 56),
        layout::safeEdgesTo(*stack, *root, {}, layout::edges::top | layout::edges::bottom),
        layout::edgesTo(*stack, *root, {}, layout::edges::sides),
    });
    titleBarContainer = bar;
    dismissButton = close;
    collectionView = collection;
    setView(root);
}

void NewsListController::viewDidLoad() {
    if (viewModel->idiom() != ui::UserInterfaceIdiom::phone) {
        if (auto bar = titleBarContainer.lock()) bar->setHidden(false);
    } else {
        auto league = RLM_Drovo::current();
        setNavigationTitle(*this, league ? league->nome() : std::string(), NewsListViewModel::sourceText);
    }
    if (auto collection = collectionView.lock()) {
        collection->registerClass<DashboardNewsCell>(DashboardNewsCell::reuseIdentifier);
        auto rows = std::make_shared<NewsListRows>(viewModel);
        // rows_ keeps the data source alive with the controller, and bindOutputs takes its weak
        // reference from here.
        rows_ = rows;
        collection->setDataSource(rows);
        collection->setDelegate(rows);
    }
    // Comes last so that the cell class and rows_ are ready for whatever the base sets going;
    // bindOutputs run with rows_ still null would ignore every list.
    BaseXIBController::viewDidLoad();
}

void NewsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto collection = collectionView.lock())
        for (const auto& path : collection->indexPathsForSelectedItems()) collection->deselectItem(path, false);
}

void NewsListController::bindOutputs() {
    std::weak_ptr<ui::CollectionView> weakCollection = collectionView;
    // The static cast holds because viewDidLoad stores nothing but a NewsListRows here. With weak
    // captures the subscription keeps neither the list nor its rows alive.
    std::weak_ptr<NewsListRows> weakRows = std::static_pointer_cast<NewsListRows>(rows_);
    viewModel->articles()
        .subscribe([weakCollection, weakRows](const std::vector<DashboardNewsCellViewModel>& list) {
            auto collection = weakCollection.lock();
            auto rows = weakRows.lock();
            if (!collection || !rows) return;
            rows->apply(*collection, {NewsListSection{0, list}});
            // The visible rows are made now, so the selected one is marked (and its article opened) at once.
            (void)collection->visibleCells();
        })
        .disposed(disposeBag);
}

void NewsListController::bindInputs() {
    auto close = dismissButton.lock();
    if (!close) return;
    // The button's action holds the relay, not the view model.
    auto dismiss = viewModel->dismissController();
    close->addAction(ui::touchUpInside, [dismiss](ui::Control&) { dismiss.accept(rx::Void{}); });
}

} // namespace drovo
