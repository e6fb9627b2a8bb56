/*
 * Shows the dot grid in a card over a dimmed background and fits the card to the grid's height.
 * The registered layout builds the views and fills the outlets, which viewDidLoad and the bindings
 * then read, so it has to run before them. The view model's streams supply the sections, texts,
 * icon and visibility, and the data source turns sections into cells and side views. Content size
 * changes flow back into the height constraints. The close button and a tap outside the card share
 * one dismiss action.
 */
#include "Core/ViewControllers/Popups/RosterCompleteController.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteCell.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteCollectionLayout.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteConstraintsView.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteRoleView.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {
// Makes the data source with its two factories, one for the dots and one for the views beside
// them. Neither captures the controller, so the data source does not keep it alive.
std::shared_ptr<RosterCompleteController::DataSource> makeRosterCompleteDataSource() {
    using DataSource = RosterCompleteController::DataSource;
    return std::make_shared<DataSource>(
        [](DataSource&, ui::CollectionView& collection, ui::IndexPath p,
           const RosterCompleteCellViewModel& item) -> std::shared_ptr<ui::CollectionViewCell> {
            auto cell = collection.dequeue<RosterCompleteCell>(reuseIdentifier<RosterCompleteCell>(), p);
            // Cells are reused, so the colour is set at each dequeue and not just when the cell is
            // made.
            if (cell)
                if (auto dot = cell->roundView.lock()) dot->setBackgroundColor(item.cellColor);
            return cell;
        },
        [](DataSource& source, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath p) -> std::shared_ptr<ui::CollectionReusableView> {
            const auto& section = source.sectionAt(p.section).model;
            // This literal and the one below have to equal the layout's supplementary identifiers,
            // which arrive here as the kind. Changing one side alone would send the view to the
            // plain fallback.
            if (kind == "roleView") {
                // The identifier is the class's own, an underscore and the kind; it has to match
                // the one used at registration.
                auto view = std::dynamic_pointer_cast<RosterCompleteRoleView>(
                    collection.dequeueReusableSupplementaryView(kind, reuseIdentifier<RosterCompleteRoleView>() + "_" + kind, p));
                if (view && section.role) {
                    // Computed once, because the badge takes it as background and the text colour
                    // is chosen against it.
                    const auto fill = color(*section.role);
                    if (auto badge = view->roundView.lock()) badge->setBackgroundColor(fill);
                    if (auto label = view->label.lock()) {
                        label->setText(toRaw(*section.role));
                        // White where it reads on the role's colour, else a dark ink.
                        label->textColor = readableInk(fill);
                    }
                }
                return view;
            }
            if (kind == "constraintsView") {
                auto view = std::dynamic_pointer_cast<RosterCompleteConstraintsView>(collection.dequeueReusableSupplementaryView(
                    kind, reuseIdentifier<RosterCompleteConstraintsView>() + "_" + kind, p));
                if (view) view->configure(section.playersNumber, section.maxPlayers);
                return view;
            }
            // A kind matching neither literal still gets a view, an empty one, and not a null
            // pointer.
            return std::make_shared<ui::CollectionReusableView>();
        });
}
} // namespace

// The league type is read once here and is constant in the layout, so a later change of league
// does not reach an open popup.
RosterCompleteController::RosterCompleteController(const std::shared_ptr<RLM_Fantasquadre>& team)
    : dataSource_(makeRosterCompleteDataSource()),
      viewModel_(std::make_shared<RosterCompleteViewModel>(team)),
      collectionViewLayout_(std::make_shared<RosterCompleteCollectionLayout>(LeagueInfo::shared().leagueType())) {
    // Over full screen leaves the presenting screen in place beneath, where it shows through the
    // half-transparent root.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

RosterCompleteController::~RosterCompleteController() = default;

void RosterCompleteController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The delegate lets gestureRecognizerShouldReceiveTouch filter the taps. shared_from_this
    // requires the controller to be owned by a shared_ptr already; otherwise it throws.
    if (tapRecognizer) tapRecognizer->delegate = std::static_pointer_cast<RosterCompleteController>(shared_from_this());
    setUpCollectionView();
}

namespace {
// The card's room below its grid.
constexpr double rosterCompleteCardFoot = 24;
} // namespace

