/*
 * Builds, borders and fills the rows and section header of a matchday page. registerLayout stores
 * a builder under the class's type name; loading by that name makes the view tree and points the
 * weak outlets at its parts, and awakeFromNib then draws the border. The page's data source calls
 * configure on the two cells as rows are shown, and writes the header's title itself. The outlets
 * own nothing, so the code locks them and skips a part that is gone.
 */
#include "Core/Scenes/Bet/BetArchiveCells.hpp"

#include <algorithm>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Bet/BetArchiveElement.hpp"
#include "Core/Scenes/Bet/BetCase.hpp"
#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// Depends on the builder having set the outlet, which is why the callers run it from awakeFromNib
// and not from a constructor. An unset or expired container is left alone.
void betArchiveCellsBorder(const std::weak_ptr<ui::View>& weak) {
    if (auto container = weak.lock()) {
        container->layer().borderColor = betColors::border();
        container->layer().borderWidth = 1;
    }
}

// Looks the team up on every call, so a changed name appears the next time the row is configured.
// A missing team gives an empty string, which also clears the name a reused cell was showing.
std::string betArchiveCellsTeamName(std::int64_t teamId) {
    auto team = RLM_Fantasquadre::find(teamId);
    return team ? team->nome() : std::string();
}

std::shared_ptr<ui::Label> betArchiveCellsLabel(ui::Identifier::Set identifier,
                                                ui::TextAlignment alignment = ui::TextAlignment::left) {
    auto label = std::make_shared<ui::Label>(ui::fromNib);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, 13);
    label->textAlignment = alignment;
    return label;
}

} // namespace

void BetWinnerTeamCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    betArchiveCellsBorder(containerView);
}

// Writes both labels on each call because a reused cell still holds the previous winner's text.
// The amount is printed as a plain integer: 1250 becomes "1250", with no separator or currency.
void BetWinnerTeamCell::configure(std::int64_t teamId, std::int64_t winningValue) {
    if (auto label = teamLabel.lock()) label->setText(betArchiveCellsTeamName(teamId));
    if (auto label = winnedLabel.lock()) label->setText(std::to_string(winningValue));
}

void BetWinnerTeamCell::registerLayout() {
    // The builder captures nothing and makes a new cell per load. The outlets are weak, so once
    // the local pointers go out of scope it is the view tree that keeps the parts alive.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<BetWinnerTeamCell>(ui::fromNib);
        auto container = std::make_shared<ui::View>(ui::fromNib);
        container->accessibilityIdentifier = "BetWinnerTeamCell.container";
        auto team = betArchiveCellsLabel("BetWinnerTeamCell.team");
        auto won = betArchiveCellsLabel("BetWinnerTeamCell.winned", ui::TextAlignment::right);
        container->addSubview(team);
        container->addSubview(won);
        // Insets run top, leading, bottom, trailing. With the page's row height of 52, the 4
        // points above and below leave a bordered box 44 points high.
        layout::fill(container, *cell->contentView(), {4, 12, 4, 12});
        // The team's name takes the row less the amount won at its end.
        won->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
        // The amount is at least 74 points wide, so in a container of 300 the name gets at most
        // 300 - 12 - 8 - 74 - 12 = 194. A longer amount widens its label at the name's expense.
        layout::activate({
            layout::edgesTo(*team, *container, {0, 12, 0, 0},
                            layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::before(*team, *won, 8),
            layout::edgesTo(*won, *container, {0, 0, 0, 12},
                            layout::edges::top | layout::edges::trailing | layout::edges::bottom),
            layout::atLeast(won->widthAnchor(), 74),
        });
        cell->containerView = container;
        cell->teamLabel = team;
        cell->winnedLabel = won;
        return cell;
    });
}

void BetPlayedTeamCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    betArchiveCellsBorder(containerView);
}

