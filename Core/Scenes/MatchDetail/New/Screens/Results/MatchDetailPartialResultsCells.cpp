#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailPartialResultsCells.hpp"

#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Core/View/Components/HeadLineMedium.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

void partialResultsCellsSet(const std::weak_ptr<ui::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->setText(text);
}
void partialResultsCellsHide(const std::weak_ptr<ui::View>& view, bool hidden) {
    if (auto v = view.lock()) v->setHidden(hidden);
}
std::string partialResultsCellsLines(const std::string& first, const std::string& second) {
    return first + "\n" + second;
}

// Names the view "<cell>.<outlet>" and adds it to `parent`.
template <class View>
std::shared_ptr<View> partialResultsCellsAdd(const std::string& cell, const std::string& outlet,
                                            const ui::ViewPtr& parent, ui::Rect frame) {
    auto view = std::make_shared<View>(ui::fromNib, frame);
    view->accessibilityIdentifier = cell + "." + outlet;
    parent->addSubview(view);
    return view;
}

} // namespace

MatchDetailSingleTeamPartialResultsCell::MatchDetailSingleTeamPartialResultsCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame) {}

void MatchDetailSingleTeamPartialResultsCell::configure(const MatchDetailSingleTeamPartialResultsCellViewModel& model) {
    partialResultsCellsSet(footerTitleLabel, model.footerTitle);
    partialResultsCellsHide(topLabelContainer, model.isPointsContainerHidden);
    partialResultsCellsHide(pointsContainer, model.isPointsContainerHidden);
    partialResultsCellsSet(pointsLabel, model.points);
    partialResultsCellsSet(pointsWithBonusLabel, model.bonusPoints);
    partialResultsCellsSet(lineupDateLabel, partialResultsCellsLines(model.lineupDescription, model.lineupDate));
    partialResultsCellsHide(liveLabelContainer, model.isLiveLabelContainerHidden);
    partialResultsCellsHide(lineupDateLabelsContainer, model.lineupDescription.empty() && model.lineupDate.empty());
}

namespace {
// A column's mask: its half of the width, at its side.
unsigned partialResultsCellsHalf(bool trailing) {
    return ui::flexibleWidth | (trailing ? ui::flexibleLeftMargin : ui::flexibleRightMargin);
}
} // namespace

void MatchDetailSingleTeamPartialResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSingleTeamPartialResultsCell>(ui::fromNib, ui::Rect{0, 0, 320, 200});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto title = partialResultsCellsAdd<TitleMedium>(name, "footerTitle", content, {16, 12, 200, 24});
        auto live = partialResultsCellsAdd<ui::View>(name, "liveLabel", content, {240, 12, 64, 24});
        auto liveText = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{0, 4, 64, 16});
        liveText->setText("LIVE");
        live->addSubview(liveText);
        auto top = partialResultsCellsAdd<ui::View>(name, "topLabels", content, {16, 44, 288, 20});
        for (const auto& [text, x] : std::vector<std::pair<std::string, double>>{{"Punti", 0}, {"Punti con bonus", 145}}) {
            auto label = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{x, 0, 143, 20});
            label->autoresizingMask = partialResultsCellsHalf(x > 0);
            label->setText(text);
            top->addSubview(label);
        }
        auto points = partialResultsCellsAdd<ui::View>(name, "pointsContainer", content, {16, 66, 288, 40});
        auto pointsLabel = partialResultsCellsAdd<HeadLineMedium>(name, "points", points, {0, 0, 143, 40});
        auto bonus = partialResultsCellsAdd<HeadLineMedium>(name, "pointsWithBonus", points, {145, 0, 143, 40});
        auto dates = partialResultsCellsAdd<ui::View>(name, "lineupDates", content, {16, 116, 288, 40});
        auto date = partialResultsCellsAdd<LabelSmall>(name, "lineupDate", dates, {0, 0, 288, 40});
        cell->footerTitleLabel = title;
        cell->liveLabelContainer = live;
        cell->topLabelContainer = top;
        cell->pointsContainer = points;
        cell->pointsLabel = pointsLabel;
        cell->pointsWithBonusLabel = bonus;
        cell->lineupDateLabelsContainer = dates;
        cell->lineupDateLabel = date;
        // The boxes follow the cell's width, each column its half.
        live->autoresizingMask = ui::flexibleLeftMargin;
        for (ui::View* v : std::initializer_list<ui::View*>{title.get(), top.get(), points.get(), dates.get(), date.get()})
            v->autoresizingMask = ui::flexibleWidth;
        pointsLabel->autoresizingMask = partialResultsCellsHalf(false);
        bonus->autoresizingMask = partialResultsCellsHalf(true);
        return cell;
    });
}

MatchDetailDoubleTeamPartialResultsCell::MatchDetailDoubleTeamPartialResultsCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame) {}