// Registers the reusable views, installs the custom layout and keeps the grid and card as tall as
// the content. Without a grid it does nothing.
void RosterCompleteController::setUpCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    registerCellNib<RosterCompleteCell>(*collection);
    registerSupplementaryNib<RosterCompleteRoleView>(*collection, collectionViewLayout_->leftSupplementaryIdentifier);
    registerSupplementaryNib<RosterCompleteConstraintsView>(*collection, collectionViewLayout_->rightSupplementaryIdentifier);
    // Replaces the plain flow layout the grid was built with, without animation. The views are
    // registered first, so they are known by the time this layout asks for them.
    collection->setCollectionViewLayout(collectionViewLayout_, false);
    // The subscription below captures weak pointers, so it does not keep the views or constraints
    // alive; each is checked when a height arrives.
    std::weak_ptr<ui::LayoutConstraint> weakHeight = collectionViewHeightContraint;
    std::weak_ptr<ui::LayoutConstraint> weakCardHeight = cardHeightConstraint;
    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    // Zero heights are dropped, so the card keeps its built size until there is content. Repeated
    // heights are dropped too, so resizing the grid to the same content height does not start
    // another round.
    ui::reactive::contentSize(collection)
        .filter([](const ui::Size& size) { return size.height > 0; })
        .map([](const ui::Size& size) { return size.height; })
        .distinctUntilChanged()
        .subscribe([weakHeight, weakCardHeight, weakCollection](const double& height) {
            if (auto constraint = weakHeight.lock()) constraint->setConstant(height);
            // No solver: the grid takes the height the constraint gives it.
            if (auto grid = weakCollection.lock()) {
                ui::Rect frame = grid->frame();
                grid->setFrame({frame.origin, {frame.width(), height}});
                // Everything above the grid is counted through its top edge: a grid at y 144 with
                // height 100 gives a card of 144 + 100 + 24 = 268.
                if (auto card = weakCardHeight.lock()) card->setConstant(frame.minY() + height + rosterCompleteCardFoot);
            }
        })
        .disposed(disposeBag);
}

// Connects each view model stream to its outlet and skips outlets that are not there. Every
// binding goes into the controller's dispose bag and ends with it. Texts are wrapped in an
// optional because the text binder takes one.
void RosterCompleteController::bindOutputs() {
    if (auto collection = collectionView.lock())
        ui::bindSections(viewModel_->players(), collection, dataSource_).disposed(disposeBag);
    if (auto label = rosterLimitsLabel.lock())
        viewModel_->rosterConstraints()
            .map([](const std::string& text) { return std::optional<std::string>(text); })
            .bind(ui::reactive::textBinder(label))
            .disposed(disposeBag);
    if (auto label = completeLabel.lock())
        viewModel_->completeDescription()
            .map([](const std::string& text) { return std::optional<std::string>(text); })
            .bind(ui::reactive::textBinder(label))
            .disposed(disposeBag);
    if (auto icon = completeIcon.lock()) viewModel_->completeIcon().bind(ui::reactive::imageBinder(icon)).disposed(disposeBag);
    // The stream tells whether the limits are visible while the binder sets hidden, hence the
    // negation.
    if (auto container = limitsContainer.lock())
        viewModel_->rosterConstraintsVisible()
            .map([](const bool& visible) { return !visible; })
            .bind(ui::reactive::hiddenBinder(container))
            .disposed(disposeBag);
}

// Decides whether the dismissing tap may see a touch. The point is used in the coordinates of the
// recognizer's own view, where the hit test finds the deepest view under it.
bool RosterCompleteController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) {
    auto root = viewIfLoaded();
    auto host = recognizer.view();
    if (!root || !host) return false;
    auto touched = host->hitTest(point);
    if (!touched) return false;
    // A touch on the dimmed background hits the root itself and is accepted; one on the card or
    // anything in it hits a descendant and is refused, so it does not close the popup. The root is
    // compared first because a view counts as its own descendant.
    return touched == root || !touched->isDescendant(root.get());
}

