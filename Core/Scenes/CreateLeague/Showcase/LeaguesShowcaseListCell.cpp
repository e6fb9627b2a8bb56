/*
 * Builds the views of a league row in code and fills them from a view model.
 * LeaguesShowcaseBadgeOutlets::build creates the labels and badges, hands them to the content view
 * and keeps weak pointers; apply later locks each pointer and writes the new look. The cell builds
 * its outlets once in its constructor, adds the sponsor's picture beside them, and from then on
 * only configure and prepareForReuse touch them as the table recycles rows.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCell.hpp"

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCellViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> leaguesShowcaseCellLabel(ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

// A badge: its text 8 points in from the rounded ends, the badge as wide as the text.
std::shared_ptr<RoundedView> leaguesShowcaseBadge(ui::Identifier::Set identifier, const std::shared_ptr<ui::Label>& label) {
    auto badge = std::make_shared<RoundedView>();
    // Copied out before the identifier is moved away in the next statement; the constraints below
    // still need it.
    const auto where = identifier.where;
    badge->accessibilityIdentifier = std::move(identifier);
    label->font = ui::Font::boldSystem(13);
    label->textAlignment = ui::TextAlignment::center;
    // No width is set on the badge itself, so it follows the label: a text 40 points wide gives a
    // badge of 8 + 40 + 8 = 56.
    layout::fill(label, *badge, {0, 8, 0, 8}, where);
    layout::activate({layout::heightOf(*badge, 22, layout::required, where)});
    return badge;
}

// A badge's ink on its translucent fill: the look's colour, darkened where it
// would not read. The fill lies over the list's pale blue, not white: the
// contrast asked leaves room for that.
constexpr double leaguesShowcaseBadgeContrast = 4.5;
// Sets the ink only. The caller paints the fill itself and has to pass that same colour here, or
// the contrast is measured against the wrong background. A label that no longer exists is skipped.
void leaguesShowcaseInk(const std::weak_ptr<ui::Label>& weak, const ui::Color& ink, const ui::Color& fill) {
    if (auto label = weak.lock()) label->textColor = readableShade(ink, fill, leaguesShowcaseBadgeContrast);
}

} // namespace

void LeaguesShowcaseBadgeOutlets::build(ui::View& content, const std::string& prefix, bool sizedByContent) {
    auto title = leaguesShowcaseCellLabel(prefix + ".title");
    title->font = ui::Font::boldSystem(17);
    auto gameType = leaguesShowcaseCellLabel(prefix + ".gameType");
    auto gameBadge = leaguesShowcaseBadge(prefix + ".gameTypeView", gameType);
    auto participants = leaguesShowcaseCellLabel(prefix + ".participantsCount");
    auto participantsBadge = leaguesShowcaseBadge(prefix + ".participantsCountView", participants);
    auto badges = layout::row(8, {gameBadge, participantsBadge});
    // The place label gets a view of its own, which apply hides or shows as a whole.
    auto location = std::make_shared<ui::View>();
    location->accessibilityIdentifier = prefix + ".locationView";
    auto place = leaguesShowcaseCellLabel(prefix + ".location");
    layout::fill(place, *location);
    auto market = leaguesShowcaseCellLabel(prefix + ".marketType");
    auto day = leaguesShowcaseCellLabel(prefix + ".startingDay");
    auto facts = layout::row(16, {market, day});
    // The title, the two badges, the place, then the market and the first
    // matchday, one row under the other, each as wide as its content.
    auto rows = layout::column(6, {title, badges, location, facts}, layout::Align::leading);
    // Added before the constraints are activated, because a constraint between two views needs
    // them in the same view tree.
    content.addSubview(rows);
    // With the title fixed at 24 high, the column runs from 12 to 36 for the title, 42 to 64 for
    // the badges, and the place starts at 70. The fixed height also keeps the lower rows where
    // they are when the title is empty.
    layout::activate({
        layout::edgesTo(*rows, content, {12, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atMost(rows->trailingAnchor(), content.trailingAnchor(), -16),
        sizedByContent ? layout::equal(rows->bottomAnchor(), content.bottomAnchor(), -8)
                       : layout::atMost(rows->bottomAnchor(), content.bottomAnchor(), -8),
        layout::heightOf(*title, 24),
    });
    // The content's view tree owns the views; the outlets only watch them. Call build once per
    // content: a second call would add a second set and point the outlets at it, leaving the first
    // on screen and out of reach.
    titleLabel = title;
    gameTypeLabel = gameType;
    gameTypeView = gameBadge;
    participantsCountLabel = participants;
    participantsCountView = participantsBadge;
    locationLabel = place;
    locationView = location;
    marketTypeLabel = market;
    startingDayLabel = day;
}

// Writes every outlet on each call, hidden state included, so a recycled row keeps nothing of the
// league it showed before. A field added to the outlets has to be written here too.
void LeaguesShowcaseBadgeOutlets::apply(const LeaguesShowcaseDetailHeaderViewModel& model) const {
    if (auto view = gameTypeView.lock()) view->setBackgroundColor(model.gameTypeBackgroundColor);
    leaguesShowcaseInk(gameTypeLabel, model.gameTypeTextColor, model.gameTypeBackgroundColor);
    if (auto label = gameTypeLabel.lock()) label->setText(model.gameTypeText);
    if (auto label = locationLabel.lock()) label->setText(model.placeText);
    if (auto view = locationView.lock()) view->setHidden(model.placeHidden);
    if (auto view = participantsCountView.lock()) view->setBackgroundColor(model.participantsCountBackgroundColor);
    leaguesShowcaseInk(participantsCountLabel, model.participantsCountTextColor, model.participantsCountBackgroundColor);
    if (auto label = participantsCountLabel.lock()) label->setText(model.participantsCountText);
    if (auto label = titleLabel.lock()) label->setText(model.titleText);
    if (auto label = marketTypeLabel.lock()) label->setText(model.marketTypeText);
    if (auto label = startingDayLabel.lock()) label->setText(model.startingDayText);
}

LeaguesShowcaseListCell::LeaguesShowcaseListCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseXIBTableCell(style, std::move(reuseIdentifier)) {
    // Has to come first: the title it creates is tied to the picture further down.
    outlets.build(*contentView(), typeName);
    auto sponsorship = std::make_shared<pictoran::DownloadableImageView>();
    sponsorship->accessibilityIdentifier = std::string(typeName) + ".sponsorship";
    auto content = contentView();
    content->addSubview(sponsorship);
    // The sponsor's logo at the row's trailing end, the title up to it.
    auto constraints = layout::join({
        layout::edgesTo(*sponsorship, *content, {12, 0, 0, 16}, layout::edges::top | layout::edges::trailing),
        layout::sizeOf(*sponsorship, 50, 50),
    });
    // The picture is 50 wide and 16 from the edge, so the title ends at least 16 + 50 + 8 = 74
    // points before it. In a content 375 wide the picture spans 309 to 359 and the title stops by
    // 301.
    if (auto title = outlets.titleLabel.lock())
        constraints.push_back(layout::atMost(title->trailingAnchor(), sponsorship->leadingAnchor(), -8));
    layout::activate({constraints});
    sponsorshipImageView = sponsorship;
}

LeaguesShowcaseListCell::~LeaguesShowcaseListCell() = default;

void LeaguesShowcaseListCell::configure(const LeaguesShowcaseListCellViewModel& model) {
    // The row's model derives from the header's, so the shared outlets are filled through the base
    // part and the picture is handled separately.
    outlets.apply(model);
    if (auto image = sponsorshipImageView.lock()) {
        image->setHidden(model.sponsorshipHidden);
        // Without a URL no download starts and the image view is left as it is.
        if (model.sponsorshipImageURL) image->fetchImage(*model.sponsorshipImageURL, pictoran::ImageDownloader::shared());
    }
}

// Resets the picture alone, since apply overwrites all the other outlets when the row is
// configured again.
void LeaguesShowcaseListCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    if (auto image = sponsorshipImageView.lock()) image->prepareForReuse();
}

LeaguesShowcaseListHeaderView::LeaguesShowcaseListHeaderView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = typeName;
}

} // namespace drovo
