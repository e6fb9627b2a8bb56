#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesController.hpp"

#include "Core/View/Components/GradientView.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

using PenaltiesDataSource = ui::CollectionViewSectionedReloadDataSource<MatchDetailPenaltiesSection>;

std::shared_ptr<ui::Label> penaltiesLabel(const std::string& identifier, ui::Rect frame, ui::View& parent) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    parent.addSubview(label);
    return label;
}

template <class V>
std::shared_ptr<V> penaltiesView(const std::string& identifier, ui::Rect frame, ui::View& parent) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

} // namespace

MatchDetailPenaltiesViewModel::MatchDetailPenaltiesViewModel(MatchDetailPenaltiesUseCases cases, MatchDetailPenaltiesSections sections)
    : useCases(std::move(cases)), sections_(std::move(sections)) {}

MatchDetailPenaltiesViewModel::~MatchDetailPenaltiesViewModel() = default;

rx::Driver<MatchDetailPenaltiesSections> MatchDetailPenaltiesViewModel::dataSource() const {
    return rx::Driver<MatchDetailPenaltiesSections>::just(sections_);
}

// ---- cells

void MatchDetailPenaltiesHeader::configure(const MatchDetailPenaltiesHeaderViewModel& model) {
    const auto downloader = pictoran::ImageDownloader::shared();
    if (auto logo = homeTeamLogoImageView.lock()) logo->fetchImage(model.homeTeamLogoURL, downloader);
    if (auto logo = awayTeamLogoImageView.lock()) logo->fetchImage(model.awayTeamLogoURL, downloader);
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.homeTeamName);
    if (auto label = awayTeamNameLabel.lock()) label->setText(model.awayTeamName);
    if (auto label = resultLabel.lock()) label->setText(model.resultText);
    if (auto label = postResult.lock()) label->setText(model.postResultText);
}

void MatchDetailPenaltiesHeader::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& logo : {homeTeamLogoImageView.lock(), awayTeamLogoImageView.lock()})
        if (logo) logo->prepareForReuse();
}

void MatchDetailPenaltiesHeader::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailPenaltiesHeader>(ui::fromNib, ui::Rect{0, 0, 320, 100});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        cell->homeTeamLogoImageView = penaltiesView<pictoran::DownloadableImageView>(name + ".homeLogo", {16, 16, 40, 40}, *content);
        cell->awayTeamLogoImageView = penaltiesView<pictoran::DownloadableImageView>(name + ".awayLogo", {264, 16, 40, 40}, *content);
        cell->homeTeamNameLabel = penaltiesLabel(name + ".homeName", {16, 64, 130, 20}, *content);
        cell->awayTeamNameLabel = penaltiesLabel(name + ".awayName", {174, 64, 130, 20}, *content);
        cell->resultLabel = penaltiesLabel(name + ".result", {115, 24, 90, 24}, *content);
        cell->postResult = penaltiesLabel(name + ".postResult", {95, 52, 130, 20}, *content);
        // Drawn at 320 wide: the away side keeps to the trailing edge, the result to the middle.
        for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{cell->awayTeamLogoImageView.lock(), cell->awayTeamNameLabel.lock()})
            if (v) v->autoresizingMask = ui::flexibleLeftMargin;
        for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{cell->resultLabel.lock(), cell->postResult.lock()})
            if (v) v->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        return cell;
    });
}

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
        auto cell = std::make_shared<MatchDetailPenaltiesPlayersCell>(ui::fromNib, ui::Rect{0, 0, 360, 58});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        cell->homePlayerRolesView = penaltiesView<RolesStackView>(name + ".homeRoles", {8, 19, 40, 20}, *content);
        cell->homePlayerImageView = penaltiesView<pictoran::DownloadableImageView>(name + ".homePhoto", {50, 9, 40, 40}, *content);
        cell->homePlayerNameLabel = penaltiesLabel(name + ".homeName", {94, 19, 55, 20}, *content);
        cell->homePlayerPenaltyImageView = penaltiesView<ui::ImageView>(name + ".homePenalty", {151, 19, 20, 20}, *content);
        cell->positionLabel = penaltiesLabel(name + ".position", {168, 19, 24, 20}, *content);
        cell->awayPlayerPenaltyImageView = penaltiesView<ui::ImageView>(name + ".awayPenalty", {189, 19, 20, 20}, *content);
        cell->awayPlayerNameLabel = penaltiesLabel(name + ".awayName", {211, 19, 55, 20}, *content);
        cell->awayPlayerImageView = penaltiesView<pictoran::DownloadableImageView>(name + ".awayPhoto", {270, 9, 40, 40}, *content);
        cell->awayPlayerRolesView = penaltiesView<RolesStackView>(name + ".awayRoles", {312, 19, 40, 20}, *content);
        // Drawn at 360 wide: each player keeps to his side, the names take what
        // a wider row gives, the position and marks stay in the middle.
        for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{cell->awayPlayerImageView.lock(), cell->awayPlayerRolesView.lock()})
            if (v) v->autoresizingMask = ui::flexibleLeftMargin;
        if (auto v = cell->homePlayerNameLabel.lock()) v->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
        if (auto v = cell->awayPlayerNameLabel.lock()) v->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
        for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{
                 cell->homePlayerPenaltyImageView.lock(), cell->positionLabel.lock(), cell->awayPlayerPenaltyImageView.lock()})
            if (v) v->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        return cell;
    });
}