// The index path does not choose the match, which the caller passes in; it only chooses the sign
// within the column. Matches must therefore be listed in the same order as the column's signs.
void BetPlayedTeamCell::configure(const BetArchiveElement& bet, const RLM_Calendario_Incontri_Incontri& match,
                                  ui::IndexPath indexPath) {
    if (auto label = leftTeamLabel.lock()) label->setText(betArchiveCellsTeamName(match.id_squadra_a()));
    if (auto label = rightTeamLabel.lock()) label->setText(betArchiveCellsTeamName(match.id_squadra_b()));
    const auto signs = readBetColumn(bet.column);
    // The row is clamped before the cast, since a negative int would turn into a huge unsigned
    // index.
    const auto row = static_cast<std::size_t>(std::max(0, indexPath.row()));
    // With three signs in the column, row 2 takes the last one and row 3 falls back to none, so a
    // short column never reads past its end.
    const BetCase played = row < signs.size() ? signs[row] : BetCase::none;
    if (auto label = playedValueLabel.lock()) label->setText(toRaw(played));
    const bool calculated = bet.calculated();
    // The result stays "-" until the matchday is calculated, even if the match already carries a
    // sign.
    if (auto label = finalValueLabel.lock()) label->setText(calculated ? match.segno() : std::string("-"));
    // Grey is the starting colour and stays when the day is not calculated or nothing valid was
    // played. Otherwise the raw strings are compared, so toRaw must spell a sign exactly as
    // segno() does for green to appear.
    ui::Color colour = betColors::notCalculated();
    if (calculated && played != BetCase::none) colour = match.segno() == toRaw(played) ? betColors::right() : betColors::wrong();
    if (auto container = playedValueContainerView.lock()) container->setBackgroundColor(colour);
}

// The gaps and fixed widths along the row add up to 12 + 4 + 8 + 40 + 16 + 54 + 12 = 146 points.
// In a container of 300 that leaves 154, or 77 for each team name.
void BetPlayedTeamCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<BetPlayedTeamCell>(ui::fromNib);
        auto container = std::make_shared<ui::View>(ui::fromNib);
        container->accessibilityIdentifier = "BetPlayedTeamCell.container";
        auto left = betArchiveCellsLabel("BetPlayedTeamCell.leftTeam");
        auto right = betArchiveCellsLabel("BetPlayedTeamCell.rightTeam");
        auto final = betArchiveCellsLabel("BetPlayedTeamCell.finalValue", ui::TextAlignment::center);
        auto playedBox = std::make_shared<RoundedView>(ui::fromNib);
        playedBox->accessibilityIdentifier = "BetPlayedTeamCell.playedValueContainer";
        auto played = betArchiveCellsLabel("BetPlayedTeamCell.playedValue", ui::TextAlignment::center);
        played->textColor = ui::Color::white();
        // The sign's label lives inside the coloured box, so it is not in the list of subviews
        // added to the container below.
        layout::fill(played, *playedBox);
        // The pointers are converted to ViewPtr because the list needs a single element type. The
        // views join the container before the constraints that relate them are activated.
        for (ui::ViewPtr v : {ui::ViewPtr(left), ui::ViewPtr(right), ui::ViewPtr(final), ui::ViewPtr(playedBox)})
            container->addSubview(v);
        layout::fill(container, *cell->contentView(), {4, 12, 4, 12});
        // The two teams share the row's width; the result and the played sign
        // at its end.
        layout::activate({
            layout::edgesTo(*left, *container, {0, 12, 0, 0},
                            layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::after(*right, *left, 4),
            layout::widthAs(*right, *left),
            layout::edgesTo(*right, *container, {}, layout::edges::top | layout::edges::bottom),
            layout::before(*right, *final, 8),
            layout::widthOf(*final, 40),
            layout::edgesTo(*final, *container, {}, layout::edges::top | layout::edges::bottom),
            layout::before(*final, *playedBox, 16),
            layout::edgesTo(*playedBox, *container, {0, 0, 0, 12}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*playedBox, 54, 28),
        });
        cell->containerView = container;
        cell->leftTeamLabel = left;
        cell->rightTeamLabel = right;
        cell->finalValueLabel = final;
        cell->playedValueContainerView = playedBox;
        cell->playedValueLabel = played;
        return cell;
    });
}

void BetHeaderView::awakeFromNib() {
    ui::TableViewHeaderFooterView::awakeFromNib();
    betArchiveCellsBorder(containerView);
}

void BetHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto view = std::make_shared<BetHeaderView>(ui::fromNib);
        auto container = std::make_shared<ui::View>(ui::fromNib);
        container->accessibilityIdentifier = "BetHeaderView.container";
        auto label = betArchiveCellsLabel("BetHeaderView.header");
        layout::fill(label, *container, {0, 12, 0, 12});
        // The same insets as in the cells, so the header's box lines up with the rows' boxes.
        layout::fill(container, *view->contentView(), {4, 12, 4, 12});
        view->containerView = container;
        view->headerLabel = label;
        return view;
    });
}

} // namespace drovo
