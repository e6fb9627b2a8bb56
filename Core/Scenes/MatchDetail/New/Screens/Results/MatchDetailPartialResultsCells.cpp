/*
 * Builds and fills the two partial-results cells. `registerLayout` stores a builder in the shared
 * LayoutBuilderRegistry under the class's `typeName`; when it runs, it assembles the views with
 * the helpers at the top and points the cell's weak outlets at them. `configure` later writes a
 * view model through those outlets, so it shows nothing on a cell that did not come from the
 * builder. The view tree owns the views and the outlets just find them again. Neither cell
 * subscribes to anything or keeps its model, so changed values need another `configure`.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailPartialResultsCells.hpp"

#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Core/View/Components/Labels/HeadLineMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// An outlet that is empty or whose label is gone is skipped without an error, so `configure` also
// works on a cell with some of its views missing.
void partialResultsCellsSet(const std::weak_ptr<ui::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->setText(text);
}
void partialResultsCellsHide(const std::weak_ptr<ui::View>& view, bool hidden) {
    if (auto v = view.lock()) v->setHidden(hidden);
}
// The break is there even when a part is empty: "A" and "" give "A\n", and two empty parts give
// "\n". The joined text is therefore not empty in any case, which is why both `configure` methods
// test the parts themselves before they hide the container.
std::string partialResultsCellsLines(const std::string& first, const std::string& second) { return first + "\n" + second; }

// A box named `identifier` holding `content` edge to edge.
std::shared_ptr<ui::View> partialResultsBox(ui::Identifier::Set identifier, const ui::ViewPtr& content) {
    // Uses `identifier.where` before the next line moves the identifier away.
    auto view = layout::boxed(content, {}, identifier.where);
    view->accessibilityIdentifier = std::move(identifier);
    return view;
}

// Names the view "<cell>.<outlet>".
template <class View>
std::shared_ptr<View> partialResultsCellsMake(const std::string& cell, const std::string& outlet) {
    // The frame starts empty because the rows, columns and constraints that take the view in
    // decide its size. With the outlet "points" the single-team cell gets
    // "MatchDetailSingleTeamPartialResultsCell.points".
    auto view = std::make_shared<View>(ui::fromNib, ui::Rect{});
    view->accessibilityIdentifier = cell + "." + outlet;
    return view;
}

// The title and, at its trailing end, the live badge.
std::shared_ptr<ui::View> partialResultsCellsTitleRow(const std::string& cell, std::weak_ptr<ui::Label>& titleOutlet,
                                                      std::weak_ptr<ui::View>& liveOutlet,
                                                      std::source_location where = std::source_location::current()) {
    // The two outlets are references to the cell's own weak pointers, filled here because the
    // caller gets back just the row. The row is what holds title and badge, so it must go into the
    // cell's content before the caller lets go of it, or both outlets expire.
    auto title = partialResultsCellsMake<TitleMedium>(cell, "footerTitle");
    // Zero lifts the line limit, so a long title wraps next to the badge instead of being cut.
    title->numberOfLines = 0;
    auto live = partialResultsCellsMake<ui::View>(cell, "liveLabel");
    auto liveText = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{});
    liveText->setText("LIVE");
    liveText->textAlignment = ui::TextAlignment::right;
    // `where` is the caller's position: a `source_location::current()` default argument is
    // evaluated at the call, so these constraints point to the cell that asked for the row.
    layout::pin(liveText, *live, {}, layout::edges::all, where);
    // The width is fixed whatever the text needs. In a cell 320 wide the column leaves 288, so the
    // title gets 288 - 64 - 8 = 216 beside a visible badge.
    layout::activate({layout::widthOf(*live, 64, layout::required, where)});
    titleOutlet = title;
    // The outlet is the box around the text, so hiding it hides "LIVE" as well.
    liveOutlet = live;
    return layout::row(8, {title, live});
}

// Two captions over the two columns.
std::shared_ptr<ui::View> partialResultsCellsCaptions(const std::string& cell, const std::string& outlet, const char* left,
                                                      const char* right) {
    // The captions get no outlet of their own: their words are fixed when the cell is built, and
    // `configure` can just hide or show the box that holds both.
    auto first = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{});
    first->setText(left);
    auto second = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{});
    second->setText(right);
    // The gap of 16 matches the rows of figures below, which keeps the captions above their
    // columns; change it in both places.
    return partialResultsBox(cell + "." + outlet, layout::evenRow(16, {first, second}));
}

// A figure of the columns, at least a line of the headline high.
template <class View>
std::shared_ptr<View> partialResultsCellsFigure(const std::string& cell, const std::string& outlet) {
    auto label = partialResultsCellsMake<View>(cell, outlet);
    // A minimum and not a fixed height: an empty figure still takes 40 points, so the row does not
    // collapse before `configure` has set its text, while a taller text may grow.
    layout::activate({layout::atLeast(label->heightAnchor(), 40)});
    return label;
}

// The text joins two parts with a line break, so it needs two lines or more; without lifting the
// limit the second part could be cut off.
std::shared_ptr<LabelSmall> partialResultsCellsDate(const std::string& cell, const std::string& outlet) {
    auto label = partialResultsCellsMake<LabelSmall>(cell, outlet);
    label->numberOfLines = 0;
    return label;
}

// The cell's rows, top to bottom, pinned to its content.
void partialResultsCellsColumn(ui::View& content, std::vector<ui::ViewPtr> rows,
                               std::source_location where = std::source_location::current()) {
    // The insets run top, leading, bottom, trailing: 12 above and 16 on the other sides, so a
    // content view 320 wide leaves 320 - 16 - 16 = 288 for the rows.
    layout::pin(layout::column(8, rows), content, {12, 16, 16, 16}, layout::edges::all, where);
}

} // namespace

MatchDetailSingleTeamPartialResultsCell::MatchDetailSingleTeamPartialResultsCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame) {}

// Writes every outlet on each call, hidden ones included, so no text or hidden state of an earlier
// model is left on a reused cell.
void MatchDetailSingleTeamPartialResultsCell::configure(const MatchDetailSingleTeamPartialResultsCellViewModel& model) {
    partialResultsCellsSet(footerTitleLabel, model.footerTitle);
    // One flag drives both the captions and the figures, since captions without figures under them
    // would make no sense.
    partialResultsCellsHide(topLabelContainer, model.isPointsContainerHidden);
    partialResultsCellsHide(pointsContainer, model.isPointsContainerHidden);
    partialResultsCellsSet(pointsLabel, model.points);
    partialResultsCellsSet(pointsWithBonusLabel, model.bonusPoints);
    // The joined text is set even if both parts are empty; the last line of the method then hides
    // the container around it.
    partialResultsCellsSet(lineupDateLabel, partialResultsCellsLines(model.lineupDescription, model.lineupDate));
    partialResultsCellsHide(liveLabelContainer, model.isLiveLabelContainerHidden);
    // Both parts must be empty to hide the container. A description without a date still shows,
    // followed by an empty line.
    partialResultsCellsHide(lineupDateLabelsContainer, model.lineupDescription.empty() && model.lineupDate.empty());
}

// Run this before a cell is asked for by `typeName`. The builder captures nothing and makes a
// fresh cell with its own views on each run, so cells share no state.
void MatchDetailSingleTeamPartialResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // A starting frame to build in; the row's real size replaces it later.
        auto cell = std::make_shared<MatchDetailSingleTeamPartialResultsCell>(ui::fromNib, ui::Rect{0, 0, 320, 200});
        auto content = cell->contentView();
        // Gives the content view the cell's size before the rows are pinned to it.
        content->setFrame(cell->bounds());
        auto titleRow = partialResultsCellsTitleRow(name, cell->footerTitleLabel, cell->liveLabelContainer);
        auto top = partialResultsCellsCaptions(name, "topLabels", "Punti", "Punti con bonus");
        // Figures start without text and stay so until the first `configure`.
        auto pointsLabel = partialResultsCellsFigure<HeadLineMedium>(name, "points");
        auto bonus = partialResultsCellsFigure<HeadLineMedium>(name, "pointsWithBonus");
        auto points = partialResultsBox(name + ".pointsContainer", layout::evenRow(16, {pointsLabel, bonus}));
        auto date = partialResultsCellsDate(name, "lineupDate");
        // The label sits in a box of its own so that `configure` can hide the whole block by one
        // outlet, as in the two-team cell.
        auto dates = partialResultsBox(name + ".lineupDates", date);
        // The vector's order is the order on screen. From here on the content holds the rows, and
        // through them the views the weak outlets point to.
        partialResultsCellsColumn(*content, {titleRow, top, points, dates});
        // The title and live outlets are missing from this list because
        // `partialResultsCellsTitleRow` has already filled them.
        cell->topLabelContainer = top;
        cell->pointsContainer = points;
        cell->pointsLabel = pointsLabel;
        cell->pointsWithBonusLabel = bonus;
        cell->lineupDateLabelsContainer = dates;
        cell->lineupDateLabel = date;
        return cell;
    });
}

MatchDetailDoubleTeamPartialResultsCell::MatchDetailDoubleTeamPartialResultsCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame) {}

// Works like the single-team `configure`, with home and away columns and a field-factor row
// between points and bonus points. `awayFieldFactorLabel` is left out on purpose of the updates
// below: its text is set once by the builder.
void MatchDetailDoubleTeamPartialResultsCell::configure(const MatchDetailDoubleTeamPartialResultsCellViewModel& model) {
    partialResultsCellsSet(footerTitleLabel, model.footerTitle);
    partialResultsCellsHide(headerCotainer, model.isPointsContainerHidden);
    partialResultsCellsHide(pointsContainer, model.isPointsContainerHidden);
    // Hidden flag and height are two separate values of the model, and neither is derived from the
    // other here. A model that hides the row must therefore also give the height it is to keep.
    partialResultsCellsHide(fieldFactorContainer, model.isFieldFactorContainerHidden);
    if (auto height = fieldFactorHeightContraint.lock()) height->setConstant(model.fieldFactorContainerHeight);
    partialResultsCellsHide(liveLabelContainer, model.isLiveLabelContainerHidden);
    partialResultsCellsSet(homePointsLabel, model.homePoints);
    partialResultsCellsSet(homeFieldFactorLabel, model.homeFieldFactor);
    partialResultsCellsSet(homePointsWithBonusLabel, model.homeBonusPoints);
    partialResultsCellsSet(awayPointsLabel, model.awayPoints);
    partialResultsCellsSet(awayPointsWithBonusLabel, model.awayBonusPoints);
    partialResultsCellsSet(homeLineupDateLabel, partialResultsCellsLines(model.homeLineupDescription, model.homeLineupDate));
    partialResultsCellsSet(awayLineupDateLabel, partialResultsCellsLines(model.awayLineupDescription, model.awayLineupDate));
    // The two columns share one container, so all four parts must be empty to hide it. If just the
    // home side has a text, the away column stays in place with a blank one.
    partialResultsCellsHide(lineupDateLabelsContainer, model.homeLineupDescription.empty() && model.homeLineupDate.empty() &&
                                                           model.awayLineupDescription.empty() && model.awayLineupDate.empty());
}

// Follows the single-team builder; what differs is the field-factor row, whose height has to stay
// adjustable after the cell is built.
void MatchDetailDoubleTeamPartialResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailDoubleTeamPartialResultsCell>(ui::fromNib, ui::Rect{0, 0, 320, 260});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto titleRow = partialResultsCellsTitleRow(name, cell->footerTitleLabel, cell->liveLabelContainer);
        auto header = partialResultsCellsCaptions(name, "header", "Casa", "Trasferta");
        auto homePoints = partialResultsCellsFigure<HeadLineMedium>(name, "homePoints");
        auto awayPoints = partialResultsCellsFigure<HeadLineMedium>(name, "awayPoints");
        auto homeFactor = partialResultsCellsFigure<HeadLineMedium>(name, "homeFieldFactor");
        auto awayFactor = partialResultsCellsFigure<HeadLineMedium>(name, "awayFieldFactor");
        // Fixed here for the cell's life, so the away column does not look empty beside the home
        // factor.
        awayFactor->setText("-");
        auto factorColumns = layout::evenRow(16, {homeFactor, awayFactor});
        auto factor = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        factor->accessibilityIdentifier = name + ".fieldFactor";
        // The columns are placed by the constraints below, so their frame must not be turned into
        // constraints that would compete with them.
        factorColumns->translatesAutoresizingMaskIntoConstraints = false;
        factor->addSubview(factorColumns);
        // Kept in a local because the cell needs this very constraint later: `configure` changes
        // its constant from 62 to the model's height.
        auto height = layout::heightOf(*factor, 62);
        // The columns are tied to the sides and the vertical centre, not to top and bottom. The
        // row's height can thus drop below the figures' minimum of 40 without a conflict; at 62 a
        // figure 40 high has 11 points above and below.
        layout::activate({
            height,
            layout::edgesTo(*factorColumns, *factor, {}, layout::edges::sides | layout::edges::centerY),
        });
        auto homeBonus = partialResultsCellsFigure<HeadLineMedium>(name, "homePointsWithBonus");
        auto awayBonus = partialResultsCellsFigure<HeadLineMedium>(name, "awayPointsWithBonus");
        // The factor row lies inside the points container, so hiding the container hides it too,
        // whatever its own flag says.
        auto points =
            partialResultsBox(name + ".pointsContainer", layout::column(2, {layout::evenRow(16, {homePoints, awayPoints}), factor,
                                                                            layout::evenRow(16, {homeBonus, awayBonus})}));
        auto homeDate = partialResultsCellsDate(name, "homeLineupDate");
        auto awayDate = partialResultsCellsDate(name, "awayLineupDate");
        auto dates = partialResultsBox(name + ".lineupDates", layout::evenRow(16, {homeDate, awayDate}));
        partialResultsCellsColumn(*content, {titleRow, header, points, dates});
        cell->headerCotainer = header;
        cell->pointsContainer = points;
        cell->homePointsLabel = homePoints;
        cell->awayPointsLabel = awayPoints;
        cell->fieldFactorContainer = factor;
        // A weak outlet to a constraint: it works as long as the active constraint is held
        // elsewhere, and `configure` skips the height if it is gone.
        cell->fieldFactorHeightContraint = height;
        cell->homeFieldFactorLabel = homeFactor;
        cell->awayFieldFactorLabel = awayFactor;
        cell->homePointsWithBonusLabel = homeBonus;
        cell->awayPointsWithBonusLabel = awayBonus;
        cell->lineupDateLabelsContainer = dates;
        cell->homeLineupDateLabel = homeDate;
        cell->awayLineupDateLabel = awayDate;
        return cell;
    });
}

} // namespace drovo