// Registers the layouts of the cell and the two side views along with the controller's own, so one
// call covers the whole popup.
void RosterCompleteController::registerLayout() {
    RosterCompleteCell::registerLayout();
    RosterCompleteRoleView::registerLayout();
    RosterCompleteConstraintsView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNibFor<RosterCompleteController>(
        "RosterCompleteController", [](RosterCompleteController& owner) {
            // The button and the recognizer sit in the view tree the controller owns. A strong
            // pointer in their actions would close a cycle and keep the controller alive.
            std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
            auto dismissAction = [weak] {
                if (auto screen = std::static_pointer_cast<RosterCompleteController>(weak.lock())) screen->dismissController();
            };
            auto root = std::make_shared<ui::View>(ui::fromNib);
            root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
            // The origin and height are starting values: the card is centred below, and its height
            // follows the grid once content arrives.
            auto card = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 232, 342, 380});
            card->accessibilityIdentifier = "RosterComplete.card";
            card->setBackgroundColor(ui::Color::white());
            card->layer().cornerRadius = 10;
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{302, 12, 28, 28});
            close->accessibilityIdentifier = "RosterComplete.close";
            close->accessibilityLabel = "Chiudi";
            close->setImage(ui::Image::named("Chiudi"), ui::controlStateNormal);
            close->addAction(ui::touchUpInside, [dismissAction](ui::Control&) { dismissAction(); });
            // Centred across the card: 151 + 40 + 151 = 342.
            auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{151, 24, 40, 40});
            icon->accessibilityIdentifier = "RosterComplete.icon";
            auto sentence = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 76, 310, 24});
            sentence->accessibilityIdentifier = "RosterComplete.description";
            sentence->font = latoFont(LatoFace::bold, 16);
            sentence->textAlignment = ui::TextAlignment::center;
            sentence->numberOfLines = 0;
            auto limits = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 108, 310, 28});
            limits->accessibilityIdentifier = "RosterComplete.limitsContainer";
            limits->setBackgroundColor(ui::Color(241 / 255.0, 244 / 255.0, 249 / 255.0));
            limits->layer().cornerRadius = 6;
            auto limitsLabel = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{8, 4, 294, 20});
            limitsLabel->accessibilityIdentifier = "RosterComplete.limits";
            limitsLabel->font = latoFont(LatoFace::medium, 13);
            limitsLabel->textAlignment = ui::TextAlignment::center;
            limits->addSubview(limitsLabel);
            // Inset from the card's sides, so that the counts at the grid's right end keep off its edge.
            auto grid =
                std::make_shared<ui::CollectionView>(ui::Rect{12, 144, 318, 0}, std::make_shared<ui::CollectionViewFlowLayout>());
            grid->accessibilityIdentifier = "RosterComplete.grid";
            // The grid grows to its full content height, so it has nothing to scroll.
            grid->isScrollEnabled = false;
            // Starts at 0, matching the grid's frame; setUpCollectionView later sets the real
            // height through this constraint.
            auto height = layout::heightOf(*grid, 0);
            layout::activate({height});
            for (ui::ViewPtr v :
                 {ui::ViewPtr(close), ui::ViewPtr(icon), ui::ViewPtr(sentence), ui::ViewPtr(limits), ui::ViewPtr(grid)})
                card->addSubview(v);
            placeCentred(*root, card);
            // Runs after placeCentred so that the constraints added there can be found. A height
            // with no second item is a fixed one, whose constant can be changed later; if several
            // match, the last is kept.
            for (const auto& c : card->constraints())
                if (c->firstAttribute() == ui::LayoutAttribute::height && !c->secondItem()) owner.cardHeightConstraint = c;
            auto tap = std::make_shared<ui::TapGestureRecognizer>([dismissAction](ui::GestureRecognizer&) { dismissAction(); });
            // The recognizer sits on the root, so it covers touches on the card as well; the
            // delegate sorts those out.
            root->addGestureRecognizer(tap);
            owner.closeButton = close;
            // This outlet and those for the labels, icon and container are weak; the tree under
            // the returned root keeps their views alive.
            owner.collectionView = grid;
            owner.collectionViewHeightContraint = height;
            owner.rosterLimitsLabel = limitsLabel;
            owner.completeIcon = icon;
            owner.completeLabel = sentence;
            owner.limitsContainer = limits;
            owner.tapRecognizer = tap;
            return root;
        });
}

} // namespace drovo
