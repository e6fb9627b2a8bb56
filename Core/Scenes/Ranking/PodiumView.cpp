/*
 * Builds the three-step podium and fills it from the head of a team list. PodiumView lays out
 * three PodiumStepView columns and passes each its team; a step creates its subviews once in its
 * constructor, and configure later changes just texts and logo. The outlets are weak pointers, so
 * the subview tree has to keep the views alive, and an outlet that has expired is skipped.
 */
#include "Core/Scenes/Ranking/PodiumView.hpp"

#include <cstdio>

#include "Core/Scenes/Ranking/HonoursList/HonoursListRecords.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

// Adds the label to the parent before returning it, because the callers keep the result only in a
// weak pointer. The flexible width lets the centred text follow the step when it is resized.
std::shared_ptr<ui::Label> podiumLabel(ui::View& parent, ui::Rect frame, ui::Identifier::Set identifier, double size) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, size);
    label->textAlignment = ui::TextAlignment::center;
    label->autoresizingMask = ui::flexibleWidth;
    parent.addSubview(label);
    return label;
}

} // namespace

// Six significant digits mean 72.5 stays "72.5", while 1234567 becomes "1.23457e+06".
std::string podiumNumberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

PodiumStepView::PodiumStepView(ui::Rect frame, bool laurel, ui::Identifier::Set identifier)
    : ui::View(frame), showLaurel(laurel) {
    accessibilityIdentifier = identifier;
    // The default frame has no width; 120 stands in for it, so that the offsets below stay
    // positive (the logo starts at 120 / 2 - 22 = 38).
    const double w = frame.size.width > 0 ? frame.size.width : 120;
    // The laurel crowns the logo, above it; the captions take the step's width.
    auto laurelView = std::make_shared<ui::ImageView>(ui::Image::named("laurel"));
    // Half the step's width less half the item's own: with w = 125 the laurel starts at 51.5 and
    // the 44-wide logo at 40.5, both centred on 62.5.
    laurelView->setFrame({w / 2 - 11, 0, 22, 22});
    laurelView->accessibilityIdentifier = identifier.text + ".laurel";
    addSubview(laurelView);
    auto container = std::make_shared<RoundedView>(ui::Rect{w / 2 - 22, 24, 44, 44});
    container->accessibilityIdentifier = identifier.text + ".logoContainer";
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 44, 44});
    logo->accessibilityIdentifier = identifier.text + ".logo";
    container->addSubview(logo);
    addSubview(container);
    // Margins that flex on both sides keep the laurel and the logo centred at a fixed size when
    // the step changes width.
    for (const auto& centred : {std::static_pointer_cast<ui::View>(laurelView), std::static_pointer_cast<ui::View>(container)})
        centred->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    laurelImageView = laurelView;
    teamLogoContainer = container;
    teamLogoImageView = logo;
    positionLabel = podiumLabel(*this, {0, 70, w, 20}, identifier.text + ".position", 16);
    teamNameLabel = podiumLabel(*this, {0, 90, w, 18}, identifier.text + ".teamName", 12);
    managerNameLabel = podiumLabel(*this, {0, 108, w, 14}, identifier.text + ".managerName", 10);
    totalPointsLabel = podiumLabel(*this, {0, 122, w, 18}, identifier.text + ".totalPoints", 13);
    averagePointsLabel = podiumLabel(*this, {0, 140, w, 14}, identifier.text + ".averagePoints", 10);
    // As when it wakes from its layout.
    layer().borderColor = ui::Color(224 / 255.0, 224 / 255.0, 224 / 255.0);
    layer().borderWidth = 1;
    applyShadow(*container, ui::Color::black(), 3, 0.2, {0, 0});
    // The laurel view exists on a step without one too, merely hidden. The flag is read here and
    // not in configure.
    laurelView->setHidden(!showLaurel);
}

void PodiumStepView::configure(const HonoursListCompetitionTeam& team) {
    if (auto l = teamNameLabel.lock()) l->setText(team.name);
    if (auto l = managerNameLabel.lock()) l->setText(team.managerName);
    if (auto l = positionLabel.lock()) l->setText(std::to_string(team.position));
    if (auto l = totalPointsLabel.lock()) l->setText(podiumNumberText(team.points));
    if (auto l = averagePointsLabel.lock()) l->setText(podiumNumberText(team.averagePoints));
    if (auto logo = teamLogoImageView.lock()) {
        // No old logo stays while the new one loads.
        logo->prepareForReuse();
        // The fetch comes after the reset, so the reset cannot discard what this fetch brings.
        logo->fetchImage(honoursListLogoURL(&team), pictoran::ImageDownloader::shared());
    }
}

// Half the height as corner radius turns the square logo into a circle: 44 gives 22. It is set
// after the base layout, so that it follows the logo's current frame.
void PodiumStepView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (auto logo = teamLogoImageView.lock()) logo->layer().cornerRadius = logo->frame().size.height / 2;
}

// At the default width of 375 each column is 125 wide, and from left to right they hold second,
// first and third. The tops at 20, 0 and 26 make the steps' heights differ to the eye; second and
// third both end at 180, first at 160.
PodiumView::PodiumView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = typeName;
    const double w = frame.size.width / 3;
    auto second = std::make_shared<PodiumStepView>(ui::Rect{0, 20, w, 160}, false, "PodiumView.second");
    auto first = std::make_shared<PodiumStepView>(ui::Rect{w, 0, w, 160}, true, "PodiumView.first");
    auto third = std::make_shared<PodiumStepView>(ui::Rect{2 * w, 26, w, 154}, false, "PodiumView.third");
    // Three equal columns over whatever width the table gives its header.
    second->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
    first->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
    third->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleWidth;
    for (const auto& step : {second, first, third}) addSubview(step);
    firstStepView = first;
    secondStepView = second;
    thirdStepView = third;
}

// Teams are taken by their index in the list, not by their position field, so the caller must pass
// them in podium order. With fewer than three the steps keep whatever they showed before.
void PodiumView::configure(const std::vector<HonoursListCompetitionTeam>& teams) {
    if (teams.size() < 3) return;
    // Points at the members instead of copying the weak pointers; the array does not outlive this
    // call.
    const std::pair<const std::weak_ptr<PodiumStepView>*, std::size_t> steps[] = {
        {&firstStepView, 0}, {&secondStepView, 1}, {&thirdStepView, 2}};
    for (const auto& [weak, index] : steps)
        if (auto step = weak->lock()) step->configure(teams[index]);
}

} // namespace drovo
