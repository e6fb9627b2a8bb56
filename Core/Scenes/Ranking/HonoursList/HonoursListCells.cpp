/*
 * Builds the table rows for final rankings and final matches in code, with fixed frames on a
 * 375-point-wide row and resizing masks for other widths. Constructors create the views once and
 * keep weak outlets to them, since the parent views own them. Each configure then rewrites what
 * the row shows, also for a null team or match, because cells are reused and would otherwise show
 * earlier data. Logos are rounded after layout, when their size is known. The small helpers at the
 * top do the shared work of making labels, setting text and fetching logos.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListCells.hpp"

#include "Core/Scenes/Ranking/HonoursList/HonoursListRecords.hpp"
#include "Core/Scenes/Ranking/RankingCellViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/HTMLText.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// The parent must take the label before the caller lets go of the returned pointer, because the
// outlets are weak and would otherwise be empty at once.
std::shared_ptr<ui::Label> honoursListCellsLabel(ui::View& parent, ui::Rect frame, ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, 13);
    parent.addSubview(label);
    return label;
}

// A missing text clears the label instead of leaving it alone, so a reused row loses its old
// value. A label that no longer exists is skipped.
void honoursListCellsSet(const std::weak_ptr<ui::Label>& weak, const std::optional<std::string>& text) {
    auto label = weak.lock();
    if (!label) return;
    if (text) label->setText(*text);
    else label->setText(std::nullopt);
}

std::shared_ptr<pictoran::DownloadableImageView> honoursListCellsLogo(RoundedView& container, ui::Identifier::Set identifier) {
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 36, 36});
    logo->accessibilityIdentifier = std::move(identifier);
    container.addSubview(logo);
    return logo;
}

void honoursListCellsRound(const std::weak_ptr<pictoran::DownloadableImageView>& weak) {
    // Half the height makes a square view a circle: a 36-point logo gets a radius of 18.
    if (auto view = weak.lock()) view->layer().cornerRadius = view->frame().size.height / 2;
}

// A null team is handed on to honoursListLogoURL, not skipped here.
void honoursListCellsFetch(const std::weak_ptr<pictoran::DownloadableImageView>& weak, const HonoursListCompetitionTeam* team) {
    if (auto view = weak.lock()) view->fetchImage(honoursListLogoURL(team), pictoran::ImageDownloader::shared());
}

} // namespace

std::optional<ui::AttributedString> htmlAttributedString(const std::string& text) {
    auto result = ui::HTMLText::attributedString(text);
    // Callers get an empty optional for text that cannot be read, so they must choose what to show
    // in its place.
    if (result.isFailure()) return std::nullopt;
    return std::move(result).value();
}

std::optional<ui::AttributedString> htmlAttributedString(const std::string& text, double fontSize) {
    auto styled = htmlAttributedString(text);
    if (!styled) return std::nullopt;
    const auto font = latoFont(LatoFace::medium, fontSize);
    // Set over the full length after parsing, so it overrides the fonts the markup brought along.
    styled->setAttributes(0, styled->string.size(), [&font](ui::TextAttributes& attributes) { attributes.font = font; });
    return styled;
}

HonoursListRankingsBaseCell::HonoursListRankingsBaseCell(const std::string& prefix)
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, prefix) {
    // The frames below are laid out for this width, and the masks spread the difference. On a row
    // 414 points wide, 39 more, the name labels grow from 170 to 209 and the average moves from
    // 260 to 299.
    setFrame({0, 0, 375, 60});
    contentView()->setFrame(bounds());
    auto& content = *contentView();
    auto laurel = std::make_shared<ui::ImageView>(ui::Image::named("laurel"));
    // The laurel and the logo container share their centre at (56, 30): 30 + 26 and 38 + 18
    // across, 4 + 26 and 12 + 18 down. The laurel is added first and so lies behind, showing 8
    // points around the logo. Moving one means moving the other.
    laurel->setFrame({30, 4, 52, 52});
    laurel->accessibilityIdentifier = prefix + ".laurel";
    content.addSubview(laurel);
    auto container = std::make_shared<RoundedView>(ui::Rect{38, 12, 36, 36});
    container->accessibilityIdentifier = prefix + ".logoContainer";
    content.addSubview(container);
    logoImageView = honoursListCellsLogo(*container, prefix + ".logo");
    laurelView = laurel;
    logoContainerView = container;
    auto team = honoursListCellsLabel(content, {84, 10, 170, 20}, prefix + ".team");
    auto coach = honoursListCellsLabel(content, {84, 30, 170, 18}, prefix + ".coach");
    auto average = honoursListCellsLabel(content, {260, 20, 50, 20}, prefix + ".averagePoints");
    auto total = honoursListCellsLabel(content, {315, 20, 50, 20}, prefix + ".pointsTotal");
    // The names take what the row gains in width; the points keep to its trailing edge.
    team->autoresizingMask = ui::flexibleWidth;
    coach->autoresizingMask = ui::flexibleWidth;
    average->autoresizingMask = ui::flexibleLeftMargin;
    total->autoresizingMask = ui::flexibleLeftMargin;
    teamLabel = team;
    coachLabel = coach;
    averagePointsLabel = average;
    pointsTotalLabel = total;
    // As when it wakes from its layout.
    applyShadow(*container, ui::Color::black(), 3, 0.2, {0, 0});
}

// The flag for hiding the position is ignored here, as the base has no position column; the logo
// variant handles it. With no team, the four labels are emptied.
void HonoursListRankingsBaseCell::configure(const HonoursListCompetitionTeam* team, bool) {
    honoursListCellsSet(teamLabel, team ? std::optional(team->name) : std::nullopt);
    honoursListCellsSet(coachLabel, team ? std::optional(team->managerName) : std::nullopt);
    honoursListCellsFetch(logoImageView, team);
    honoursListCellsSet(averagePointsLabel, team ? std::optional(rankingNumberText(team->averagePoints)) : std::nullopt);
    honoursListCellsSet(pointsTotalLabel, team ? std::optional(rankingNumberText(team->points)) : std::nullopt);
    // Shown for first place only, and set on every call because a reused row may have it visible
    // from before.
    if (auto laurel = laurelView.lock()) laurel->setHidden(!(team && team->position == 1));
}

void HonoursListRankingsBaseCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // Only the logo is reset here; the texts and the laurel are overwritten by the next configure.
    if (auto logo = logoImageView.lock()) logo->prepareForReuse();
}

HonoursListRankingsLogoCell::HonoursListRankingsLogoCell() : HonoursListRankingsBaseCell(typeName) {
    auto position = honoursListCellsLabel(*contentView(), {8, 20, 20, 20}, std::string(typeName) + ".position");
    // Kept as an outlet so that configure can close the column to 0 and open it again to 20.
    auto width = layout::widthOf(*position, 20);
    layout::activate({width});
    positionLabel = position;
    positionLabelWidthConstraint = width;
}

void HonoursListRankingsLogoCell::configure(const HonoursListCompetitionTeam* team, bool hidesPosition) {
    // The base fills the shared labels first; what follows adds only the position and the colours.
    HonoursListRankingsBaseCell::configure(team, hidesPosition);
    if (auto width = positionLabelWidthConstraint.lock()) width->setConstant(hidesPosition ? 0 : 20);
    if (auto position = positionLabel.lock()) {
        // The frame gets the same width as the constraint, so the column is right at once and not
        // only after the next layout pass.
        auto frame = position->frame();
        frame.size.width = hidesPosition ? 0 : 20;
        position->setFrame(frame);
    }
    honoursListCellsSet(positionLabel, team && !hidesPosition ? std::optional(std::to_string(team->position)) : std::nullopt);
    // Black stays for a missing team and for every place after the third. Colour parts run from 0
    // to 1, so 247 of 255 becomes about 0.97; the divisor must stay a floating-point number, or
    // the division would give 0.
    ui::Color background = ui::Color::black();
    if (team && team->position == 1) background = ui::Color(247 / 255.0, 177 / 255.0, 49 / 255.0);
    else if (team && team->position == 2) background = ui::Color(118 / 255.0, 185 / 255.0, 210 / 255.0);
    else if (team && team->position == 3) background = ui::Color(159 / 255.0, 89 / 255.0, 111 / 255.0);
    contentView()->setBackgroundColor(background);
    // Dark ink on the gold and silver rows, white on the bronze and black ones.
    const bool light = team && (team->position == 1 || team->position == 2);
    const ui::Color ink = light ? ui::Color::black() : ui::Color::white();
    // The list holds pointers to the outlets, so the base's four labels and the position label are
    // inked in one pass. The ink is set on every call, to match the background just chosen.
    for (const auto* weak : {&teamLabel, &coachLabel, &averagePointsLabel, &pointsTotalLabel, &positionLabel})
        if (auto label = weak->lock()) label->textColor = ink;
}

void HonoursListRankingsLogoCell::layoutSubviews() {
    // The base lays out first, so the radius follows the logo's final height.
    HonoursListRankingsBaseCell::layoutSubviews();
    honoursListCellsRound(logoImageView);
}

// Keeps the base's configure unchanged, so this row has no position column and sets no colours by
// place.
HonoursListRankingsCell::HonoursListRankingsCell() : HonoursListRankingsBaseCell(typeName) {}

// Mirrors the two teams about the row's middle: the left column starts at 16, and the right one
// ends at 359, both for the logo (319 + 40) and the name (239 + 120), which leaves 16 on that side
// too.
HonoursListCalendarCell::HonoursListCalendarCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    const std::string prefix = typeName;
    setFrame({0, 0, 375, 140});
    contentView()->setFrame(bounds());
    auto& content = *contentView();
    auto matchType = honoursListCellsLabel(content, {16, 4, 343, 20}, prefix + ".matchType");
    matchType->autoresizingMask = ui::flexibleWidth;
    matchTypeLabel = matchType;
    auto left = std::make_shared<RoundedView>(ui::Rect{16, 28, 40, 40});
    left->accessibilityIdentifier = prefix + ".leftContainer";
    auto right = std::make_shared<RoundedView>(ui::Rect{319, 28, 40, 40});
    right->accessibilityIdentifier = prefix + ".rightContainer";
    // Keeps its distance to the trailing edge when the row is wider than 375 points.
    right->autoresizingMask = ui::flexibleLeftMargin;
    content.addSubview(left);
    content.addSubview(right);
    leftContainerView = left;
    rightContainerView = right;
    leftLogoImageView = honoursListCellsLogo(*left, prefix + ".leftLogo");
    rightLogoImageView = honoursListCellsLogo(*right, prefix + ".rightLogo");
    leftTeamLabel = honoursListCellsLabel(content, {16, 70, 120, 18}, prefix + ".leftTeam");
    auto rightTeam = honoursListCellsLabel(content, {239, 70, 120, 18}, prefix + ".rightTeam");
    rightTeam->autoresizingMask = ui::flexibleLeftMargin;
    rightTeamLabel = rightTeam;
    // The score keeps to the row's middle.
    const std::pair<std::weak_ptr<ui::Label>*, std::pair<ui::Rect, const char*>> middle[] = {
        {&leftGoalsLabel, {{140, 30, 30, 24}, ".leftGoals"}},
        {&rightGoalsLabel, {{205, 30, 30, 24}, ".rightGoals"}},
        {&leftPointsSumLabel, {{130, 56, 50, 18}, ".leftPointsSum"}},
        {&rightPointsSumLabel, {{195, 56, 50, 18}, ".rightPointsSum"}},
    };
    // Each pair is centred on 187.5, half of 375: the goals end at 170 and start again at 205, the
    // points end at 180 and start again at 195. The outlet is filled through its pointer, so a new
    // label needs just one more entry in the table above.
    for (const auto& [outlet, place] : middle) {
        auto label = honoursListCellsLabel(content, place.first, prefix + place.second);
        label->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        *outlet = label;
    }
    auto description = std::make_shared<ui::View>(ui::Rect{16, 92, 343, 44});
    description->accessibilityIdentifier = prefix + ".descriptionView";
    description->autoresizingMask = ui::flexibleWidth;
    content.addSubview(description);
    descriptionView = description;
    // Placed inside the description view, so its frame counts from that view's corner and hiding
    // the view hides the text as well.
    auto descriptionText = honoursListCellsLabel(*description, {0, 0, 343, 44}, prefix + ".description");
    descriptionText->autoresizingMask = ui::flexibleWidth;
    descriptionLabel = descriptionText;
    applyShadow(*left, ui::Color::black(), 3, 0.2, {0, 0});
    applyShadow(*right, ui::Color::black(), 3, 0.2, {0, 0});
}

// The match and the two teams may each be null on their own: a missing team empties its name, a
// missing match empties the goals and points and hides the description.
void HonoursListCalendarCell::configure(const HonoursListCompetitionMatch* match, const HonoursListCompetitionTeam* leftTeam,
                                        const HonoursListCompetitionTeam* rightTeam, int index, int legs) {
    honoursListCellsSet(matchTypeLabel,
                        legs == 1 ? std::string("FINALE") : std::string("FINALE ") + (index == 0 ? "ANDATA" : "RITORNO"));
    honoursListCellsSet(leftTeamLabel, leftTeam ? std::optional(leftTeam->name) : std::nullopt);
    honoursListCellsFetch(leftLogoImageView, leftTeam);
    honoursListCellsSet(rightTeamLabel, rightTeam ? std::optional(rightTeam->name) : std::nullopt);
    honoursListCellsFetch(rightLogoImageView, rightTeam);
    honoursListCellsSet(leftGoalsLabel, match ? std::optional(std::to_string(match->goalsTeamA)) : std::nullopt);
    honoursListCellsSet(rightGoalsLabel, match ? std::optional(std::to_string(match->goalsTeamB)) : std::nullopt);
    honoursListCellsSet(leftPointsSumLabel, match ? std::optional(rankingNumberText(match->pointsTeamA)) : std::nullopt);
    honoursListCellsSet(rightPointsSumLabel, match ? std::optional(rankingNumberText(match->pointsTeamB)) : std::nullopt);
    // This test must stay the opposite of the one in height, or the row would keep room for a
    // hidden box or cut off a visible one.
    if (auto view = descriptionView.lock()) view->setHidden(!match || match->description.empty());
    if (auto label = descriptionLabel.lock()) {
        // Without a match, or with a description that cannot be read, the label is cleared, so a
        // reused row does not keep the previous text.
        auto text = match ? htmlAttributedString(match->description, 15) : std::nullopt;
        if (text) label->setAttributedText(std::move(text));
        else label->setText(std::nullopt);
    }
}

// Static, so a table can ask for the height before it has a cell. Both results leave a margin
// below the content: 136 + 4 gives 140, and 88 + 8 gives 96. A null match gets the short row.
double HonoursListCalendarCell::height(const HonoursListCompetitionMatch* match) {
    // The teams' names end at 88 points, the description's box at 136.
    return match && !match->description.empty() ? 140 : 96;
}

void HonoursListCalendarCell::layoutSubviews() {
    // Both radii are taken from the logos' heights, so the base's layout has to run before them.
    BaseXIBTableCell::layoutSubviews();
    honoursListCellsRound(leftLogoImageView);
    honoursListCellsRound(rightLogoImageView);
}

// Resets both logos for the next match; labels and description are left to configure, which sets
// them all again.
void HonoursListCalendarCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    for (const auto& weak : {leftLogoImageView, rightLogoImageView})
        if (auto logo = weak.lock()) logo->prepareForReuse();
}

// Has to run before the table makes its first row of these kinds. Each class goes in under its own
// typeName, the name a caller must ask for; a new row type needs its line here.
void registerHonoursListCells(ui::TableView& table) {
    table.registerClass<HonoursListCalendarCell>(HonoursListCalendarCell::typeName);
    table.registerClass<HonoursListRankingsLogoCell>(HonoursListRankingsLogoCell::typeName);
    table.registerClass<HonoursListRankingsCell>(HonoursListRankingsCell::typeName);
}

} // namespace drovo
