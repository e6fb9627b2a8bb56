#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Model/CompetitionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailCompetitionSelectionCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailLeagueCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectioMatchesHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionEmptyCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMatchCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// No solver: a leading constraint's constant moves its view.
void selectionCellsLead(const std::weak_ptr<ui::LayoutConstraint>& weak, double constant) {
    auto constraint = weak.lock();
    if (!constraint) return;
    constraint->setConstant(constant);
    if (auto view = constraint->firstItem()) {
        auto frame = view->frame();
        view->setFrame({constant, frame.minY(), frame.width(), frame.height()});
    }
}

std::shared_ptr<ui::LayoutConstraint> selectionCellsLeading(const std::shared_ptr<ui::View>& view,
                                                            const std::shared_ptr<ui::View>& in, double constant) {
    auto constraint = view->leadingAnchor().constraintEqualTo(in->leadingAnchor(), constant);
    constraint->setActive(true);
    return constraint;
}

std::shared_ptr<ui::Label> selectionCellsLabel(const std::string& id, ui::Rect frame, ui::View& in) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = id;
    in.addSubview(label);
    return label;
}

std::shared_ptr<pictoran::DownloadableImageView> selectionCellsLogo(const std::string& id, ui::Rect frame, ui::View& in) {
    auto logo = std::make_shared<pictoran::DownloadableImageView>(frame);
    logo->accessibilityIdentifier = id;
    logo->contentMode = ui::ContentMode::scaleAspectFit;
    in.addSubview(logo);
    return logo;
}

} // namespace

// ---- league and competition row

MatchDetailSelectionCell::MatchDetailSelectionCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

MatchDetailSelectionCell::~MatchDetailSelectionCell() = default;

void MatchDetailSelectionCell::configure(const MatchDetailLeagueCellViewModel& model) {
    selectionCellsLead(containerLeadingConstraint, model.containerLeadingConstraintConstant);
    auto logo = leagueLogoImageView.lock();
    if (logo) {
        logo->setHidden(model.isleagueLogoHidden);
        logo->fetchImage(model.leagueLogoURL, pictoran::ImageDownloader::shared());
    }
    if (auto label = itemLabel.lock()) label->setText(model.itemLabel);
    std::weak_ptr<ui::ActivityIndicatorView> indicator = activityIndicator;
    disposeBag_->insert(model.isLoading.drive([indicator](const bool& loading) {
        if (auto view = indicator.lock()) loading ? view->startAnimating() : view->stopAnimating();
    }));
}

void MatchDetailSelectionCell::configure(const MatchDetailCompetitionSelectionCellViewModel& model) {
    selectionCellsLead(containerLeadingConstraint, model.containerLeadingConstraintConstant);
    if (auto logo = leagueLogoImageView.lock()) {
        logo->setHidden(model.isleagueLogoHidden);
        logo->image = competitionTypeIcon(model.competitionType);
        logo->contentMode = ui::ContentMode::center;
    }
    if (auto label = itemLabel.lock()) label->setText(model.itemLabel);
    std::weak_ptr<ui::ActivityIndicatorView> indicator = activityIndicator;
    disposeBag_->insert(model.isLoading.drive([indicator](const bool& loading) {
        if (auto view = indicator.lock()) loading ? view->startAnimating() : view->stopAnimating();
    }));
}

void MatchDetailSelectionCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (auto logo = leagueLogoImageView.lock()) {
        logo->prepareForReuse();
        logo->contentMode = ui::ContentMode::scaleAspectFit;
    }
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void MatchDetailSelectionCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionCell>(ui::fromNib, ui::Rect{0, 0, 320, 66});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // Drawn at 320 wide; the box and its text follow the row's width.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 8, 272, 50});
        container->autoresizingMask = ui::flexibleWidth;
        container->accessibilityIdentifier = name + ".container";
        content->addSubview(container);
        cell->containerLeadingConstraint = selectionCellsLeading(container, content, 24);
        cell->leagueLogoImageView = selectionCellsLogo(name + ".logo", {0, 9, 32, 32}, *container);
        cell->itemLabel = selectionCellsLabel(name + ".label", {42, 15, 180, 20}, *container);
        if (auto label = cell->itemLabel.lock()) label->autoresizingMask = ui::flexibleWidth;
        auto indicator = std::make_shared<ui::ActivityIndicatorView>();
        indicator->setFrame({240, 15, 20, 20});
        indicator->autoresizingMask = ui::flexibleLeftMargin;
        indicator->accessibilityIdentifier = name + ".loading";
        container->addSubview(indicator);
        cell->activityIndicator = indicator;
        return cell;
    });
}

