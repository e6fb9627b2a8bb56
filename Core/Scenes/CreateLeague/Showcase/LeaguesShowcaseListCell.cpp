#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCell.hpp"

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCellViewModel.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> leaguesShowcaseCellLabel(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    parent.addSubview(label);
    return label;
}

} // namespace

void LeaguesShowcaseBadgeOutlets::build(ui::View& content, const std::string& prefix) {
    titleLabel = leaguesShowcaseCellLabel(content, prefix + ".title", {16, 12, 300, 24});
    auto gameBadge = std::make_shared<RoundedView>(ui::Rect{16, 44, 90, 22});
    gameBadge->accessibilityIdentifier = prefix + ".gameTypeView";
    content.addSubview(gameBadge);
    gameTypeLabel = leaguesShowcaseCellLabel(*gameBadge, prefix + ".gameType", {8, 0, 74, 22});
    gameTypeView = gameBadge;
    auto participantsBadge = std::make_shared<RoundedView>(ui::Rect{114, 44, 60, 22});
    participantsBadge->accessibilityIdentifier = prefix + ".participantsCountView";
    content.addSubview(participantsBadge);
    participantsCountLabel = leaguesShowcaseCellLabel(*participantsBadge, prefix + ".participantsCount", {8, 0, 44, 22});
    participantsCountView = participantsBadge;
    auto location = std::make_shared<ui::View>(ui::Rect{16, 74, 200, 20});
    location->accessibilityIdentifier = prefix + ".locationView";
    content.addSubview(location);
    locationLabel = leaguesShowcaseCellLabel(*location, prefix + ".location", {0, 0, 200, 20});
    locationView = location;
    marketTypeLabel = leaguesShowcaseCellLabel(content, prefix + ".marketType", {16, 98, 200, 20});
    startingDayLabel = leaguesShowcaseCellLabel(content, prefix + ".startingDay", {224, 98, 150, 20});
}

void LeaguesShowcaseBadgeOutlets::apply(const LeaguesShowcaseDetailHeaderViewModel& model) const {
    if (auto view = gameTypeView.lock()) view->setBackgroundColor(model.gameTypeBackgroundColor);
    if (auto label = gameTypeLabel.lock()) {
        label->textColor = model.gameTypeTextColor;
        label->setText(model.gameTypeText);
    }
    if (auto label = locationLabel.lock()) label->setText(model.placeText);
    if (auto view = locationView.lock()) view->setHidden(model.placeHidden);
    if (auto view = participantsCountView.lock()) view->setBackgroundColor(model.participantsCountBackgroundColor);
    if (auto label = participantsCountLabel.lock()) {
        label->textColor = model.participantsCountTextColor;
        label->setText(model.participantsCountText);
    }
    if (auto label = titleLabel.lock()) label->setText(model.titleText);
    if (auto label = marketTypeLabel.lock()) label->setText(model.marketTypeText);
    if (auto label = startingDayLabel.lock()) label->setText(model.startingDayText);
}

LeaguesShowcaseListCell::LeaguesShowcaseListCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseXIBTableCell(style, std::move(reuseIdentifier)) {
    outlets.build(*contentView(), typeName);
    auto sponsorship = std::make_shared<pictoran::DownloadableImageView>();
    sponsorship->accessibilityIdentifier = std::string(typeName) + ".sponsorship";
    auto content = contentView();
    content->addSubview(sponsorship);
    // The sponsor's logo at the row's trailing end, the title up to it.
    std::vector<ui::LayoutConstraintPtr> constraints{
        sponsorship->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        sponsorship->topAnchor().constraintEqualTo(content->topAnchor(), 12),
        sponsorship->widthAnchor().constraintEqualToConstant(50),
        sponsorship->heightAnchor().constraintEqualToConstant(50),
    };
    if (auto title = outlets.titleLabel.lock()) {
        constraints.push_back(title->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16));
        constraints.push_back(title->topAnchor().constraintEqualTo(content->topAnchor(), 12));
        constraints.push_back(title->heightAnchor().constraintEqualToConstant(24));
        constraints.push_back(title->trailingAnchor().constraintEqualTo(sponsorship->leadingAnchor(), -8));
    }
    ui::LayoutConstraint::activate(constraints);
    sponsorshipImageView = sponsorship;
}

LeaguesShowcaseListCell::~LeaguesShowcaseListCell() = default;

void LeaguesShowcaseListCell::configure(const LeaguesShowcaseListCellViewModel& model) {
    outlets.apply(model);
    if (auto image = sponsorshipImageView.lock()) {
        image->setHidden(model.sponsorshipHidden);
        if (model.sponsorshipImageURL) image->fetchImage(*model.sponsorshipImageURL, pictoran::ImageDownloader::shared());
    }
}

void LeaguesShowcaseListCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    if (auto image = sponsorshipImageView.lock()) image->prepareForReuse();
}

LeaguesShowcaseListHeaderView::LeaguesShowcaseListHeaderView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = typeName;
}

} // namespace drovo
