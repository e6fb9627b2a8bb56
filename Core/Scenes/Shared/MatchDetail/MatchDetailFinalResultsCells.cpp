#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"

#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/View/Components/HeadLineMedium.hpp"
#include "Core/View/Components/HeadLineSmall.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> finalResultsMake(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

void finalResultsSet(const std::weak_ptr<ui::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->setText(text);
}
void finalResultsHide(const std::weak_ptr<ui::View>& view, bool hidden) {
    if (auto v = view.lock()) v->setHidden(hidden);
}

std::shared_ptr<ui::View> finalResultsLiveBadge(ui::View& parent, const std::string& p) {
    auto live = finalResultsMake<ui::View>(parent, p + ".liveLabelContainer", {256, 8, 56, 20});
    live->autoresizingMask = ui::flexibleLeftMargin;
    auto text = std::make_shared<LabelSmall>(ui::Rect{0, 2, 56, 16});
    text->setText("LIVE");
    live->addSubview(text);
    return live;
}

std::shared_ptr<ui::StackView> finalResultsRows(ui::View& parent, const std::string& p) {
    auto stack = std::make_shared<ui::StackView>();
    stack->axis = ui::StackView::Axis::vertical;
    stack->setFrame({0, 0, parent.bounds().width(), 0});
    stack->autoresizingMask = ui::flexibleWidth;
    stack->accessibilityIdentifier = p + ".otherPointsStackView";
    parent.addSubview(stack);
    return stack;
}

// Rows of the previous model go; the new ones follow in order.
void finalResultsFill(const std::weak_ptr<ui::StackView>& stack,
                      const std::vector<MatchDetailFinalResultsOtherPointsViewModel>& rows) {
    auto s = stack.lock();
    if (!s) return;
    auto old = s->arrangedSubviews();
    for (const auto& view : old) view->removeFromSuperview();
    for (const auto& row : rows) {
        auto view = std::make_shared<MatchDetailFinalResultsOtherPointsView>(ui::Rect{});
        view->configure(row);
        s->addArrangedSubview(view);
    }
}

void finalResultsClear(const std::weak_ptr<ui::StackView>& stack) { finalResultsFill(stack, {}); }

} // namespace

MatchDetailFinalResultsOtherPointsView::MatchDetailFinalResultsOtherPointsView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    auto left = finalResultsMake<ui::View>(*this, p + ".leftPointView", {0, 0, 80, 24});
    auto leftLabel = finalResultsMake<ui::Label>(*left, p + ".leftPointLabel", {0, 0, 80, 24});
    auto title = finalResultsMake<ui::Label>(*this, p + ".titleLabel", {80, 0, 160, 24});
    title->autoresizingMask = ui::flexibleWidth;
    auto right = finalResultsMake<ui::View>(*this, p + ".rightPointView", {240, 0, 80, 24});
    right->autoresizingMask = ui::flexibleLeftMargin;
    auto rightLabel = finalResultsMake<ui::Label>(*right, p + ".rightPointLabel", {0, 0, 80, 24});
    leftPointView = left;
    leftPointLabel = leftLabel;
    titleLabel = title;
    rightPointView = right;
    rightPointLabel = rightLabel;
}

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
        label->textAlignment = model.leftPointHidden ? ui::TextAlignment::left : ui::TextAlignment::center;
    }
}

MatchDetailSingleTeamFinalResultsCell::MatchDetailSingleTeamFinalResultsCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 320, 200}) {
    auto& content = *contentView();
    const std::string p = typeName;
    liveLabelContainer = finalResultsLiveBadge(content, p);
    auto points = finalResultsMake<HeadLineMedium>(content, p + ".pointsLabel", {16, 32, 288, 32});
    auto formations = finalResultsMake<ui::View>(content, p + ".formationsContainer", {16, 66, 288, 24});
    auto formation = finalResultsMake<HeadLineMedium>(*formations, p + ".formationLabel", {0, 0, 288, 24});
    auto dates = finalResultsMake<ui::View>(content, p + ".lineupDateContainer", {16, 92, 288, 36});
    auto date = finalResultsMake<LabelSmall>(*dates, p + ".lineupDateLabel", {0, 0, 288, 36});
    auto top = finalResultsMake<ui::View>(content, p + ".topLabelContainer", {16, 130, 288, 20});
    auto others = finalResultsMake<ui::View>(content, p + ".otherPointsContainer", {0, 152, 320, 48});
    pointsLabel = points;
    formationsContainer = formations;
    formationLabel = formation;
    lineupDateContainer = dates;
    lineupDateLabel = date;
    topLabelContainer = top;
    otherPointsContainer = others;
    otherPointsStackView = finalResultsRows(*others, p);
    // The boxes across the cell follow its width.
    for (ui::View* v : std::initializer_list<ui::View*>{points.get(), formations.get(), formation.get(), dates.get(), date.get(),
                                                        top.get(), others.get()})
        v->autoresizingMask = ui::flexibleWidth;
}

