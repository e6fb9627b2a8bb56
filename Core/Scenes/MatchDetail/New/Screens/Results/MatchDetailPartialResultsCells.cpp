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

void MatchDetailSingleTeamPartialResultsCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailSingleTeamPartialResultsCell>(ui::fromNib, ui::Rect{0, 0, 390, 200});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto title = partialResultsCellsAdd<TitleMedium>(name, "footerTitle", content, {16, 12, 260, 24});
        auto live = partialResultsCellsAdd<ui::View>(name, "liveLabel", content, {310, 12, 64, 24});
        auto liveText = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{0, 4, 64, 16});
        liveText->setText("LIVE");
        live->addSubview(liveText);
        auto top = partialResultsCellsAdd<ui::View>(name, "topLabels", content, {16, 44, 358, 20});
        for (const auto& [text, x] : std::vector<std::pair<std::string, double>>{{"Punti", 0}, {"Punti con bonus", 180}}) {
            auto label = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{x, 0, 178, 20});
            label->setText(text);
            top->addSubview(label);
        }
        auto points = partialResultsCellsAdd<ui::View>(name, "pointsContainer", content, {16, 66, 358, 40});
        auto pointsLabel = partialResultsCellsAdd<HeadLineMedium>(name, "points", points, {0, 0, 178, 40});
        auto bonus = partialResultsCellsAdd<HeadLineMedium>(name, "pointsWithBonus", points, {180, 0, 178, 40});
        auto dates = partialResultsCellsAdd<ui::View>(name, "lineupDates", content, {16, 116, 358, 40});
        auto date = partialResultsCellsAdd<LabelSmall>(name, "lineupDate", dates, {0, 0, 358, 40});
        cell->footerTitleLabel = title;
        cell->liveLabelContainer = live;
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
        auto cell = std::make_shared<MatchDetailDoubleTeamPartialResultsCell>(ui::fromNib, ui::Rect{0, 0, 390, 260});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto title = partialResultsCellsAdd<TitleMedium>(name, "footerTitle", content, {16, 12, 260, 24});
        auto live = partialResultsCellsAdd<ui::View>(name, "liveLabel", content, {310, 12, 64, 24});
        auto liveText = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{0, 4, 64, 16});
        liveText->setText("LIVE");
        live->addSubview(liveText);
        auto header = partialResultsCellsAdd<ui::View>(name, "header", content, {16, 44, 358, 20});
        for (const auto& [text, x] : std::vector<std::pair<std::string, double>>{{"Casa", 0}, {"Trasferta", 180}}) {
            auto label = std::make_shared<LabelSmall>(ui::fromNib, ui::Rect{x, 0, 178, 20});
            label->setText(text);
            header->addSubview(label);
        }
        auto points = partialResultsCellsAdd<ui::View>(name, "pointsContainer", content, {16, 66, 358, 146});
        auto homePoints = partialResultsCellsAdd<HeadLineMedium>(name, "homePoints", points, {0, 0, 178, 40});
        auto awayPoints = partialResultsCellsAdd<HeadLineMedium>(name, "awayPoints", points, {180, 0, 178, 40});
        auto factor = partialResultsCellsAdd<ui::View>(name, "fieldFactor", points, {0, 42, 358, 62});
        auto height = factor->heightAnchor().constraintEqualToConstant(62);
        factor->addConstraint(height);
        auto homeFactor = partialResultsCellsAdd<HeadLineMedium>(name, "homeFieldFactor", factor, {0, 11, 178, 40});
        auto awayFactor = partialResultsCellsAdd<HeadLineMedium>(name, "awayFieldFactor", factor, {180, 11, 178, 40});
        awayFactor->setText("-");
        auto homeBonus = partialResultsCellsAdd<HeadLineMedium>(name, "homePointsWithBonus", points, {0, 106, 178, 40});
        auto awayBonus = partialResultsCellsAdd<HeadLineMedium>(name, "awayPointsWithBonus", points, {180, 106, 178, 40});
        auto dates = partialResultsCellsAdd<ui::View>(name, "lineupDates", content, {16, 216, 358, 40});
        auto homeDate = partialResultsCellsAdd<LabelSmall>(name, "homeLineupDate", dates, {0, 0, 178, 40});
        auto awayDate = partialResultsCellsAdd<LabelSmall>(name, "awayLineupDate", dates, {180, 0, 178, 40});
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
        return cell;
    });
}

} // namespace drovo
