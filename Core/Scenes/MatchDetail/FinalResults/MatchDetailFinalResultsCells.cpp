/*
 * Builds the view trees of the two final-results cells once, in their constructors, and fills them
 * from view models in configure. Each constructor lays out fixed rows inside a 390 by 100 cell and
 * keeps shared pointers to the views it will write to later. The configure methods copy texts and
 * hidden flags straight from the model, so what is shown or hidden is decided before the model
 * gets here. Both cells turn the list of other points into one multi-line label text through the
 * same helper.
 */
#include "Core/Scenes/MatchDetail/FinalResults/MatchDetailFinalResultsCells.hpp"

#include "Core/Scenes/MatchDetail/FinalResults/MatchDetailFinalResultsCellViewModels.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

// The frame is in the parent's coordinates, so a label inside a container starts at y 0. The
// parent must already exist, hence containers are made before their labels. The view goes into the
// tree and is also returned, so the caller can keep writing to it.
template <class V>
std::shared_ptr<V> finalResultsMake(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

// "title home away" per line.
std::string finalResultsOtherPoints(const std::vector<MatchDetailOtherPointsViewModel>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // The break goes before each row but the first, so the text never ends in one. A row
        // always adds at least the space after its title, so the test holds even when a row's
        // strings are empty. Rows ("A", "1", "2") and single-team ("B", "3") give "A 1 2", a line
        // break, then "B 3"; no rows give an empty text.
        if (!text.empty()) text += "\n";
        text += row.title + " " + row.homeValue;
        if (!row.isSingleTeam) text += " " + row.awayValue;
    }
    return text;
}

} // namespace

// The four rows are 30, 20, 20 and 30 high and start at 0, 30, 50 and 70, filling the cell's 100
// points. Changing one height means moving the rows below it.
MatchDetailSingleTeamFinalResultsCell::MatchDetailSingleTeamFinalResultsCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 390, 100}) {
    auto& content = *contentView();
    const std::string p = typeName;
    pointsLabel = finalResultsMake<ui::Label>(content, p + ".pointsLabel", {0, 0, 390, 30});
    formationsContainer = finalResultsMake<ui::View>(content, p + ".formationsContainer", {0, 30, 390, 20});
    formationLabel = finalResultsMake<ui::Label>(*formationsContainer, p + ".formationLabel", {0, 0, 390, 20});
    lineupDateContainer = finalResultsMake<ui::View>(content, p + ".lineupDateContainer", {0, 50, 390, 20});
    lineupDescriptionLabel = finalResultsMake<ui::Label>(*lineupDateContainer, p + ".lineupDescriptionLabel", {0, 0, 390, 20});
    otherPointsContainer = finalResultsMake<ui::View>(content, p + ".otherPointsContainer", {0, 70, 390, 30});
    otherPointsLabel = finalResultsMake<ui::Label>(*otherPointsContainer, p + ".otherPointsLabel", {0, 0, 390, 30});
}

// Writes every text and flag on each call, hidden containers included, so a cell configured again
// shows nothing of its previous model.
void MatchDetailSingleTeamFinalResultsCell::configure(const MatchDetailSingleTeamFinalResultsCellViewModel& model) {
    pointsLabel->setText(model.points);
    formationLabel->setText(model.formation);
    formationsContainer->setHidden(model.isFormationsContainerHidden);
    lineupDescriptionLabel->setText(model.lineupDescription);
    lineupDateContainer->setHidden(model.isLineupDateContainerHidden);
    otherPointsLabel->setText(finalResultsOtherPoints(model.otherPointsViewModels));
    otherPointsContainer->setHidden(model.isOtherPointsContainerHidden);
}

MatchDetailDoubleTeamFinalResultsCell::MatchDetailDoubleTeamFinalResultsCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 390, 100}) {
    auto& content = *contentView();
    const std::string p = typeName;
    // The home and away halves split the 390 width at 195; the formation labels use the same split
    // inside their container.
    homePointsLabel = finalResultsMake<ui::Label>(content, p + ".homePointsLabel", {0, 0, 195, 30});
    awayPointsLabel = finalResultsMake<ui::Label>(content, p + ".awayPointsLabel", {195, 0, 195, 30});
    formationsContainer = finalResultsMake<ui::View>(content, p + ".formationsContainer", {0, 30, 390, 20});
    homeFormationLabel = finalResultsMake<ui::Label>(*formationsContainer, p + ".homeFormationLabel", {0, 0, 195, 20});
    awayFormationLabel = finalResultsMake<ui::Label>(*formationsContainer, p + ".awayFormationLabel", {195, 0, 195, 20});
    lineupsDateContainer = finalResultsMake<ui::View>(content, p + ".lineupsDateContainer", {0, 50, 390, 20});
    lineupDateLabel = finalResultsMake<ui::Label>(*lineupsDateContainer, p + ".homeLineupDateLabel", {0, 0, 390, 20});
    otherPointsContainer = finalResultsMake<ui::View>(content, p + ".otherPointsContainer", {0, 70, 390, 30});
    otherPointsLabel = finalResultsMake<ui::Label>(*otherPointsContainer, p + ".otherPointsLabel", {0, 0, 390, 30});
}

void MatchDetailDoubleTeamFinalResultsCell::configure(const MatchDetailDoubleTeamFinalResultsCellViewModel& model) {
    homePointsLabel->setText(model.homePoints);
    awayPointsLabel->setText(model.awayPoints);
    // The colours are set on each call too, so a highlight from an earlier model does not stay
    // behind.
    homePointsLabel->setBackgroundColor(model.homePointsBackgroundColor);
    awayPointsLabel->setBackgroundColor(model.awayPointsBackgroundColor);
    homeFormationLabel->setText(model.homeFormation);
    awayFormationLabel->setText(model.awayFormation);
    formationsContainer->setHidden(model.isFormationsContainerHidden);
    lineupDateLabel->setText(model.homeLineupDate);
    lineupsDateContainer->setHidden(model.isLineupsDateContainerHidden);
    otherPointsLabel->setText(finalResultsOtherPoints(model.otherPointsViewModels));
    otherPointsContainer->setHidden(model.isOtherPointsContainerHidden);
}

} // namespace drovo