// ---- match row

MatchDetailSelectionMatchCell::MatchDetailSelectionMatchCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame), disposeBag_(std::make_unique<rx::DisposeBag>()) {}

MatchDetailSelectionMatchCell::~MatchDetailSelectionMatchCell() = default;

void MatchDetailSelectionMatchCell::configure(const MatchDetailSelectionMatchCellViewModel& model) {
    auto star = favouriteButton.lock();
    if (star) {
        star->setHidden(model.isFavouriteButtonHidden);
        star->setImage(ui::Image::named(model.favouriteIconName));
    }
    if (auto box = dataContainer.lock()) {
        box->layer().borderColor = model.matchContainerBorderColor;
        box->layer().borderWidth = 2;
    }
    const auto& downloader = pictoran::ImageDownloader::shared();
    if (auto logo = homeTeamLogoView.lock()) logo->fetchImage(model.homeShirtLogoViewModel.logoURL, downloader);
    if (auto label = homeTeamNameLabel.lock()) label->setText(model.homeTeamName);
    if (auto vs = vsContainer.lock()) vs->setHidden(model.isVSContainerHidden);
    if (auto away = awayTeamContainer.lock()) away->setHidden(model.isAwayTeamContainerHidden);
    if (auto logo = awayTeamLogoView.lock()) logo->fetchImage(model.awayShirtLogoViewModel.logoURL, downloader);
    if (auto label = awayTeamNameLabel.lock()) label->setText(model.awayTeamName);
    if (auto info = leagueInfoContainer.lock()) info->setHidden(model.isLeagueInfoContainerHidden);
    if (auto label = leagueInfoLabel.lock()) label->setText(model.leaugeInfo);
    selectionCellsLead(leadingConstraint, model.leadingSpace);
    if (!star) return;
    auto relay = model.actionsRelay;
    const auto identifier = model.matchIdentifier;
    const bool isFavourite = model.isFavourite;
    disposeBag_->insert(ui::reactive::tap(star).subscribe([relay, identifier, isFavourite](const rx::Void&) {
        relay.accept(isFavourite ? MatchDetailSelectionActions::removeFavourite(identifier)
                                 : MatchDetailSelectionActions::addToFavourites(identifier));
    }));
}

void MatchDetailSelectionMatchCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    for (const auto& weak : {homeTeamLogoView, awayTeamLogoView})
        if (auto logo = weak.lock()) logo->prepareForReuse();
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void MatchDetailSelectionMatchCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionMatchCell>(ui::fromNib, ui::Rect{0, 0, 320, 58});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // Drawn at 320 wide: the teams share the box's width, the star keeps to the trailing edge.
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{24, 4, 240, 50});
        box->autoresizingMask = ui::flexibleWidth;
        box->accessibilityIdentifier = name + ".container";
        box->layer().cornerRadius = 8;
        content->addSubview(box);
        cell->dataContainer = box;
        cell->leadingConstraint = selectionCellsLeading(box, content, 24);
        cell->homeTeamLogoView = selectionCellsLogo(name + ".homeLogo", {8, 13, 24, 24}, *box);
        cell->homeTeamNameLabel = selectionCellsLabel("MatchDetailSelectionMatchCell.home", {38, 15, 70, 20}, *box);
        if (auto home = cell->homeTeamNameLabel.lock()) home->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
        auto vs = std::make_shared<ui::View>(ui::fromNib, ui::Rect{110, 15, 20, 20});
        vs->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        vs->accessibilityIdentifier = name + ".vs";
        selectionCellsLabel(name + ".vsLabel", {0, 0, 20, 20}, *vs)->setText("-");
        box->addSubview(vs);
        cell->vsContainer = vs;
        auto away = std::make_shared<ui::View>(ui::fromNib, ui::Rect{132, 0, 108, 34});
        away->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
        away->accessibilityIdentifier = name + ".awayContainer";
        box->addSubview(away);
        cell->awayTeamContainer = away;
        cell->awayTeamLogoView = selectionCellsLogo(name + ".awayLogo", {0, 13, 24, 24}, *away);
        cell->awayTeamNameLabel = selectionCellsLabel("MatchDetailSelectionMatchCell.away", {30, 15, 70, 20}, *away);
        if (auto awayName = cell->awayTeamNameLabel.lock()) awayName->autoresizingMask = ui::flexibleWidth;
        auto info = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 34, 224, 14});
        info->autoresizingMask = ui::flexibleWidth;
        info->accessibilityIdentifier = name + ".leagueInfo";
        box->addSubview(info);
        cell->leagueInfoContainer = info;
        cell->leagueInfoLabel = selectionCellsLabel(name + ".leagueInfoLabel", {0, 0, 224, 14}, *info);
        if (auto infoLabel = cell->leagueInfoLabel.lock()) infoLabel->autoresizingMask = ui::flexibleWidth;
        auto star = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{270, 13, 32, 32});
        star->autoresizingMask = ui::flexibleLeftMargin;
        star->accessibilityIdentifier = name + ".favourite";
        content->addSubview(star);
        cell->favouriteButton = star;
        return cell;
    });
}

// ---- empty row and headers

void MatchDetailSelectionEmptyCell::configure(const MatchDetailSelectionEmptyCellViewModel& model) {
    if (auto image = imageView.lock()) image->image = ui::Image::named(model.imageName);
    if (auto text = label.lock()) text->setText(model.description);
}

void MatchDetailSelectionEmptyCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSelectionEmptyCell>(ui::fromNib, ui::Rect{0, 0, 320, 66});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto image = std::make_shared<ui::ImageView>();
        image->setFrame({24, 17, 32, 32});
        image->accessibilityIdentifier = name + ".image";
        content->addSubview(image);
        cell->imageView = image;
        cell->label = selectionCellsLabel(name + ".label", {66, 23, 238, 20}, *content);
        if (auto text = cell->label.lock()) text->autoresizingMask = ui::flexibleWidth;
        return cell;
    });
}

void MatchDetailSelectioMatchesHeader::configure(const MatchDetailSelectioMatchesHeaderViewModel& model) {
    if (auto text = label.lock()) text->setText(model.title);
    selectionCellsLead(labelLeadingConstraint, model.leadingSpace);
}

void MatchDetailSelectioMatchesHeader::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto header = std::make_shared<MatchDetailSelectioMatchesHeader>(ui::fromNib, ui::Rect{0, 0, 320, 22});
        auto text = selectionCellsLabel(name + ".label", {24, 2, 272, 18}, *header);
        text->autoresizingMask = ui::flexibleWidth;
        header->label = text;
        header->labelLeadingConstraint = selectionCellsLeading(text, header, 24);
        return header;
    });
}

void MatchDetailSelectionFavouritesHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto header = std::make_shared<MatchDetailSelectionFavouritesHeaderView>(ui::fromNib, ui::Rect{0, 0, 320, 72});
        auto icon = std::make_shared<ui::ImageView>(ui::Image::named("match_detail_selection_favourite_icon"));
        icon->setFrame({24, 24, 24, 24});
        header->addSubview(icon);
        auto title = selectionCellsLabel(name + ".title", {56, 26, 248, 20}, *header);
        title->setText(localizedString("match_detail.selection.favourites_title"));
        title->autoresizingMask = ui::flexibleWidth;
        return header;
    });
}

} // namespace drovo