void MatchDetailDoubleTeamPartialResultsCell::configure(const MatchDetailDoubleTeamPartialResultsCellViewModel& model) {
    partialResultsCellsSet(footerTitleLabel, model.footerTitle);
    partialResultsCellsHide(headerCotainer, model.isPointsContainerHidden);
    partialResultsCellsHide(pointsContainer, model.isPointsContainerHidden);
    partialResultsCellsHide(fieldFactorContainer, model.isFieldFactorContainerHidden);
    if (auto height = fieldFactorHeightContraint.lock()) height->setConstant(model.fieldFactorContainerHeight);
    partialResultsCellsHide(liveLabelContainer, model.isLiveLabelContainerHidden);
    partialResultsCellsSet(homePointsLabel, model.homePoints);
    partialResultsCellsSet(homeFieldFactorLabel, model.homeFieldFactor);
    partialResultsCellsSet(homePointsWithBonusLabel, model.homeBonusPoints);
    partialResultsCellsSet(awayPointsLabel, model.awayPoints);
    partialResultsCellsSet(awayPointsWithBonusLabel, model.awayBonusPoints);
    partialResultsCellsSet(homeLineupDateLabel,
                           partialResultsCellsLines(model.homeLineupDescription, model.homeLineupDate));
    partialResultsCellsSet(awayLineupDateLabel,
                           partialResultsCellsLines(model.awayLineupDescription, model.awayLineupDate));
    partialResultsCellsHide(lineupDateLabelsContainer, model.homeLineupDescription.empty() && model.homeLineupDate.empty() &&
                                                           model.awayLineupDescription.empty() &&
                                                           model.awayLineupDate.empty());
}

void MatchDetailDoubleTeamPartialResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailDoubleTeamPartialResultsCell>(ui::fromNib, ui::Rect{0, 0, 320, 260});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto title = partialResultsCellsAdd<TitleMedium>(name, "footerTitle", content, {16, 12, 200, 24});
        auto live = partialResultsCellsAdd<ui::View>(name, "liveLabel", content, {240, 12, 64, 24});
        auto liveText = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{0, 4, 64, 16});
        liveText->setText("LIVE");
        live->addSubview(liveText);
        auto header = partialResultsCellsAdd<ui::View>(name, "header", content, {16, 44, 288, 20});
        for (const auto& [text, x] : std::vector<std::pair<std::string, double>>{{"Casa", 0}, {"Trasferta", 145}}) {
            auto label = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{x, 0, 143, 20});
            label->autoresizingMask = partialResultsCellsHalf(x > 0);
            label->setText(text);
            header->addSubview(label);
        }
        auto points = partialResultsCellsAdd<ui::View>(name, "pointsContainer", content, {16, 66, 288, 146});
        auto homePoints = partialResultsCellsAdd<HeadLineMedium>(name, "homePoints", points, {0, 0, 143, 40});
        auto awayPoints = partialResultsCellsAdd<HeadLineMedium>(name, "awayPoints", points, {145, 0, 143, 40});
        auto factor = partialResultsCellsAdd<ui::View>(name, "fieldFactor", points, {0, 42, 288, 62});
        auto height = factor->heightAnchor().constraintEqualToConstant(62);
        factor->addConstraint(height);
        auto homeFactor = partialResultsCellsAdd<HeadLineMedium>(name, "homeFieldFactor", factor, {0, 11, 143, 40});
        auto awayFactor = partialResultsCellsAdd<HeadLineMedium>(name, "awayFieldFactor", factor, {145, 11, 143, 40});
        awayFactor->setText("-");
        auto homeBonus = partialResultsCellsAdd<HeadLineMedium>(name, "homePointsWithBonus", points, {0, 106, 143, 40});
        auto awayBonus = partialResultsCellsAdd<HeadLineMedium>(name, "awayPointsWithBonus", points, {145, 106, 143, 40});
        auto dates = partialResultsCellsAdd<ui::View>(name, "lineupDates", content, {16, 216, 288, 40});
        auto homeDate = partialResultsCellsAdd<LabelSmall>(name, "homeLineupDate", dates, {0, 0, 143, 40});
        auto awayDate = partialResultsCellsAdd<LabelSmall>(name, "awayLineupDate", dates, {145, 0, 143, 40});
        cell->footerTitleLabel = title;
        cell->liveLabelContainer = live;
        cell->headerCotainer = header;
        cell->pointsContainer = points;
        cell->homePointsLabel = homePoints;
        cell->awayPointsLabel = awayPoints;
        cell->fieldFactorContainer = factor;
        cell->fieldFactorHeightContraint = height;
        cell->homeFieldFactorLabel = homeFactor;
        cell->awayFieldFactorLabel = awayFactor;
        cell->homePointsWithBonusLabel = homeBonus;
        cell->awayPointsWithBonusLabel = awayBonus;
        cell->lineupDateLabelsContainer = dates;
        cell->homeLineupDateLabel = homeDate;
        cell->awayLineupDateLabel = awayDate;
        // The boxes follow the cell's width, each team its half.
        live->autoresizingMask = ui::flexibleLeftMargin;
        for (ui::View* v : std::initializer_list<ui::View*>{title.get(), header.get(), points.get(), factor.get(), dates.get()})
            v->autoresizingMask = ui::flexibleWidth;
        for (ui::View* v : std::initializer_list<ui::View*>{homePoints.get(), homeFactor.get(), homeBonus.get(), homeDate.get()})
            v->autoresizingMask = partialResultsCellsHalf(false);
        for (ui::View* v : std::initializer_list<ui::View*>{awayPoints.get(), awayFactor.get(), awayBonus.get(), awayDate.get()})
            v->autoresizingMask = partialResultsCellsHalf(true);
        return cell;
    });
}

} // namespace drovo