void MatchDetailSingleTeamFinalResultsCell::configure(const MatchDetailSingleTeamFinalResultsCellViewModel& model) {
    finalResultsHide(topLabelContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(otherPointsContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(formationsContainer, model.isFormationsContainerHidden);
    finalResultsSet(formationLabel, model.formation.value_or(""));
    finalResultsSet(pointsLabel, model.points);
    finalResultsHide(lineupDateContainer, model.isLineupDateContainerHidden);
    finalResultsSet(lineupDateLabel, model.lineupDescription + "\n" + model.lineupDate);
    finalResultsHide(liveLabelContainer, model.isliveLabelHidden);
    finalResultsFill(otherPointsStackView, model.otherPointsViewModels);
}

void MatchDetailSingleTeamFinalResultsCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    finalResultsClear(otherPointsStackView);
}

void MatchDetailSingleTeamFinalResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        return std::make_shared<MatchDetailSingleTeamFinalResultsCell>();
    });
}

MatchDetailDoubleTeamFinalResultsCell::MatchDetailDoubleTeamFinalResultsCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 320, 220}) {
    auto& content = *contentView();
    const std::string p = typeName;
    liveLabelContainer = finalResultsLiveBadge(content, p);
    auto homeBox = finalResultsMake<ui::View>(content, p + ".homePointsContainer", {16, 32, 135, 36});
    auto homePoints = finalResultsMake<HeadLineMedium>(*homeBox, p + ".homePointsLabel", {0, 0, 135, 36});
    auto awayBox = finalResultsMake<ui::View>(content, p + ".awayPointsContainer", {169, 32, 135, 36});
    auto awayPoints = finalResultsMake<HeadLineMedium>(*awayBox, p + ".awayPointsLabel", {0, 0, 135, 36});
    auto formations = finalResultsMake<ui::View>(content, p + ".formationsContainer", {16, 70, 288, 24});
    auto homeFormation = finalResultsMake<HeadLineSmall>(*formations, p + ".homeFormationLabel", {0, 0, 135, 24});
    auto awayFormation = finalResultsMake<HeadLineSmall>(*formations, p + ".awayFormationLabel", {153, 0, 135, 24});
    auto dates = finalResultsMake<ui::View>(content, p + ".lineupsDateContainer", {16, 96, 288, 36});
    auto homeDate = finalResultsMake<LabelSmall>(*dates, p + ".homeLineupDateLabel", {0, 0, 135, 36});
    auto awayDate = finalResultsMake<LabelSmall>(*dates, p + ".awayLineupDateLabel", {153, 0, 135, 36});
    auto top = finalResultsMake<ui::View>(content, p + ".topLabelContainer", {16, 134, 288, 20});
    auto others = finalResultsMake<ui::View>(content, p + ".otherPointsContainer", {0, 156, 320, 64});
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
    topLabelContainer = top;
    otherPointsContainer = others;
    otherPointsStackView = finalResultsRows(*others, p);
    // The boxes across the cell follow its width, each team's half of it.
    for (ui::View* v : std::initializer_list<ui::View*>{formations.get(), dates.get(), top.get(), others.get(), homePoints.get(),
                                                        awayPoints.get()})
        v->autoresizingMask = ui::flexibleWidth;
    for (ui::View* v : std::initializer_list<ui::View*>{homeBox.get(), homeFormation.get(), homeDate.get()})
        v->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
    for (ui::View* v : std::initializer_list<ui::View*>{awayBox.get(), awayFormation.get(), awayDate.get()})
        v->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
}

void MatchDetailDoubleTeamFinalResultsCell::configure(const MatchDetailDoubleTeamFinalResultsCellViewModel& model) {
    finalResultsHide(topLabelContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(otherPointsContainer, model.isOtherPointsContainerHidden);
    finalResultsHide(formationsContainer, model.isFormationsContainerHidden);
    finalResultsSet(homeFormationLabel, model.homeFormation.value_or(""));
    finalResultsSet(awayFormationLabel, model.awayFormation.value_or(""));
    finalResultsSet(homePointsLabel, model.homePoints);
    finalResultsSet(awayPointsLabel, model.awayPoints);
    if (auto box = homePointsContainer.lock()) box->setBackgroundColor(model.homePointsBackgroundColor);
    if (auto box = awayPointsContainer.lock()) box->setBackgroundColor(model.awayPointsBackgroundColor);
    finalResultsHide(lineupsDateContainer, model.isLineupsDateContainerHidden);
    finalResultsSet(homeLineupDateLabel, model.homeLineupDescription + "\n" + model.homeLineupDate);
    finalResultsSet(awayLineupDateLabel, model.awayLineupDescription + "\n" + model.awayLineupDate);
    finalResultsHide(liveLabelContainer, model.isLiveLabelHidden);
    finalResultsFill(otherPointsStackView, model.otherPointsViewModels);
}

void MatchDetailDoubleTeamFinalResultsCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    finalResultsClear(otherPointsStackView);
}

void MatchDetailDoubleTeamFinalResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        return std::make_shared<MatchDetailDoubleTeamFinalResultsCell>();
    });
}

} // namespace drovo
