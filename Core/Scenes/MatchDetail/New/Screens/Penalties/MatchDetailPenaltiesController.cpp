/*
 * Shows a penalty shoot-out as a collection view with a header section and rows that pair a home
 * and an away taker. The view model's fixed sections flow through bindSections into one data
 * source, which serves two readers: its cell factory fills the cells, and State looks up each
 * section's kind for the layout provider. Views are built by registered builders that leave weak
 * outlets on the cells and the controller, and configure locks these before use. registerLayout
 * therefore has to run before the screen loads, and setupCollectionView before cells are dequeued.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailClosablePage.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

using PenaltiesDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailPenaltiesSection>;

// How far from the middle a kick's row reaches on a screen wider than a phone's.
constexpr double penaltiesRowHalfWidth = 260;

// The parent holds the label from here on; the returned pointer serves for styling and
// constraints. Callers in this file pass an empty frame, since constraints give the label its
// place.
std::shared_ptr<ui::Label> penaltiesLabel(ui::Identifier::Set identifier, ui::Rect frame, ui::View& parent) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(label);
    return label;
}

// The same for a view of type V, which must be constructible from a frame alone.
template <class V>
std::shared_ptr<V> penaltiesView(ui::Identifier::Set identifier, ui::Rect frame, ui::View& parent) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(view);
    return view;
}

} // namespace

// The sections are handed over complete and kept as they are; no method here changes them later.
MatchDetailPenaltiesViewModel::MatchDetailPenaltiesViewModel(MatchDetailPenaltiesUseCases cases,
                                                             MatchDetailPenaltiesSections sections)
    : useCases(std::move(cases)), sections_(std::move(sections)) {}

MatchDetailPenaltiesViewModel::~MatchDetailPenaltiesViewModel() = default;

// Each subscriber gets the stored sections as a single value, so a bound screen is filled once and
// has no later updates to handle.
rx::Driver<MatchDetailPenaltiesSections> MatchDetailPenaltiesViewModel::dataSource() const {
    return rx::Driver<MatchDetailPenaltiesSections>::just(sections_);
}

// ---- cells

void MatchDetailPenaltiesHeader::configure(const MatchDetailPenaltiesHeaderViewModel& model) {
    // One downloader serves both logos. Each outlet is locked on its own, so a view that is gone
    // skips its own value and the others are still set.
    const auto downloader = pictoran::ImageDownloader::shared();
    if (auto logo = homeTeamLogoImageView.lock()) logo->fetchImage(model.homeTeamLogoURL, downloader);
    if (auto logo = awayTeamLogoImageView.lock()) logo->fetchImage(model.awayTeamLogoURL, downloader);
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.homeTeamName);
    if (auto label = awayTeamNameLabel.lock()) label->setText(model.awayTeamName);
    if (auto label = resultLabel.lock()) label->setText(model.resultText);
    if (auto label = postResult.lock()) label->setText(model.postResultText);
}

// Passes the reuse on to the logos, which may still belong to the previous header's teams. The
// labels keep their text until the next configure overwrites it.
void MatchDetailPenaltiesHeader::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& logo : {homeTeamLogoImageView.lock(), awayTeamLogoImageView.lock()})
        if (logo) logo->prepareForReuse();
}

void MatchDetailPenaltiesHeader::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // The drawn height matches the constraints down the home column: 16 above the logo, 48 for
        // the logo, 8 between, 32 for the name and 16 below make 120. Change one of these and the
        // cell's height follows.
        auto cell = std::make_shared<MatchDetailPenaltiesHeader>(ui::fromNib, ui::Rect{0, 0, 320, 120});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        content->setBackgroundColor(assetColor("surface"));
        auto homeLogo = penaltiesView<pictoran::DownloadableImageView>(name + ".homeLogo", {}, *content);
        auto awayLogo = penaltiesView<pictoran::DownloadableImageView>(name + ".awayLogo", {}, *content);
        auto homeName = penaltiesLabel(name + ".homeName", {}, *content);
        auto awayName = penaltiesLabel(name + ".awayName", {}, *content);
        auto result = penaltiesLabel(name + ".result", {}, *content);
        auto post = penaltiesLabel(name + ".postResult", {}, *content);
        // The names' height is fixed at 32 below, whether a name takes one line or two, so the
        // header is equally tall for short and long team names.
        for (auto* teamName : {homeName.get(), awayName.get()}) {
            teamName->font = ui::Font::boldSystem(13);
            teamName->textColor = assetColor("onSurface");
            teamName->numberOfLines = 2;
            teamName->textAlignment = ui::TextAlignment::center;
        }
        // The result's fixed width of 112 decides what the names get. At 320 wide it spans 104 to
        // 216; less the 16 margin and the gap of 8, each name has 80 points, from 16 to 96 on the
        // home side.
        result->font = ui::Font::boldSystem(24);
        result->textColor = assetColor("onSurface");
        post->font = ui::Font::system(11);
        post->textColor = assetColor("onSurfaceVariant");
        // The note hangs under the result with no tie to the content's bottom, so its length does
        // not make the cell taller; the line limit keeps it from running on.
        post->numberOfLines = 2;
        for (auto* text : {result.get(), post.get()}) text->textAlignment = ui::TextAlignment::center;
        // The views were made with empty frames. Left on, this flag would turn those frames into
        // constraints that conflict with the ones activated below.
        for (ui::View* v : std::initializer_list<ui::View*>{homeLogo.get(), awayLogo.get(), homeName.get(), awayName.get(),
                                                            result.get(), post.get()})
            v->translatesAutoresizingMaskIntoConstraints = false;
        // Each team in a column of its side, the result and its note in the
        // middle between them; the names take two lines rather than a cut.
        layout::activate({
            layout::edgesTo(*homeLogo, *content, {16, 0, 0, 0}, layout::edges::top),
            layout::edgesTo(*homeLogo, *homeName, {}, layout::edges::centerX),
            layout::sizeOf(*homeLogo, 48, 48),
            layout::edgesTo(*awayLogo, *homeLogo, {}, layout::edges::top),
            layout::edgesTo(*awayLogo, *awayName, {}, layout::edges::centerX),
            layout::sizeOf(*awayLogo, 48, 48),
            layout::below(*homeName, *homeLogo, 8),
            layout::edgesTo(*homeName, *content, {0, 16, 0, 0}, layout::edges::leading),
            layout::after(*result, *homeName, 8),
            layout::heightOf(*homeName, 32),
            layout::edgesTo(*awayName, *homeName, {}, layout::edges::top),
            layout::after(*awayName, *result, 8),
            layout::edgesTo(*awayName, *content, {0, 0, 0, 16}, layout::edges::trailing),
            layout::heightOf(*awayName, 32),
            layout::edgesTo(*result, *content, {}, layout::edges::centerX),
            layout::edgesTo(*result, *homeLogo, {}, layout::edges::centerY),
            layout::widthOf(*result, 112),
            layout::below(*post, *result, 4),
            layout::edgesTo(*post, *result, {}, layout::edges::sides),
            layout::edgesTo(*homeName, *content, {0, 0, 16, 0}, layout::edges::bottom),
        });
        // The outlets are weak, and the content view owns the views. They must be set before the
        // cell is handed out, because configure skips an outlet that is not.
        cell->homeTeamLogoImageView = homeLogo;
        cell->awayTeamLogoImageView = awayLogo;
        cell->homeTeamNameLabel = homeName;
        cell->awayTeamNameLabel = awayName;
        cell->resultLabel = result;
        cell->postResult = post;
        return cell;
    });
}

// Writes both sides of the row and the position on every call, so a recycled row takes over no
// name or mark from the kick it showed before.
void MatchDetailPenaltiesPlayersCell::configure(const MatchDetailPenaltiesPlayersCellViewModel& model) {
    const auto downloader = pictoran::ImageDownloader::shared();
    if (auto roles = homePlayerRolesView.lock()) roles->configure(model.homePlayerRolesViewModel);
    if (auto roles = awayPlayerRolesView.lock()) roles->configure(model.awayPlayerRolesViewModel);
    if (auto photo = homePlayerImageView.lock()) photo->fetchImage(model.homePlayerImageURL, downloader);
    if (auto photo = awayPlayerImageView.lock()) photo->fetchImage(model.awayPlayerImageURL, downloader);
    if (auto label = homePlayerNameLabel.lock()) label->setText(model.homePlayerName);
    if (auto label = awayPlayerNameLabel.lock()) label->setText(model.awayPlayerName);
    if (auto image = homePlayerPenaltyImageView.lock()) image->image = ui::Image::named(model.homePlayerPenaltyImageName);
    if (auto image = awayPlayerPenaltyImageView.lock()) image->image = ui::Image::named(model.awayPlayerPenaltyImageName);
    if (auto label = positionLabel.lock()) label->setText(model.positionText);
}

// Resets the parts that are more than plain text: the photos get the reuse call, and the role
// badges are configured with a blank model, so the earlier takers' badges are gone even before the
// next configure.
void MatchDetailPenaltiesPlayersCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& photo : {homePlayerImageView.lock(), awayPlayerImageView.lock()})
        if (photo) photo->prepareForReuse();
    const RolesStackViewModel none({}, false);
    for (const auto& roles : {homePlayerRolesView.lock(), awayPlayerRolesView.lock()})
        if (roles) roles->configure(none);
}

void MatchDetailPenaltiesPlayersCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // The 58 is only the drawn height. The home column's constraints ask for 6 + 36 + 4 + 18 +
        // 6 = 70: top margin, photo, gap, role badges and bottom margin.
        auto cell = std::make_shared<MatchDetailPenaltiesPlayersCell>(ui::fromNib, ui::Rect{0, 0, 360, 58});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto homeRoles = penaltiesView<RolesStackView>(name + ".homeRoles", {}, *content);
        auto homePhoto = penaltiesView<pictoran::DownloadableImageView>(name + ".homePhoto", {}, *content);
        auto homeName = penaltiesLabel(name + ".homeName", {}, *content);
        auto homePenalty = penaltiesView<ui::ImageView>(name + ".homePenalty", {}, *content);
        auto position = penaltiesLabel(name + ".position", {}, *content);
        auto awayPenalty = penaltiesView<ui::ImageView>(name + ".awayPenalty", {}, *content);
        auto awayName = penaltiesLabel(name + ".awayName", {}, *content);
        auto awayPhoto = penaltiesView<pictoran::DownloadableImageView>(name + ".awayPhoto", {}, *content);
        auto awayRoles = penaltiesView<RolesStackView>(name + ".awayRoles", {}, *content);
        // A name gets the space left between photo and mark. At 360 wide the home photo ends at 48
        // and the mark starts at 140, so with gaps of 8 and 6 the name runs from 56 to 134, 78
        // points; hence the two lines.
        for (auto* playerName : {homeName.get(), awayName.get()}) {
            playerName->font = ui::Font::system(12);
            playerName->textColor = assetColor("onSurface");
            playerName->numberOfLines = 2;
        }
        // Pushes the home name towards its mark in the middle; the away name keeps the label's
        // default alignment.
        homeName->textAlignment = ui::TextAlignment::right;
        // The position sits on the gradient bar behind the rows, in a dark
        // disc of its own so it reads on the bar's light top as on its dark end.
        position->font = ui::Font::boldSystem(13);
        position->textColor = ui::Color::white();
        position->textAlignment = ui::TextAlignment::center;
        position->setBackgroundColor(ui::Color(11 / 255.0, 31 / 255.0, 75 / 255.0));
        // Half of the 28-point side set in the constraints, which makes the square a disc; the two
        // numbers have to change together.
        position->layer().cornerRadius = 14;
        position->setClipsToBounds(true);
        // The radius is half of the photo's 36 points, so the photo is round. Clipping also cuts
        // off what aspect fill draws beyond the square.
        for (auto* photo : {homePhoto.get(), awayPhoto.get()}) {
            photo->layer().cornerRadius = 18;
            photo->setClipsToBounds(true);
            photo->contentMode = ui::ContentMode::scaleAspectFill;
        }
        // Unlike the photos, a mark has to be seen whole, so it is fitted into its 20 by 20 square
        // and not cropped.
        for (auto* mark : {homePenalty.get(), awayPenalty.get()}) mark->contentMode = ui::ContentMode::scaleAspectFit;
        // As in the header, the empty starting frames must not become constraints of their own.
        for (ui::View* v :
             std::initializer_list<ui::View*>{homeRoles.get(), homePhoto.get(), homeName.get(), homePenalty.get(), position.get(),
                                              awayPenalty.get(), awayName.get(), awayPhoto.get(), awayRoles.get()})
            v->translatesAutoresizingMaskIntoConstraints = false;
        // On a wide screen the takers stay near the middle, not at its far edges.
        auto homeNear = layout::equal(homePhoto->leadingAnchor(), content->centerXAnchor(), -penaltiesRowHalfWidth);
        auto awayNear = layout::equal(awayPhoto->trailingAnchor(), content->centerXAnchor(), penaltiesRowHalfWidth);
        // These two give way to the 12-point edge limits below. At 360 wide the home photo would
        // start at 180 - 260 = -80, so the limit wins and it starts at 12. At 800 wide it starts
        // at 400 - 260 = 140. The switch comes at 544, where both rules give 12.
        homeNear->priority = awayNear->priority = ui::LayoutPriority::defaultHigh;
        // Mirrored about the middle: photo at the outer edge with the role
        // badges under it, clear of the shirt drawn at the photo's foot, then the name, the kick's mark next to the
        // position in the middle.
        layout::activate({
            layout::centersOn(*position, *content),
            layout::sizeOf(*position, 28, 28),
            layout::after(*position, *homePenalty, 6),
            layout::edgesTo(*homePenalty, *content, {}, layout::edges::centerY),
            layout::sizeOf(*homePenalty, 20, 20),
            layout::after(*awayPenalty, *position, 6),
            layout::edgesTo(*awayPenalty, *content, {}, layout::edges::centerY),
            layout::sizeOf(*awayPenalty, 20, 20),
            layout::atLeast(homePhoto->leadingAnchor(), content->leadingAnchor(), 12),
            homeNear,
            layout::edgesTo(*homePhoto, *content, {6, 0, 0, 0}, layout::edges::top),
            layout::sizeOf(*homePhoto, 36, 36),
            layout::below(*homeRoles, *homePhoto, 4),
            layout::edgesTo(*homeRoles, *homePhoto, {}, layout::edges::centerX),
            layout::sizeOf(*homeRoles, 40, 18),
            layout::after(*homeName, *homePhoto, 8),
            layout::after(*homePenalty, *homeName, 6),
            layout::edgesTo(*homeName, *content, {}, layout::edges::centerY),
            layout::atMost(awayPhoto->trailingAnchor(), content->trailingAnchor(), -12),
            awayNear,
            layout::edgesTo(*awayPhoto, *homePhoto, {}, layout::edges::top),
            layout::sizeOf(*awayPhoto, 36, 36),
            layout::below(*awayRoles, *awayPhoto, 4),
            layout::edgesTo(*awayRoles, *awayPhoto, {}, layout::edges::centerX),
            layout::sizeOf(*awayRoles, 40, 18),
            layout::after(*awayName, *awayPenalty, 6),
            layout::after(*awayPhoto, *awayName, 8),
            layout::edgesTo(*awayName, *content, {}, layout::edges::centerY),
            layout::edgesTo(*homeRoles, *content, {0, 0, 6, 0}, layout::edges::bottom),
        });
        // Weak outlets again, for configure and prepareForReuse; the content view keeps the views
        // alive.
        cell->homePlayerRolesView = homeRoles;
        cell->homePlayerImageView = homePhoto;
        cell->homePlayerNameLabel = homeName;
        cell->homePlayerPenaltyImageView = homePenalty;
        cell->positionLabel = position;
        cell->awayPlayerPenaltyImageView = awayPenalty;
        cell->awayPlayerNameLabel = awayName;
        cell->awayPlayerImageView = awayPhoto;
        cell->awayPlayerRolesView = awayRoles;
        return cell;
    });
}

// The bar behind the takers' rows, with its gradient running from the top middle to the bottom
// middle. It is made directly from a frame and needs no registered builder.
MatchDetailPenaltiesPlayersBackgroundDecoration::MatchDetailPenaltiesPlayersBackgroundDecoration(ui::Rect frame)
    : ui::CollectionReusableView(frame) {
    auto bar = std::make_shared<GradientView>(
        ui::Rect{},
        std::vector<ui::Color>{ui::Color(70 / 255.0, 200 / 255.0, 1), ui::Color(30 / 255.0, 116 / 255.0, 245 / 255.0),
                               ui::Color(74 / 255.0, 11 / 255.0, 208 / 255.0)},
        ui::Point{0.5, 0}, ui::Point{0.5, 1});
    // Half of the bar's width of 32, so its ends are half circles.
    bar->layer().cornerRadius = 16;
    addSubview(bar);
    gradient = bar;
    // The bar was made with an empty frame; this places it at once, without waiting for the first
    // layout pass. Called from a constructor, it runs this class's own version.
    layoutSubviews();
}

// Centres a 32-point bar and keeps it 12 points from the top and bottom. In a section 360 wide and
// 350 high it lies at x 164, y 12 and is 326 high. Below 24 points of height the subtraction would
// go negative, so the height stops at zero. The 28-point position discs fit inside with 2 points
// on either side.
void MatchDetailPenaltiesPlayersBackgroundDecoration::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    // No solver: the frame the bar's constraints describe.
    if (auto bar = gradient.lock()) bar->setFrame({bounds().width() / 2 - 16, 12, 32, std::max(0.0, bounds().height() - 24)});
}

// ---- layout

ui::LayoutSection MatchDetailPenaltiesLayoutProvider::section(MatchDetailPenaltiesSectionType::Kind kind) {
    using D = ui::LayoutDimension;
    // Each kind gets full-width groups holding a single item of the group's own size, so cells
    // stack one to a line. The heights are estimates that the cells' constraints replace: the
    // header's 100 becomes 120.
    ui::LayoutSection section;
    if (kind == MatchDetailPenaltiesSectionType::Kind::header) {
        const ui::LayoutSize size{D::fractionalWidth(1), D::estimated(100)};
        section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
        return section;
    }
    // An estimate again; a row's own constraints come to 70.
    const ui::LayoutSize size{D::fractionalWidth(1), D::estimated(58)};
    section.group = ui::LayoutGroup::horizontal(size, {ui::LayoutItem{size}});
    // The decoration belongs to the section and not to a cell, so one unbroken bar runs behind the
    // takers' rows. Its name has to be the one that layout() registers the class under.
    section.decorationItems.push_back({MatchDetailPenaltiesPlayersBackgroundDecoration::typeName, 0});
    return section;
}

// The provider must already be owned by a shared_ptr, since shared_from_this needs an owner. The
// layout's closure holds it weakly, so a layout that outlives the screen does not keep the
// provider alive.
std::shared_ptr<ui::CollectionViewLayout> MatchDetailPenaltiesLayoutProvider::layout() {
    std::weak_ptr<MatchDetailPenaltiesLayoutProvider> weak = shared_from_this();
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            auto owner = self ? self->delegate.lock() : nullptr;
            // The kind is looked up anew each time the layout asks, so it follows the data
            // source's current sections. If the provider or its delegate is gone, or the index has
            // no section, the layout gets an empty section.
            auto kind = owner ? owner->penaltiesSectionKind(index) : std::nullopt;
            if (!kind) return emptySection();
            return section(*kind);
        });
    layout->registerDecorationClass<MatchDetailPenaltiesPlayersBackgroundDecoration>(
        MatchDetailPenaltiesPlayersBackgroundDecoration::typeName);
    return layout;
}

// ---- screen

struct MatchDetailPenaltiesController::State : MatchDetailPenaltiesLayoutProviderDelegate {
    // The source that is bound to the collection view also answers the layout's questions, so
    // cells and layout cannot disagree about what a section is.
    std::shared_ptr<PenaltiesDataSource> dataSource;
    // The layout may ask before sections have arrived or with an index past their end; the range
    // check answers nullopt for these, and only a valid index reaches sectionAt.
    std::optional<MatchDetailPenaltiesSectionType::Kind> penaltiesSectionKind(int section) const override {
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionAt(section).model.kind;
    }
};

MatchDetailPenaltiesController::MatchDetailPenaltiesController(std::shared_ptr<MatchDetailPenaltiesViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      viewModel(std::move(model)),
      layoutProvider(std::make_shared<MatchDetailPenaltiesLayoutProvider>()),
      state_(std::make_shared<State>()) {
    // The cell factory captures nothing, so the data source holds no reference back to the
    // controller.
    state_->dataSource = std::make_shared<PenaltiesDataSource>(
        [](PenaltiesDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailPenaltiesCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            // The item's kind picks the cell class, and the dequeue uses the type name that
            // setupCollectionView registers as reuse identifier. A cell without its model is
            // returned unconfigured.
            if (item.kind == MatchDetailPenaltiesCellType::Kind::header) {
                auto cell = collection.dequeue<MatchDetailPenaltiesHeader>(MatchDetailPenaltiesHeader::typeName, path);
                if (cell && item.header) cell->configure(*item.header);
                // Raises the header's layer above neighbours with a lower z position, the rows
                // among them as long as theirs is left at the default.
                if (cell) cell->layer().zPosition = 2;
                return cell;
            }
            auto cell = collection.dequeue<MatchDetailPenaltiesPlayersCell>(MatchDetailPenaltiesPlayersCell::typeName, path);
            if (cell && item.players) cell->configure(*item.players);
            return cell;
        });
    // The provider holds its delegate weakly; state_ in the controller is what keeps it alive.
    // Without this line every section would come out empty.
    layoutProvider->delegate = state_;
    // Set at construction because the presentation style has to be known before the screen is
    // presented.
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
}

MatchDetailPenaltiesController::~MatchDetailPenaltiesController() = default;

// Gives what the data source holds now, not the view model's list, so it tells what the binding
// has delivered.
const MatchDetailPenaltiesSections& MatchDetailPenaltiesController::sections() const {
    return state_->dataSource->sectionModels();
}

void MatchDetailPenaltiesController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Needs the collection outlet, which the layout builder has set by the time the view is
    // loaded.
    setupCollectionView();
    // Works only for a controller owned by a shared_ptr, and not from the constructor. The tap
    // closure lives in the controller's own dispose bag, so a strong pointer in it would keep the
    // controller alive for good.
    std::weak_ptr<MatchDetailPenaltiesController> weak =
        std::static_pointer_cast<MatchDetailPenaltiesController>(shared_from_this());
    if (auto close = closeButton.lock())
        ui::reactive::tap(close)
            .subscribe([weak](const rx::Void&) {
                if (auto self = weak.lock()) self->dismissController();
            })
            .disposed(disposeBag);
}

void MatchDetailPenaltiesController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    // The type name serves as both nib name and reuse identifier, and the cell factory dequeues by
    // the same name.
    for (const char* cell : {MatchDetailPenaltiesPlayersCell::typeName, MatchDetailPenaltiesHeader::typeName})
        collection->registerNib(cell, cell);
    collection->setCollectionViewLayout(layoutProvider->layout());
}

void MatchDetailPenaltiesController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel) return;
    // The subscription ends with the dispose bag, and so with the controller.
    disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), collection, state_->dataSource));
}

// Registers the page and both cell builders, so this one call prepares all the screen loads by
// name.
void MatchDetailPenaltiesController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailPenaltiesController>(
        typeName, [](MatchDetailPenaltiesController& owner) -> std::shared_ptr<ui::View> {
            const std::string name = typeName;
            // An opaque page: the title and close under the status bar, the shoot-out
            // below them down to the safe area's bottom.
            auto page = makeMatchDetailClosablePage(name, localizedString("penalty_legend_description"));
            // Both outlets must be set here: without them viewDidLoad wires no close button, and
            // setup and binding return early, leaving the page empty.
            owner.closeButton = page.close;
            owner.collectionView = page.collection;
            return page.root;
        });
    MatchDetailPenaltiesHeader::registerLayout();
    MatchDetailPenaltiesPlayersCell::registerLayout();
}

} // namespace drovo
