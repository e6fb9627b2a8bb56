/*
 * Builds the views of the one-team and two-team total cells and of their other-points rows in
 * code, then fills them from view models. Each constructor creates labels and boxes through the
 * shared finalResults helpers, and the cells stack them in one column on their content view. The
 * views are kept as weak outlets, through which configure later reaches them. Both cells rebuild
 * their rows with finalResultsFill in configure and empty them in prepareForReuse, while
 * registerLayout files a factory for each cell under its typeName.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"

#include <tuple>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/View/Components/Labels/HeadLineMedium.hpp"
#include "Core/View/Components/Labels/HeadLineSmall.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// A box named `identifier` holding `content` edge to edge.
std::shared_ptr<ui::View> finalResultsBox(ui::Identifier::Set identifier, const ui::ViewPtr& content) {
    // `identifier.where` has to be read here, before the next line moves the identifier away.
    auto view = layout::boxed(content, {}, identifier.where);
    view->accessibilityIdentifier = std::move(identifier);
    return view;
}

// Makes a view of type V with an empty frame and its identifier set; the constraints added by the
// callers give it its place.
template <class V>
std::shared_ptr<V> finalResultsMake(ui::Identifier::Set identifier) {
    auto view = std::make_shared<V>(ui::Rect{});
    view->accessibilityIdentifier = std::move(identifier);
    return view;
}

// A label of the two-line line-up texts.
std::shared_ptr<LabelSmall> finalResultsDate(ui::Identifier::Set identifier) {
    auto label = finalResultsMake<LabelSmall>(std::move(identifier));
    // 0 lifts the line limit. The cells join description and date with a line break, and a long
    // description may wrap as well.
    label->numberOfLines = 0;
    return label;
}

// The outlets are weak, so a label that is gone is skipped without an error; finalResultsHide
// treats views the same way.
void finalResultsSet(const std::weak_ptr<ui::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->setText(text);
}
void finalResultsHide(const std::weak_ptr<ui::View>& view, bool hidden) {
    if (auto v = view.lock()) v->setHidden(hidden);
}

// The live badge's row: "LIVE" at its trailing end.
std::shared_ptr<ui::View> finalResultsLiveBadge(const std::string& p,
                                                std::source_location where = std::source_location::current()) {
    // `where` is a default argument, so it names the line in the cell's constructor that asked for
    // the badge and not this helper.
    auto row = finalResultsMake<ui::View>(p + ".liveLabelContainer");
    auto text = std::make_shared<LabelSmall>(ui::Rect{});
    text->setText("LIVE");
    text->textAlignment = ui::TextAlignment::right;
    // Pinned to all edges, the text spans the row and its fixed height of 20 becomes the row's
    // height. The right alignment above is what moves the word to the end.
    layout::pin(text, *row, {}, layout::edges::all, where);
    layout::fixSize(*text, -1, 20, layout::required, where);
    return row;
}

// The container of the other-points rows, and the rows' stack in it.
std::shared_ptr<ui::View> finalResultsRows(const std::string& p, std::weak_ptr<ui::StackView>& rows) {
    auto stack = layout::column(4, {});
    stack->accessibilityIdentifier = p + ".otherPointsStackView";
    // Hands the stack back through `rows`, which does not own it: once this function returns, the
    // box around it has to keep it alive.
    rows = stack;
    return finalResultsBox(p + ".otherPointsContainer", stack);
}

// The thin rule above the other-points rows.
std::shared_ptr<ui::View> finalResultsRule(const std::string& p, std::source_location where = std::source_location::current()) {
    auto rule = finalResultsMake<ui::View>(p + ".topLabelContainer");
    // Black at 12 percent opacity, on a view one point high.
    rule->setBackgroundColor(ui::Color::grey(0, 0.12));
    layout::fixSize(*rule, -1, 1, layout::required, where);
    return rule;
}

// The cell's rows, top to bottom, pinned to its content.
void finalResultsColumn(ui::View& content, std::vector<ui::ViewPtr> rows,
                        std::source_location where = std::source_location::current()) {
    layout::pin(layout::column(8, rows), content, {8, 16, 16, 16}, layout::edges::all, where);
}

// Rows of the previous model go; the new ones follow in order.
void finalResultsFill(const std::weak_ptr<ui::StackView>& stack,
                      const std::vector<MatchDetailFinalResultsOtherPointsViewModel>& rows) {
    auto s = stack.lock();
    if (!s) return;
    // `auto` makes this a copy of the list, so taking views out of the stack below cannot disturb
    // the loop over it.
    auto old = s->arrangedSubviews();
    for (const auto& view : old) view->removeFromSuperview();
    for (const auto& row : rows) {
        auto view = std::make_shared<MatchDetailFinalResultsOtherPointsView>(ui::Rect{});
        view->configure(row);
        s->addArrangedSubview(view);
    }
}

// Filling with an empty list removes the old rows and adds none.
void finalResultsClear(const std::weak_ptr<ui::StackView>& stack) { finalResultsFill(stack, {}); }

} // namespace

// Lays out value, title and value side by side. The views are made as local shared pointers and
// stored in the weak outlets at the end, so after the constructor they live only as long as the
// view tree holds them.
MatchDetailFinalResultsOtherPointsView::MatchDetailFinalResultsOtherPointsView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    auto leftLabel = finalResultsMake<ui::Label>(p + ".leftPointLabel");
    auto title = finalResultsMake<ui::Label>(p + ".titleLabel");
    title->numberOfLines = 0;
    auto rightLabel = finalResultsMake<ui::Label>(p + ".rightPointLabel");
    rightLabel->textAlignment = ui::TextAlignment::right;
    auto left = finalResultsBox(p + ".leftPointView", leftLabel);
    auto right = finalResultsBox(p + ".rightPointView", rightLabel);
    // Both value boxes get the same fixed width of 64, so the values line up from row to row and
    // the title takes what is left.
    for (auto* column : {left.get(), right.get()}) layout::activate({layout::widthOf(*column, 64)});
    auto row = layout::row(8, {left, title, right});
    layout::pin(row, *this);
    // A minimum and not a fixed height: the title has no line limit, so a long one can make the
    // row taller.
    layout::activate({layout::atLeast(row->heightAnchor(), 24)});
    leftPointView = left;
    leftPointLabel = leftLabel;
    titleLabel = title;
    rightPointView = right;
    rightPointLabel = rightLabel;
}

// Copies one model into the row. Only the left side can be hidden; the right value is shown for
// one team and for two.
void MatchDetailFinalResultsOtherPointsView::configure(const MatchDetailFinalResultsOtherPointsViewModel& model) {
    if (auto label = leftPointLabel.lock()) {
        label->setText(model.leftPointText);
        label->textColor = model.leftPointTextColor;
    }
    finalResultsHide(leftPointView, model.leftPointHidden);
    if (auto label = rightPointLabel.lock()) {
        label->setText(model.rightPointText);
        label->textColor = model.rightPointTextColor;
    }
    if (auto label = titleLabel.lock()) {
        label->setText(model.title);
        // With two teams the title is centred between the values. With the left value hidden there
        // is nothing to its left, so it starts at the leading side as plain left-aligned text.
        label->textAlignment = model.leftPointHidden ? ui::TextAlignment::left : ui::TextAlignment::center;
    }
}

// Builds the one-team cell from top to bottom: badge, total, formation, line-up text, rule and
// point rows. The frame is only a starting size, and no text is set here except the badge's.
MatchDetailSingleTeamFinalResultsCell::MatchDetailSingleTeamFinalResultsCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 320, 200}) {
    const std::string p = typeName;
    auto live = finalResultsLiveBadge(p);
    auto points = finalResultsMake<HeadLineMedium>(p + ".pointsLabel");
    auto formation = finalResultsMake<HeadLineMedium>(p + ".formationLabel");
    auto formations = finalResultsBox(p + ".formationsContainer", formation);
    auto date = finalResultsDate(p + ".lineupDateLabel");
    auto dates = finalResultsBox(p + ".lineupDateContainer", date);
    auto rule = finalResultsRule(p);
    // This call also sets `otherPointsStackView`, which is why that outlet is missing from the
    // assignments below.
    auto others = finalResultsRows(p, otherPointsStackView);
    finalResultsColumn(*contentView(), {live, points, formations, dates, rule, others});
    liveLabelContainer = live;
    pointsLabel = points;
    formationsContainer = formations;
    formationLabel = formation;
    lineupDateContainer = dates;
    lineupDateLabel = date;
    topLabelContainer = rule;
    otherPointsContainer = others;
}

// Writes every outlet on each call, hidden or not, so nothing of the model shown before remains in
// a reused cell.
void MatchDetailSingleTeamFinalResultsCell::configure(const MatchDetailSingleTeamFinalResultsCellViewModel& model) {
    // The rule and the rows share one flag, so the line never stands alone without rows below it.
    finalResultsHide(topLabelContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(otherPointsContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(formationsContainer, model.isFormationsContainerHidden);
    // A missing formation becomes an empty text, which replaces the one from an earlier model.
    finalResultsSet(formationLabel, model.formation.value_or(""));
    finalResultsSet(pointsLabel, model.points);
    finalResultsHide(lineupDateContainer, model.isLineupDateContainerHidden);
    // The line break is added even if a part is empty: "A" and "B" give two lines, an empty
    // description gives a blank line above the date.
    finalResultsSet(lineupDateLabel, model.lineupDescription + "\n" + model.lineupDate);
    finalResultsHide(liveLabelContainer, model.isliveLabelHidden);
    finalResultsFill(otherPointsStackView, model.otherPointsViewModels);
}

// Drops only the point rows, since their number differs by model. The other outlets keep their old
// content until configure overwrites it.
void MatchDetailSingleTeamFinalResultsCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    finalResultsClear(otherPointsStackView);
}

// Registers a factory under typeName that makes a new cell on each call. The owner argument is not
// used, because the constructor sets the outlets itself.
void MatchDetailSingleTeamFinalResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        return std::make_shared<MatchDetailSingleTeamFinalResultsCell>();
    });
}

// Builds the two-team cell in the same order as the one-team cell, but with totals, formations and
// line-up texts as pairs in rows of equal halves, home first.
MatchDetailDoubleTeamFinalResultsCell::MatchDetailDoubleTeamFinalResultsCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 320, 220}) {
    const std::string p = typeName;
    auto live = finalResultsLiveBadge(p);
    auto homePoints = finalResultsMake<HeadLineMedium>(p + ".homePointsLabel");
    auto awayPoints = finalResultsMake<HeadLineMedium>(p + ".awayPointsLabel");
    auto homeBox = finalResultsBox(p + ".homePointsContainer", homePoints);
    auto awayBox = finalResultsBox(p + ".awayPointsContainer", awayPoints);
    // Each total sits in its own box that configure colours, so it is centred there and kept at
    // least 36 high.
    for (auto* total : {homePoints.get(), awayPoints.get()}) {
        total->textAlignment = ui::TextAlignment::center;
        layout::activate({layout::atLeast(total->heightAnchor(), 36)});
    }
    auto homeFormation = finalResultsMake<HeadLineSmall>(p + ".homeFormationLabel");
    auto awayFormation = finalResultsMake<HeadLineSmall>(p + ".awayFormationLabel");
    // One container wraps both formations, so a single flag hides the pair; the line-up texts are
    // wrapped the same way.
    auto formations = finalResultsBox(p + ".formationsContainer", layout::evenRow(16, {homeFormation, awayFormation}));
    auto homeDate = finalResultsDate(p + ".homeLineupDateLabel");
    auto awayDate = finalResultsDate(p + ".awayLineupDateLabel");
    auto dates = finalResultsBox(p + ".lineupsDateContainer", layout::evenRow(16, {homeDate, awayDate}));
    auto rule = finalResultsRule(p);
    auto others = finalResultsRows(p, otherPointsStackView);
    finalResultsColumn(*contentView(), {live, layout::evenRow(16, {homeBox, awayBox}), formations, dates, rule, others});
    homePointsContainer = homeBox;
    homePointsLabel = homePoints;
    awayPointsContainer = awayBox;
    awayPointsLabel = awayPoints;
    formationsContainer = formations;
    homeFormationLabel = homeFormation;
    awayFormationLabel = awayFormation;
    lineupsDateContainer = dates;
    homeLineupDateLabel = homeDate;
    awayLineupDateLabel = awayDate;
    topLabelContainer = rule;
    liveLabelContainer = live;
    otherPointsContainer = others;
}

// Fills both sides from one model, again writing every outlet on each call so that a reused cell
// keeps nothing old.
void MatchDetailDoubleTeamFinalResultsCell::configure(const MatchDetailDoubleTeamFinalResultsCellViewModel& model) {
    finalResultsHide(topLabelContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(otherPointsContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(formationsContainer, model.isFormationsContainerHidden);
    finalResultsSet(homeFormationLabel, model.homeFormation.value_or(""));
    finalResultsSet(awayFormationLabel, model.awayFormation.value_or(""));
    finalResultsSet(homePointsLabel, model.homePoints);
    finalResultsSet(awayPointsLabel, model.awayPoints);
    // Each total in the ink that reads on its box: the winner's green, the
    // loser's red, the draw's blue.
    for (const auto& [box, label, fill] : {std::tuple{homePointsContainer, homePointsLabel, model.homePointsBackgroundColor},
                                           std::tuple{awayPointsContainer, awayPointsLabel, model.awayPointsBackgroundColor}}) {
        // Box and label are locked separately, so either can be gone without stopping the other.
        if (auto view = box.lock()) view->setBackgroundColor(fill);
        // The ink is worked out from the same `fill` as the box. Changing a box's colour elsewhere
        // without this step would leave text chosen for the old colour.
        if (auto total = label.lock()) total->textColor = readableInk(fill, assetColor("onPrimary"));
    }
    finalResultsHide(lineupsDateContainer, model.isLineupsDateContainerHidden);
    // Each side joins its own description and date, so both labels have the same two-part form
    // next to each other.
    finalResultsSet(homeLineupDateLabel, model.homeLineupDescription + "\n" + model.homeLineupDate);
    finalResultsSet(awayLineupDateLabel, model.awayLineupDescription + "\n" + model.awayLineupDate);
    finalResultsHide(liveLabelContainer, model.isLiveLabelHidden);
    finalResultsFill(otherPointsStackView, model.otherPointsViewModels);
}

// As in the one-team cell, only the rows are removed here, and configure renews the rest.
void MatchDetailDoubleTeamFinalResultsCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    finalResultsClear(otherPointsStackView);
}

// Same registration as for the one-team cell, under this class's own typeName, so the two
// factories do not replace each other.
void MatchDetailDoubleTeamFinalResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        return std::make_shared<MatchDetailDoubleTeamFinalResultsCell>();
    });
}

} // namespace drovo
