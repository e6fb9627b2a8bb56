/*
 * Builds the legend screen's cells, headers, layout and data source in code, and wires them to the
 * sections of the view model. The registerLayout methods put builders in a shared registry under
 * type names; setupCollectionView registers the same names with the collection, and the data
 * source dequeues by them. The sections reach the list through the data source held in State, and
 * the layout provider asks that same State for the kind of a section, so cells and layout follow
 * one list. The footer view stands apart from the screen: it turns taps into showLegend actions on
 * a relay it is given.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailClosablePage.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

using LegendDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailLegendSection>;
// Used for both the item and its group in the event sections, so an item fills its row; change it
// here and the two stay equal.
constexpr double legendRowHeight = 36;

// The parent's subview list is what keeps the label alive, since the cells and views store it in
// weak pointers. The frame matters for labels placed by hand; those placed by constraints pass an
// empty one.
std::shared_ptr<ui::Label> legendLabel(ui::Identifier::Set identifier, ui::Rect frame, ui::View& parent) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(label);
    return label;
}

} // namespace

// ---- cells and views

void MatchDetailLegendEventCell::configure(const MatchDetailLegendEventCellViewModel& model) {
    // The outlets are weak, so each is locked first and its part of the row skipped when the view
    // is gone.
    if (auto image = eventImageView.lock()) image->image = ui::Image::named(model.imageName);
    if (auto label = eventLabel.lock()) label->setText(model.description);
    // Hidden flag, text and colour are written on each call because cells are reused: a cell that
    // last showed a bonus must lose it when it comes back for a row without one.
    if (auto label = bonusLabel.lock()) {
        label->setHidden(model.isBonusHidden);
        label->setText(model.bonusText);
        label->textColor = model.bonusTextColor;
    }
}

// The name given to the registry has to be the one setupCollectionView registers and the data
// source dequeues, which is why typeName is used in all three places.
void MatchDetailLegendEventCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // A starting size. In the list the section layout decides: half the row's width and
        // legendRowHeight, 36, in height.
        auto cell = std::make_shared<MatchDetailLegendEventCell>(ui::fromNib, ui::Rect{0, 0, 171, 24});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto image = std::make_shared<ui::ImageView>(ui::Rect{});
        image->accessibilityIdentifier = name + ".image";
        content->addSubview(image);
        cell->eventImageView = image;
        // The icon, the description taking the room left (on two lines if it
        // needs them), the bonus at the end when there is one.
        auto event = legendLabel(name + ".event", {}, *content);
        event->font = ui::Font::system(14);
        event->numberOfLines = 2;
        auto bonus = legendLabel(name + ".bonus", {}, *content);
        bonus->font = ui::Font::boldSystem(14);
        bonus->textAlignment = ui::TextAlignment::right;
        auto row = layout::row(6, {image, event, bonus}, layout::Align::center);
        // Needed because the constraints below place the row; left on, the view's autoresizing
        // mask would add constraints of its own that compete with them.
        row->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(row);
        // The row is pinned at its sides and centred vertically, so one- and two-line descriptions
        // both sit in the middle of the cell. The fixed widths of icon (20) and bonus (36) leave
        // the rest to the description.
        layout::activate({
            layout::edgesTo(*row, *content, {0, 0, 0, 8}, layout::edges::sides | layout::edges::centerY),
            layout::sizeOf(*image, 20, 20),
            layout::widthOf(*bonus, 36),
        });
        // Weak outlets for configure; the view tree under the cell owns the labels.
        cell->eventLabel = event;
        cell->bonusLabel = bonus;
        return cell;
    });
}

// Takes no model: the pills are fixed samples, one for each state the legend explains, so
// configuring a reused cell again gives the same result.
void MatchDetailLegendIndicatorsLiveCell::configure() {
    using S = MatchDetailVerticalPillViewState;
    using K = S::Kind;
    // Pairs the address of an outlet with the sample it shows. The two starter pills differ in
    // nothing but the percentage, 90 against 60, so the pill view takes their different look from
    // that number; the bench sample also sets the second argument.
    const std::pair<std::weak_ptr<MatchDetailVerticalPillView>*, S> pills[] = {
        {&ongoingPillView, S::graded(K::isPlaying, "6", "7", false)},
        {&endedPillView, S::graded(K::played, "6", "7", false)},
        {&delayedPillView, S::of(K::matchPostponed)},
        {&notPlayedPillView, S::of(K::didNotPlay)},
        {&starterHighPercentagePillView, S::hasNotPlayedYet(90, false, false)},
        {&starterLowPercentagePillView, S::hasNotPlayedYet(60, false, false)},
        {&benchPercentagePillView, S::hasNotPlayedYet(40, true, false)},
        {&injuredPillView, S::of(K::injured)},
        {&disqualifiedPillView, S::of(K::sentOff)}};
    for (const auto& [view, state] : pills)
        if (auto pill = view->lock()) pill->configure(state);
}

// Lays out nine lines by frame, a pill and its caption on each. The samples inside the pills come
// later, from configure.
void MatchDetailLegendIndicatorsLiveCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // The height follows from the loop below: the last pill starts at 8 + 32 * 8 = 264 and
        // ends at 292, which leaves the same 8 points under it as above the first. The section
        // layout's estimate of 300 matches it.
        auto cell = std::make_shared<MatchDetailLegendIndicatorsLiveCell>(ui::fromNib, ui::Rect{0, 0, 320, 300});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // Outlets and captions are matched by index, so the two arrays must keep the same order. A
        // new pill needs an entry in both, a higher loop bound, a taller cell and a sample in
        // configure.
        std::weak_ptr<MatchDetailVerticalPillView>* outlets[] = {&cell->ongoingPillView,
                                                                 &cell->endedPillView,
                                                                 &cell->delayedPillView,
                                                                 &cell->notPlayedPillView,
                                                                 &cell->starterHighPercentagePillView,
                                                                 &cell->starterLowPercentagePillView,
                                                                 &cell->benchPercentagePillView,
                                                                 &cell->injuredPillView,
                                                                 &cell->disqualifiedPillView};
        const char* captions[] = {"In corso",           "Terminata", "Rinviata",    "Non giocata", "Titolare",
                                  "Titolare in dubbio", "Panchina",  "Infortunato", "Squalificato"};
        for (int i = 0; i < 9; ++i) {
            // Lines are 32 apart and pills 28 high, so 4 points separate neighbouring pills.
            const double y = 8 + 32 * i;
            auto pill = std::make_shared<MatchDetailVerticalPillView>(ui::Rect{16, y, 28, 28});
            pill->accessibilityIdentifier = name + ".pill" + std::to_string(i);
            content->addSubview(pill);
            *outlets[i] = pill;
            // The caption is 20 high beside a 28 high pill, hence y + 4 to centre it. It starts 12
            // points after the pill's right edge at 44 and ends at 304, 16 short of the 320 width.
            auto caption = legendLabel(name + ".caption" + std::to_string(i), {56, y + 4, 248, 20}, *content);
            caption->setText(captions[i]);
            // The frame is computed for a 320 wide cell; the mask lets the caption widen with the
            // real one.
            caption->autoresizingMask = ui::flexibleWidth;
        }
        return cell;
    });
}

// Builds the title above a section. The label is left without text here, because the data source
// sets it for the section being shown.
void MatchDetailLegendSubsectionSupplementaryView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The height of 64 is the one the section layout gives its header. The label ends at 28 +
        // 24 = 52, so 12 points remain between title and rows.
        auto view = std::make_shared<MatchDetailLegendSubsectionSupplementaryView>(ui::fromNib, ui::Rect{0, 0, 320, 64});
        auto label = legendLabel(std::string(typeName) + ".label", {16, 28, 288, 24}, *view);
        label->autoresizingMask = ui::flexibleWidth;
        view->label = label;
        return view;
    });
}

// Connects the recognizer to the view's own relay once, for the life of the view. What changes
// with each configuration is who listens to that relay.
MatchDetailLegendSupplementaryView::MatchDetailLegendSupplementaryView(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionReusableView(nib, frame),
      tapRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      disposeBag_(std::make_unique<rx::DisposeBag>()) {
    // The target captures a copy of the relay instead of the view, so the recognizer, which the
    // view owns, holds no reference back to it. This relies on copies of a relay feeding the same
    // subscribers.
    auto taps = taps_;
    tapRecognizer->addTarget([taps](ui::GestureRecognizer&) { taps.accept(rx::Void{}); });
}

MatchDetailLegendSupplementaryView::~MatchDetailLegendSupplementaryView() = default;

void MatchDetailLegendSupplementaryView::awakeFromNib() {
    ui::CollectionReusableView::awakeFromNib();
    // The recognizer exists from construction but receives touches from here on, once it is
    // attached to the view.
    addGestureRecognizer(tapRecognizer);
}

void MatchDetailLegendSupplementaryView::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    // Dropping the old bag disposes its subscription, so a view waiting for reuse no longer sends
    // to the previous relay. The recognizer and taps_ stay connected; configure just has to
    // subscribe again.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

// Without the fresh bag, two calls in a row would leave two subscriptions, and one tap would send
// showLegend twice.
void MatchDetailLegendSupplementaryView::configure(const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) {
    // A new configuration replaces the previous binding, reused or not.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
    // The parameter is a reference that may end before the subscription does, so the closure keeps
    // its own copy.
    auto relay = actionsRelay;
    disposeBag_->insert(taps_.asObservable().subscribe(
        [relay](const rx::Void&) { relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::showLegend)); }));
}

// Unlike the subsection header, the text is the same wherever the view appears, so it is set in
// the builder and configure handles nothing but the action.
void MatchDetailLegendSupplementaryView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The label is centred in the height: (96 - 24) / 2 = 36 above and below it.
        auto view = std::make_shared<MatchDetailLegendSupplementaryView>(ui::fromNib, ui::Rect{0, 0, 320, 96});
        view->accessibilityIdentifier = typeName;
        auto label = legendLabel(std::string(typeName) + ".label", {16, 36, 288, 24}, *view);
        label->setText("Legenda");
        label->autoresizingMask = ui::flexibleWidth;
        return view;
    });
}

// ---- layout

ui::LayoutSection MatchDetailLegendLayoutProvider::section(MatchDetailLegendSectionType::Kind kind) {
    using D = ui::LayoutDimension;
    // The element kind is the header's type name. It must equal the kind registered in
    // setupCollectionView and the one the data source compares with; otherwise the data source
    // answers with a blank view.
    const ui::LayoutBoundarySupplementaryItem header{{D::fractionalWidth(1), D::absolute(64)},
                                                     MatchDetailLegendSubsectionSupplementaryView::typeName,
                                                     ui::LayoutBoundarySupplementaryItem::Alignment::top};
    ui::LayoutSection section;
    if (kind == MatchDetailLegendSectionType::Kind::indicators) {
        // One item fills the group. The height is an estimate, so the list can settle on the
        // cell's real height.
        const ui::LayoutSize size{D::fractionalWidth(1), D::estimated(300)};
        section.group = ui::LayoutGroup::horizontal(size, {ui::LayoutItem{size}});
    } else {
        // Two to a row, each half of it.
        // Rows tall enough for a description on two lines.
        const ui::LayoutSize item{D::fractionalWidth(0.5), D::absolute(legendRowHeight)};
        // The group spans the width left by the section's insets and holds two items. In a list
        // 375 wide, the insets of 16 leave 343, so an item gets 171.5. An odd number of rows
        // leaves the last right half empty.
        section.group = ui::LayoutGroup{{D::fractionalWidth(1), D::absolute(legendRowHeight)},
                                        {ui::LayoutItem{item}},
                                        ui::LayoutGroup::Axis::horizontal,
                                        2,
                                        {},
                                        {},
                                        0};
        // Space between rows, not around them: three rows take 3 * 36 + 2 * 8 = 124 points.
        section.interGroupSpacing = 8;
        section.contentInsets = {0, 16, 0, 16};
    }
    // Added after the branch so that both kinds of section get a title.
    section.boundarySupplementaryItems.push_back(header);
    return section;
}

// The provider must already be owned by a shared pointer, or shared_from_this throws. The layout
// keeps a weak reference, so a collection holding the layout does not keep the provider alive.
std::shared_ptr<ui::CollectionViewLayout> MatchDetailLegendLayoutProvider::layout() {
    std::weak_ptr<MatchDetailLegendLayoutProvider> weak = shared_from_this();
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            // The delegate is looked up at each request, so it may be assigned after the layout
            // has been created, as setupCollectionView does.
            auto owner = self ? self->delegate.lock() : nullptr;
            auto kind = owner ? owner->legendSectionKind(index) : std::nullopt;
            // Covers a released provider, a released delegate and an index the data source does
            // not have, for instance before its sections have arrived.
            if (!kind) return emptySection();
            return section(*kind);
        });
}

// ---- screen

struct MatchDetailLegendController::State : MatchDetailLegendLayoutProviderDelegate {
    // Owned here and set in the controller's constructor; the screen binds the view model's
    // sections to this same object.
    std::shared_ptr<LegendDataSource> dataSource;
    std::optional<MatchDetailLegendSectionType::Kind> legendSectionKind(int section) const override {
        // The layout may ask before there are sections or past their end. With four sections, 0 to
        // 3 give a kind, while -1 and 4 give nullopt, which the provider turns into an empty
        // section.
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionAt(section).model.kind;
    }
};

MatchDetailLegendController::MatchDetailLegendController(bool isLive)
    : BaseXIBController(ClassName(typeName)),
      viewModel(std::make_shared<MatchDetailLegendViewModel>(isLive)),
      layoutProvider(std::make_shared<MatchDetailLegendLayoutProvider>()),
      state_(std::make_shared<State>()) {
    // Both closures work from the source and collection passed to them and capture nothing, so the
    // data source, which the controller owns through State, does not refer back to the controller.
    state_->dataSource = std::make_shared<LegendDataSource>(
        [](LegendDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailLegendCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            // The item's kind picks the cell class, and with it the reuse name. Indicator items
            // carry no event, so their cell is configured without a model.
            if (item.kind == MatchDetailLegendCellType::Kind::indicators) {
                auto cell =
                    collection.dequeue<MatchDetailLegendIndicatorsLiveCell>(MatchDetailLegendIndicatorsLiveCell::typeName, path);
                if (cell) cell->configure();
                return cell;
            }
            auto cell = collection.dequeue<MatchDetailLegendEventCell>(MatchDetailLegendEventCell::typeName, path);
            // The event is optional in the item type; the rows built by the view model for this
            // kind carry one.
            if (cell && item.event) cell->configure(*item.event);
            return cell;
        },
        [](LegendDataSource& source, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            // A kind other than the section header still gets a view, a plain empty one, instead
            // of null.
            if (kind != MatchDetailLegendSubsectionSupplementaryView::typeName)
                return std::make_shared<ui::CollectionReusableView>();
            auto header = std::dynamic_pointer_cast<MatchDetailLegendSubsectionSupplementaryView>(
                collection.dequeueReusableSupplementaryView(kind, kind, path));
            // The title is read from the source by section index at the time of display, so it
            // belongs to the same section as the rows beneath it.
            if (header)
                if (auto label = header->label.lock()) label->setText(source.sectionAt(path.section).model.title());
            return header;
        });
    // Set at construction because a presentation style has to be in place before the screen is
    // presented. With overFullScreen the scene beneath stays in the view hierarchy.
    modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

MatchDetailLegendController::~MatchDetailLegendController() = default;

// Reads the data source, not the view model, so it tells what the list has been given. The
// constructor creates the data source, so this can be called before the view loads.
const std::vector<MatchDetailLegendSection>& MatchDetailLegendController::sections() const {
    return state_->dataSource->sectionModels();
}

void MatchDetailLegendController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupCollectionView();
    // The controller owns the bag and the bag owns the subscription; a strong reference in the
    // closure would close that circle and keep the controller alive.
    std::weak_ptr<MatchDetailLegendController> weak = std::static_pointer_cast<MatchDetailLegendController>(shared_from_this());
    if (auto close = closeButton.lock())
        ui::reactive::tap(close)
            .subscribe([weak](const rx::Void&) {
                if (auto self = weak.lock()) self->dismissController();
            })
            .disposed(disposeBag);
}

// Does nothing without a collection view. The names registered here must have builders in the
// layout registry, which registerLayout adds.
void MatchDetailLegendController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    for (const char* cell : {MatchDetailLegendEventCell::typeName, MatchDetailLegendIndicatorsLiveCell::typeName})
        collection->registerNib(cell, cell);
    const char* header = MatchDetailLegendSubsectionSupplementaryView::typeName;
    // One string serves as nib name, element kind and reuse identifier, matching the header item
    // of the section layout and the data source's dequeue call.
    collection->registerSupplementaryNib(header, header, header);
    collection->setCollectionViewLayout(layoutProvider->layout());
    // The provider holds this weakly; state_ keeps the object alive as long as the controller.
    layoutProvider->delegate = state_;
}

// Connects the sections to the list until the bag is disposed. Cells and headers are dequeued as
// the list displays them, so their names have to be registered by then.
void MatchDetailLegendController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection) return;
    disposeBag.insert(ui::bindSections(viewModel->dataModel().asObservable(), collection, state_->dataSource));
}

// One call registers the page and the views it uses, plus the footer shown on other screens. The
// builders run later, when a view is asked for by name, so this has to come before the first
// legend loads.
void MatchDetailLegendController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailLegendController>(
        typeName, [](MatchDetailLegendController& owner) -> std::shared_ptr<ui::View> {
            const std::string name = typeName;
            // An opaque page: the title and close under the status bar, the list
            // below them down to the safe area's bottom.
            auto page = makeMatchDetailClosablePage(name, "Legenda");
            // The builder gets the controller as an argument and fills its weak outlets; the
            // returned root owns the views.
            owner.closeButton = page.close;
            owner.collectionView = page.collection;
            return page.root;
        });
    MatchDetailLegendEventCell::registerLayout();
    MatchDetailLegendIndicatorsLiveCell::registerLayout();
    MatchDetailLegendSubsectionSupplementaryView::registerLayout();
    MatchDetailLegendSupplementaryView::registerLayout();
}

} // namespace drovo