MatchDetailPenaltiesPlayersBackgroundDecoration::MatchDetailPenaltiesPlayersBackgroundDecoration(ui::Rect frame)
    : ui::CollectionReusableView(frame) {
    auto bar = std::make_shared<GradientView>(ui::Rect{}, std::vector<ui::Color>{ui::Color(70 / 255.0, 200 / 255.0, 1),
                                                                                ui::Color(30 / 255.0, 116 / 255.0, 245 / 255.0),
                                                                                ui::Color(74 / 255.0, 11 / 255.0, 208 / 255.0)},
                                              ui::Point{0.5, 0}, ui::Point{0.5, 1});
    bar->layer().cornerRadius = 16;
    addSubview(bar);
    gradient = bar;
    layoutSubviews();
}

void MatchDetailPenaltiesPlayersBackgroundDecoration::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    // No solver: the frame the bar's constraints describe.
    if (auto bar = gradient.lock())
        bar->setFrame({bounds().width() / 2 - 16, 12, 32, std::max(0.0, bounds().height() - 24)});
}

// ---- layout

ui::LayoutSection MatchDetailPenaltiesLayoutProvider::section(MatchDetailPenaltiesSectionType::Kind kind) {
    using D = ui::LayoutDimension;
    ui::LayoutSection section;
    if (kind == MatchDetailPenaltiesSectionType::Kind::header) {
        const ui::LayoutSize size{D::fractionalWidth(1), D::estimated(100)};
        section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
        return section;
    }
    const ui::LayoutSize size{D::fractionalWidth(1), D::estimated(58)};
    section.group = ui::LayoutGroup::horizontal(size, {ui::LayoutItem{size}});
    section.decorationItems.push_back({MatchDetailPenaltiesPlayersBackgroundDecoration::typeName, 0});
    return section;
}

std::shared_ptr<ui::CollectionViewLayout> MatchDetailPenaltiesLayoutProvider::layout() {
    std::weak_ptr<MatchDetailPenaltiesLayoutProvider> weak = shared_from_this();
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            auto owner = self ? self->delegate.lock() : nullptr;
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
    std::shared_ptr<PenaltiesDataSource> dataSource;
    std::optional<MatchDetailPenaltiesSectionType::Kind> penaltiesSectionKind(int section) const override {
        if (!dataSource || section < 0 || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
        return dataSource->sectionAt(section).model.kind;
    }
};

MatchDetailPenaltiesController::MatchDetailPenaltiesController(std::shared_ptr<MatchDetailPenaltiesViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)),
      layoutProvider(std::make_shared<MatchDetailPenaltiesLayoutProvider>()), state_(std::make_shared<State>()) {
    state_->dataSource = std::make_shared<PenaltiesDataSource>(
        [](PenaltiesDataSource&, ui::CollectionView& collection, ui::IndexPath path,
           const MatchDetailPenaltiesCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            if (item.kind == MatchDetailPenaltiesCellType::Kind::header) {
                auto cell = collection.dequeue<MatchDetailPenaltiesHeader>(MatchDetailPenaltiesHeader::typeName, path);
                if (cell && item.header) cell->configure(*item.header);
                if (cell) cell->layer().zPosition = 2;
                return cell;
            }
            auto cell = collection.dequeue<MatchDetailPenaltiesPlayersCell>(MatchDetailPenaltiesPlayersCell::typeName, path);
            if (cell && item.players) cell->configure(*item.players);
            return cell;
        });
    layoutProvider->delegate = state_;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
}

MatchDetailPenaltiesController::~MatchDetailPenaltiesController() = default;

const MatchDetailPenaltiesSections& MatchDetailPenaltiesController::sections() const { return state_->dataSource->sectionModels(); }

void MatchDetailPenaltiesController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupCollectionView();
}

void MatchDetailPenaltiesController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    for (const char* cell : {MatchDetailPenaltiesPlayersCell::typeName, MatchDetailPenaltiesHeader::typeName})
        collection->registerNib(cell, cell);
    collection->setCollectionViewLayout(layoutProvider->layout());
}

void MatchDetailPenaltiesController::bindOutputs() {
    auto collection = collectionView.lock();
    if (!collection || !viewModel) return;
    disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), collection, state_->dataSource));
}

void MatchDetailPenaltiesController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailPenaltiesController>(
        typeName, [](MatchDetailPenaltiesController& owner) -> std::shared_ptr<ui::View> {
            // Drawn at 320 by 800; the list follows the size the container gives.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 800});
            auto collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 60, 320, 740},
                                                                   std::make_shared<ui::CollectionViewFlowLayout>());
            collection->autoresizingMask = ui::flexibleSize;
            collection->accessibilityIdentifier = std::string(typeName) + ".collectionView";
            root->addSubview(collection);
            owner.collectionView = collection;
            return root;
        });
    MatchDetailPenaltiesHeader::registerLayout();
    MatchDetailPenaltiesPlayersCell::registerLayout();
}

} // namespace drovo
