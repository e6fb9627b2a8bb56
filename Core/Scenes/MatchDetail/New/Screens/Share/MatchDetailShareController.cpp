/*
 * Shows a match's lineups as a pitch or a list and turns the whole of it, not just the visible
 * part, into one shared picture. The view model supplies fixed sections, the data source maps
 * their items to cells and supplementary views, and the layout providers ask the screen which kind
 * each section is. To share, the screen lends its live collection view to an off-screen canvas,
 * waits a limited time for photos, takes the snapshot and puts the view back. The registerLayout
 * functions must have run before the screen or its header is built from their names.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Share/MatchDetailShareController.hpp"

#include <cmath>
#include <functional>

#include "Core/Helper/AssetColor.hpp"

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailShareFilterSectionsUseCase.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

using ShareDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailSharedSection>;
using CellKind = MatchDetailSharedCellType::Kind;
using SectionKind = MatchDetailSharedSectionType::Kind;

// Dequeues a cell and configures it from whichever model field the member pointer names, so each
// cell kind reads its own field of the item. An item whose model is null still yields its cell,
// left unconfigured; a failed dequeue yields null.
template <class Cell, class Model>
std::shared_ptr<ui::CollectionViewCell> shareConfiguredCell(ui::CollectionView& collection, ui::IndexPath path,
                                                            const MatchDetailSharedCellType& item,
                                                            std::shared_ptr<const Model> MatchDetailSharedCellType::*member,
                                                            const char* identifier) {
    auto cell = collection.dequeue<Cell>(identifier, path);
    const auto& model = item.*member;
    if (cell && model) cell->configure(*model);
    return cell;
}

std::shared_ptr<ui::CollectionViewCell> shareCell(ui::CollectionView& collection, ui::IndexPath path,
                                                  const MatchDetailSharedCellType& item) {
    switch (item.kind) {
    case CellKind::singleTeamHeader:
        return shareConfiguredCell<MatchDetailShareHeader>(
            collection, path, item, &MatchDetailSharedCellType::singleTeamHeaderModel, MatchDetailShareHeader::typeName);
    case CellKind::doubleTeamHeader:
        // Both header kinds use the same cell class and identifier. The model type deduced from
        // the member pointer selects the matching configure overload.
        return shareConfiguredCell<MatchDetailShareHeader>(
            collection, path, item, &MatchDetailSharedCellType::doubleTeamHeaderModel, MatchDetailShareHeader::typeName);
    case CellKind::fieldPlayer: {
        auto cell = shareConfiguredCell<MatchDetailFieldPlayerCell>(
            collection, path, item, &MatchDetailSharedCellType::fieldPlayerModel, MatchDetailFieldPlayerCell::typeName);
        // Layer order within the picture: the pitch view is at 1, an unavailable lineup at 2 and
        // players at 3, so a figure is drawn over the pitch whatever order the views were added
        // in.
        if (cell) cell->layer().zPosition = 3;
        return cell;
    }
    case CellKind::listSinglePlayer: {
        auto cell = shareConfiguredCell<MatchDetailListSinglePlayerCell>(
            collection, path, item, &MatchDetailSharedCellType::listSinglePlayerModel, MatchDetailListSinglePlayerCell::typeName);
        if (cell) cell->layer().zPosition = 3;
        return cell;
    }
    case CellKind::listDoublePlayer: {
        auto cell = shareConfiguredCell<MatchDetailListDoublePlayerCell>(
            collection, path, item, &MatchDetailSharedCellType::listDoublePlayerModel, MatchDetailListDoublePlayerCell::typeName);
        if (cell) cell->layer().zPosition = 3;
        return cell;
    }
    case CellKind::unavailable: {
        auto cell = collection.dequeue<MatchDetailUnavailableLineupCell>(MatchDetailUnavailableLineupCell::typeName, path);
        auto model = item.unavailableModel;
        if (!cell || !model) return cell;
        cell->contentView()->setBackgroundColor(model->backgroundColor);
        cell->configure(model->message, {}); // a picture offers no retry
        // A radius of 0 is applied instead of skipping the call, because a reused cell may still
        // carry the rounding of an earlier item.
        roundCorners(*cell, ui::allCorners, model->roundedCorners ? MatchDetailUnavailableLineupCell::cornerRadius : 0);
        cell->layer().zPosition = 2;
        return cell;
    }
    default: return nullptr; // filtered out before they reach the picture
    }
}

std::shared_ptr<ui::CollectionReusableView> shareSupplementary(ShareDataSource& source, ui::CollectionView& collection,
                                                               const std::string& kind, ui::IndexPath path) {
    // Picks the view from both the section's kind and the requested view kind. The kind string
    // doubles as the reuse identifier, which works because viewDidLoad registers each
    // supplementary nib with the same name for both.
    const auto& section = source.sectionAt(path.section).model;
    if (section.kind == SectionKind::benchList && kind == MatchDetailBenchHeaderView::typeName) {
        auto header =
            std::dynamic_pointer_cast<MatchDetailBenchHeaderView>(collection.dequeueReusableSupplementaryView(kind, kind, path));
        if (!header) return nullptr;
        MatchDetailBenchHeaderViewModel model;
        // Buttons mean nothing in a still picture, so the bench header hides them and keeps only
        // its label.
        model.isShareButtonHidden = true;
        model.isButtonsContainerHidden = true;
        model.isBenchLabelHidden = false;
        model.topSpace = 22;
        model.isField = false;
        header->configure(model);
        return header;
    }
    if ((section.kind == SectionKind::singleTeamField || section.kind == SectionKind::doubleTeamField) &&
        kind == MatchDetailFieldSponsorView::typeName && section.field) {
        auto view =
            std::dynamic_pointer_cast<MatchDetailFieldSponsorView>(collection.dequeueReusableSupplementaryView(kind, kind, path));
        if (!view) return nullptr;
        // The pitch keeps its place and look, without the sponsor's picture.
        auto model = section.field->fieldSponsorViewModel;
        // The model above is a copy made by auto, so dropping the image here leaves the section's
        // own sponsor model untouched.
        model.fieldImageViewModel.reset();
        view->configure(model);
        view->layer().zPosition = 1;
        return view;
    }
    // An unavailable starters section keeps the list layout's sponsor slot: shown empty.
    if (kind == MatchDetailListSponsorView::typeName) {
        auto view =
            std::dynamic_pointer_cast<MatchDetailListSponsorView>(collection.dequeueReusableSupplementaryView(kind, kind, path));
        if (view) view->configure(std::nullopt);
        return view;
    }
    // A request that no branch above takes gets a blank view instead of null. A pitch section
    // without its field data ends here too, since the sponsor branch needs section.field.
    return std::make_shared<ui::CollectionReusableView>();
}

} // namespace

MatchDetailShareViewModel::MatchDetailShareViewModel(bool field, std::shared_ptr<MatchDetailShareFilterSectionsUseCase> filter,
                                                     MatchDetailSharedSections sections)
    : isField(field), filterUseCase(std::move(filter)), sections_(std::move(sections)) {}

MatchDetailShareViewModel::~MatchDetailShareViewModel() = default;

rx::Driver<MatchDetailSharedSections> MatchDetailShareViewModel::dataSource() const {
    // Emits one value, the sections given at construction. The screen therefore shows a fixed
    // picture of the match and does not follow later changes.
    return rx::Driver<MatchDetailSharedSections>::just(sections_);
}

// ---- header

void MatchDetailShareHeader::configure(const MatchDetailSingleTeamHeaderCellViewModel& model) {
    // Cells are reused between the two header kinds, so both configure overloads set the
    // visibility of the away side and the spacers explicitly, to opposite values. A view hidden in
    // one overload must be shown again in the other, or it stays hidden after reuse.
    if (auto away = awayTeamContainer.lock()) away->setHidden(true);
    for (const auto& spacer : {leftSpacer.lock(), rightSpacer.lock()})
        if (spacer) spacer->setHidden(false);
    if (auto shirt = homeTeamShirtImage.lock())
        shirt->fetchImage(model.shirtLogoViewModel.shirtURL, pictoran::ImageDownloader::shared());
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.teamName);
    if (auto label = homeTeamFormationLabel.lock()) label->setText(model.formation);
    if (auto label = topScoreLabel.lock()) label->setText(model.result);
    if (auto label = bottomScoreLabel.lock()) {
        label->setText(model.partialResult);
        label->setHidden(model.isPartialResultHidden);
    }
    // Space between the team row and the bottom of the container: 58 points above a pitch, 8 above
    // a list. It replaces the constant of 4 that the layout was built with, and the outlet is
    // checked because the constraint is only weakly held.
    stackViewBottomConstant = model.isField ? 58 : 8;
    if (auto bottom = stackViewBottomConstraint.lock()) bottom->setConstant(stackViewBottomConstant);
    if (auto stack = resultStackView.lock()) stack->alignment = ui::StackView::Alignment::fill;
}

void MatchDetailShareHeader::configure(const MatchDetailDoubleTeamHeaderCellViewModel& model) {
    if (auto away = awayTeamContainer.lock()) away->setHidden(false);
    for (const auto& spacer : {leftSpacer.lock(), rightSpacer.lock()})
        if (spacer) spacer->setHidden(true);
    const auto downloader = pictoran::ImageDownloader::shared();
    if (auto shirt = homeTeamShirtImage.lock()) shirt->fetchImage(model.homeShirtLogoViewModel.shirtURL, downloader);
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.homeTeamName);
    if (auto label = homeTeamFormationLabel.lock()) label->setText(model.homeFormation);
    if (auto label = topScoreLabel.lock()) label->setText(model.result);
    if (auto label = bottomScoreLabel.lock()) {
        label->setText(model.postResult);
        // This model has no flag for hiding the second score line, unlike the single-team one, so
        // an empty text is what hides it.
        label->setHidden(model.postResult.empty());
    }
    if (auto shirt = awayTeamShirtImage.lock()) shirt->fetchImage(model.awayShirtLogoViewModel.shirtURL, downloader);
    if (auto label = awayTeamNameLabel.lock()) label->setText(model.awayTeamName);
    if (auto label = awayTeamFormationLabel.lock()) label->setText(model.awayFormation);
    stackViewBottomConstant = model.isField ? 58 : 8;
    if (auto bottom = stackViewBottomConstraint.lock()) bottom->setConstant(stackViewBottomConstant);
    if (auto stack = resultStackView.lock()) stack->alignment = ui::StackView::Alignment::center;
}

void MatchDetailShareHeader::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    if (auto box = container.lock()) roundCorners(*box, ui::minXMinYCorner | ui::maxXMinYCorner, 20);
}

void MatchDetailShareHeader::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Only the shirts are told about reuse. The labels need no clearing, because the next
    // configure writes the text of every label it shows, and a single-team header hides the away
    // labels along with their container.
    for (const auto& shirt : {homeTeamShirtImage.lock(), awayTeamShirtImage.lock()})
        if (shirt) shirt->prepareForReuse();
}

void MatchDetailShareHeader::registerLayout() {
    // The builder is stored under typeName, the same name viewDidLoad passes to registerNib and
    // shareCell uses to dequeue; changing one of them alone breaks the lookup.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // One row: each team's shirt, name and formation in a column of its
        // own, the score between them; the header is as tall as the row.
        auto cell = std::make_shared<MatchDetailShareHeader>(ui::fromNib, ui::Rect{0, 0, 360, 160});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto add = [&](auto view, const std::string& id) {
            view->accessibilityIdentifier = name + "." + id;
            return view;
        };
        auto label = [&](const std::string& id, double size, int lines) {
            auto l = add(std::make_shared<ui::Label>(ui::Rect{}), id);
            l->font = ui::Font::system(size, ui::FontWeight::semibold);
            l->textAlignment = ui::TextAlignment::center;
            l->numberOfLines = lines;
            return l;
        };
        // Builds one side's column and writes its views into the outlets passed by reference. The
        // outlets are weak, so the returned column is what keeps the shirt and labels alive once
        // this lambda ends.
        auto team = [&](const std::string& side, std::weak_ptr<pictoran::DownloadableImageView>& shirtOutlet,
                        std::weak_ptr<ui::Label>& nameOutlet, std::weak_ptr<ui::Label>& formationOutlet) {
            auto shirt = add(std::make_shared<pictoran::DownloadableImageView>(ui::Rect{}), side + "Shirt");
            shirt->contentMode = ui::ContentMode::scaleAspectFit;
            layout::activate({
                layout::sizeOf(*shirt, 60, 60),
            });
            auto teamName = label(side + "Name", 15, 2);
            auto formation = label(side + "Formation", 13, 1);
            shirtOutlet = shirt;
            nameOutlet = teamName;
            formationOutlet = formation;
            return layout::column(4, {shirt, teamName, formation}, layout::Align::center);
        };
        auto box = add(std::make_shared<ui::View>(ui::Rect{}), "container");
        layout::pin(box, *content);
        cell->container = box;
        auto home = team("home", cell->homeTeamShirtImage, cell->homeTeamNameLabel, cell->homeTeamFormationLabel);
        auto away = team("away", cell->awayTeamShirtImage, cell->awayTeamNameLabel, cell->awayTeamFormationLabel);
        away->accessibilityIdentifier = name + ".awayTeam";
        auto left = add(std::make_shared<ui::View>(ui::Rect{}), "leftSpacer");
        auto right = add(std::make_shared<ui::View>(ui::Rect{}), "rightSpacer");
        auto top = label("topScore", 28, 1);
        auto bottom = label("bottomScore", 13, 1);
        auto scores = add(layout::column(2, {top, bottom}), "results");
        auto row = layout::row(8, {home, left, scores, right, away}, layout::Align::center);
        row->translatesAutoresizingMaskIntoConstraints = false;
        box->addSubview(row);
        auto halves = layout::widthAs(*away, *home);
        // Below required priority, so the wish for two equally wide team columns can give way to
        // stronger constraints, for instance when the away column is hidden and the home team
        // stands alone.
        halves->priority = 750;
        // Kept in a variable because both configure overloads change its constant later through
        // stackViewBottomConstraint. It is the only constraint tying the row's bottom to the
        // container; the edges below cover just top, leading and trailing.
        auto bottomSpace = layout::equal(box->bottomAnchor(), row->bottomAnchor(), 4);
        layout::activate({
            layout::edgesTo(*row, *box, {16, 16, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::edgesTo(*row, *box, {0, 0, 0, 16}, layout::edges::trailing),
            bottomSpace,
            halves,
            layout::atLeast(scores->widthAnchor(), 90),
            layout::widthOf(*left, 20),
            layout::widthOf(*right, 20),
        });
        cell->leftSpacer = left;
        cell->rightSpacer = right;
        cell->resultStackView = scores;
        cell->topScoreLabel = top;
        cell->bottomScoreLabel = bottom;
        cell->awayTeamContainer = away;
        cell->stackViewBottomConstraint = bottomSpace;
        return cell;
    });
}

// ---- screen

struct MatchDetailShareController::State {
    std::shared_ptr<ShareDataSource> dataSource;
};

MatchDetailShareController::MatchDetailShareController(std::shared_ptr<MatchDetailShareViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      viewModel(std::move(model)),
      fieldLayoutProvider(std::make_shared<MatchDetailFieldLayoutProvider>()),
      listLayoutProvider(std::make_shared<MatchDetailListLayoutProvider>()),
      state_(std::make_shared<State>()) {
    // Neither callback captures the screen. The data source is owned by the screen's state, so
    // capturing a strong reference here would keep both alive for good.
    state_->dataSource =
        std::make_shared<ShareDataSource>([](ShareDataSource&, ui::CollectionView& collection, ui::IndexPath path,
                                             const MatchDetailSharedCellType& item) { return shareCell(collection, path, item); },
                                          [](ShareDataSource& source, ui::CollectionView& collection, const std::string& kind,
                                             ui::IndexPath path) { return shareSupplementary(source, collection, kind, path); });
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MatchDetailShareController::~MatchDetailShareController() = default;

const std::vector<MatchDetailSharedSection>& MatchDetailShareController::sections() const {
    // Reads what the data source currently holds, not the view model, so the answer matches what
    // has been bound. The reference points into the data source; copy the sections if they must
    // outlive the next binding.
    return state_->dataSource->sectionModels();
}

MatchDetailSharedSectionType MatchDetailShareController::sectionType(int section) const {
    const auto& shown = sections();
    // A layout provider may ask about a section before any are bound, or with an index that no
    // longer exists. With three sections, -1 and 3 both get a default-built type instead of
    // reading outside the vector.
    if (section < 0 || section >= static_cast<int>(shown.size())) return MatchDetailSharedSectionType{};
    return shown[static_cast<std::size_t>(section)].model;
}

void MatchDetailShareController::viewDidLoad() {
    // The providers ask the screen for each section's kind.
    auto self = std::dynamic_pointer_cast<MatchDetailShareController>(shared_from_this());
    // The delegates are set before the base class's viewDidLoad and before a layout is installed,
    // so a provider that is asked for a section already has a screen to question. The constructor
    // is too early, because shared_from_this needs an owning shared_ptr.
    fieldLayoutProvider->delegate = std::static_pointer_cast<MatchDetailFieldLayoutProviderDelegate>(self);
    listLayoutProvider->delegate = std::static_pointer_cast<MatchDetailListLayoutProviderDelegate>(self);
    BaseXIBController::viewDidLoad();
    auto collection = collectionView.lock();
    if (collection) {
        // The choice between pitch and list is made once, at load; nothing here switches the
        // layout afterwards.
        collection->setCollectionViewLayout(viewModel->isField ? fieldLayoutProvider->layout() : listLayoutProvider->layout());
        // Each name serves as both nib name and reuse identifier. A cell class added to shareCell
        // has to be added here as well, or its dequeue has nothing registered to build from.
        for (const char* cell : {MatchDetailFieldPlayerCell::typeName, MatchDetailListSinglePlayerCell::typeName,
                                 MatchDetailListDoublePlayerCell::typeName, MatchDetailUnavailableLineupCell::typeName,
                                 MatchDetailShareHeader::typeName})
            collection->registerNib(cell, cell);
        for (const char* view :
             {MatchDetailFieldSponsorView::typeName, MatchDetailBenchHeaderView::typeName, MatchDetailListSponsorView::typeName})
            collection->registerSupplementaryNib(view, view, view);
        auto insets = collection->contentInset;
        insets.bottom = 80;
        collection->contentInset = insets;
    }
    // The tap subscriptions live in this screen's own dispose bag, so a strong capture would form
    // a cycle and the screen would never be released.
    std::weak_ptr<MatchDetailShareController> weak = self;
    if (auto button = shareButton.lock())
        ui::reactive::tap(button)
            .subscribe([weak](const rx::Void&) {
                if (auto screen = weak.lock()) screen->shareScreenShot();
            })
            .disposed(disposeBag);
    if (auto button = closeButton.lock())
        ui::reactive::tap(button)
            .subscribe([weak](const rx::Void&) {
                if (auto screen = weak.lock()) screen->dismissController();
            })
            .disposed(disposeBag);
}

void MatchDetailShareController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel) return;
    disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), collection, state_->dataSource));
}

namespace {

// How long a shared picture waits for the photos still on their way: one that
// cannot be had is drawn without.
constexpr double matchDetailSharePhotosWait = 5;

// The photos of the picture's figures that are still on their way.
std::vector<fnd::URL> matchDetailSharePendingPhotos(ui::View& root) {
    // A photo counts as pending when it has an address but no image yet; one without an address is
    // not waited for. Two views with the same address give two entries, which is right because
    // shareScreenShot starts and counts one fetch per entry.
    std::vector<fnd::URL> out;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (auto photo = dynamic_cast<pictoran::DownloadableImageView*>(&view); photo && !photo->image && photo->currentURL())
            out.push_back(*photo->currentURL());
        for (const auto& sub : view.subviews()) walk(*sub);
    };
    walk(root);
    return out;
}

// The players the picture draws: the pitch's figures or the list's rows.
int matchDetailShareFigures(ui::View& root) {
    // Counts MatchDetailFieldPlayerCell views anywhere below the root. A hidden view is skipped
    // together with everything under it, so eleven figures inside a hidden parent add 0.
    int out = 0;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (view.isHidden()) return;
        if (dynamic_cast<MatchDetailFieldPlayerCell*>(&view)) ++out;
        for (const auto& sub : view.subviews()) walk(*sub);
    };
    walk(root);
    return out;
}

} // namespace

// Moves the live collection view into an off-screen canvas sized to its full content, lets it lay
// out every row, then calls finish to take the picture and return the view to its container. While
// photos are loading, the list is away from the screen. Every path after the move must therefore
// end in finish, or the list never comes back.
void MatchDetailShareController::shareScreenShot() {
    auto collection = collectionView.lock();
    auto home = collectionViewContainer.lock();
    // While a picture is in progress the collection sits in the canvas, so a second tap would
    // measure and move a view already on loan. sharing_ makes such a tap do nothing.
    if (!collection || !home || sharing_) return;
    FirebaseAnalyticsManager::shared().logEvent(tapEvent);
    collection->layoutIfNeeded();
    const auto content = collection->contentSize();
    // Leaves 8 points on either side and 30 extra in height: content of 344 by 1200 gives a canvas
    // of 360 by 1230, with the collection at x = 8.
    auto canvas = std::make_shared<ui::View>(ui::Rect{0, 0, content.width + 16, content.height + 30});
    // The canvas is not inside the screen's view, so the background has to be copied for the
    // margins to match.
    if (const auto& colour = view()->backgroundColor()) canvas->setBackgroundColor(*colour);
    const auto offset = collection->contentOffset();
    // The collectionView outlet is weak. Between leaving one parent and joining the next, the
    // local shared_ptr is what keeps the view alive.
    collection->removeFromSuperview();
    canvas->addSubview(collection);
    // No solver: the frame of the pinning (0, 8, 0, 8). The whole content is laid
    // out for the picture, every figure of it, whatever the screen showed.
    collection->setFrame({8, 0, content.width, content.height + 30});
    collection->setContentOffset({0, 0});
    canvas->setNeedsLayout();
    canvas->layoutIfNeeded();
    collection->layoutIfNeeded();
    // Rows the screen had only estimated take their own heights once laid out:
    // the picture ends where the content does.
    for (int pass = 0; pass < 3; ++pass) {
        // The frame should be the content height plus 30. If the frame is 1230 and the rows now
        // measure 1260, the difference is 1260 - 1230 + 30 = 60, so the frame grows to 1290; the
        // next pass gives 0 and stops. Three passes at most, so heights that never settle cannot
        // loop forever.
        const auto measured = collection->contentSize();
        if (std::abs(measured.height - collection->bounds().height() + 30) < 0.5) break;
        canvas->setFrame({0, 0, content.width + 16, measured.height + 30});
        collection->setFrame({8, 0, content.width, measured.height + 30});
        collection->setContentOffset({0, 0});
        canvas->layoutIfNeeded();
        collection->layoutIfNeeded();
    }

    // Set before finish can run: with no photo pending it is called directly below and clears the
    // flag, and setting it afterwards would block all later shares.
    sharing_ = true;
    std::weak_ptr<MatchDetailShareController> weak = std::static_pointer_cast<MatchDetailShareController>(shared_from_this());
    // finish is copied into the fetch callbacks and the timer. The flag sits behind a shared_ptr
    // so that all copies see the same value and only the first call does the work.
    auto done = std::make_shared<bool>(false);
    // The canvas, the list and its container are held strongly, so the list can be put back even
    // late. The screen is held weakly, so waiting for photos does not keep a dismissed screen
    // alive; in that case no sheet is presented.
    auto finish = [weak, canvas, collection, home, offset, done] {
        if (*done) return;
        *done = true;
        // Counting and drawing both come before the collection leaves the canvas; afterwards the
        // canvas would be empty.
        const int figures = matchDetailShareFigures(*canvas);
        auto picture = snapshotImage(*canvas);
        collection->removeFromSuperview();
        home->addSubview(collection);
        // The frame goes back to the container's size before the offset is restored, since the
        // saved offset belongs to that smaller viewport and not to the full-height one used for
        // the picture.
        collection->setFrame(home->bounds());
        collection->setContentOffset(offset);
        auto screen = weak.lock();
        if (!screen) return;
        // Cleared before the check on the picture, so a failed snapshot still lets the user try
        // again.
        screen->sharing_ = false;
        screen->lastPicture_ = picture;
        screen->lastPictureFigures_ = figures;
        if (!picture) return;
        screen->present(makeShareActivityController(*screen, {ui::ActivityItem(picture)}), true);
    };
    // The figures laid out only now fetch their photos: the picture waits for them
    // (at once when they are in the cache).
    const auto pending = matchDetailSharePendingPhotos(*canvas);
    if (pending.empty()) {
        finish();
        return;
    }
    // One count shared by all the callbacks: with three pending photos it goes 3, 2, 1, 0 and the
    // third triggers finish. The callback looks at neither of its arguments, so a fetch reporting
    // no image counts as settled too.
    auto left = std::make_shared<std::size_t>(pending.size());
    for (const auto& url : pending)
        pictoran::ImageDownloader::shared()->fetchImage(url, [left, finish](const ui::ImagePtr&, bool) {
            // The views' own completions, registered first, have set their pictures.
            if (*left > 0 && --*left == 0) dispatch::Queue::main()->async(finish);
        });
    // The timer is not cancelled when the photos arrive first; its call then finds done set and
    // returns. If it fires first, the picture is drawn with the photos present so far, and a late
    // last photo does nothing.
    dispatch::Queue::main()->asyncAfter(matchDetailSharePhotosWait, finish);
}

void MatchDetailShareController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailShareController>(
        typeName, [](MatchDetailShareController& owner) -> std::shared_ptr<ui::View> {
            const std::string name = typeName;
            // Drawn at 360 by 720: the list between the close button and the share
            // button follows the screen's size.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 360, 720});
            root->setBackgroundColor(ui::Color::white());
            auto holder = std::make_shared<ui::View>(ui::Rect{0, 60, 360, 580});
            holder->autoresizingMask = ui::flexibleSize;
            holder->accessibilityIdentifier = name + ".container";
            root->addSubview(holder);
            // The flow layout is only a starting value; viewDidLoad replaces it with the pitch or
            // list layout.
            auto collection =
                std::make_shared<ui::CollectionView>(holder->bounds(), std::make_shared<ui::CollectionViewFlowLayout>());
            collection->accessibilityIdentifier = name + ".collectionView";
            collection->autoresizingMask = ui::flexibleSize;
            holder->addSubview(collection);
            auto share = std::make_shared<ui::Button>(ui::Rect{16, 656, 328, 48});
            share->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
            share->setTitleColor(assetColor("onPrimary"));
            share->setBackgroundColor(assetColor("primary"));
            share->accessibilityIdentifier = name + ".share";
            share->setTitle("Condividi");
            root->addSubview(share);
            auto close = std::make_shared<ui::Button>(ui::Rect{304, 12, 44, 44});
            close->autoresizingMask = ui::flexibleLeftMargin;
            close->setTitleColor(assetColor("onSurface"));
            close->accessibilityIdentifier = name + ".close";
            close->setTitle("X");
            root->addSubview(close);
            // These outlets are checked with lock() wherever they are used, and the views stay
            // alive through the root's hierarchy, so each must be added to a parent before the
            // builder returns.
            owner.collectionView = collection;
            owner.collectionViewContainer = holder;
            owner.shareButton = share;
            owner.closeButton = close;
            return root;
        });
    // The screen's collection view registers the header by name, so the header's builder is
    // registered together with the screen's.
    MatchDetailShareHeader::registerLayout();
}

} // namespace drovo
