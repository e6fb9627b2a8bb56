/*
 * Prepares what a line-up player shows: the match text, a status icon, short numbers and a details
 * strip. The strip builds its subviews once, and configure then fills in the grades and shows
 * either the unavailable reason, the playing percentage or neither. The bar's length passes from
 * configure to layoutSubviews through percentageBarTrailingConstraint, so a change to it needs a
 * layout pass. Bench origin is decided in one function, which the icon and the strip both use.
 */
#include "Core/Scenes/SetLineup/Model/FormationPlayerPresentation.hpp"

#include <algorithm>
#include <cstdio>

#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

ui::Color formationPlayerPresentationRGB(double r, double g, double b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

} // namespace

// Team A comes first in both cases; only the weight changes. The player's own team is in the black
// face, and the separator goes with the opponent in semi-bold.
ui::AttributedString setLineupMatchText(const FormationPlayer& player) {
    const auto grey = formationPlayerPresentationRGB(143, 155, 179);
    auto part = [&](const std::string& text, LatoFace face) {
        ui::TextAttributes attributes;
        attributes.font = latoFont(face, 12);
        attributes.foregroundColor = grey;
        return ui::AttributedString(text, attributes);
    };
    ui::AttributedString text;
    if (player.isOfTeamA) {
        text.append(part(player.teamA, LatoFace::black));
        text.append(part(" - " + player.teamB, LatoFace::semiBold));
    } else {
        text.append(part(player.teamA + " - ", LatoFace::semiBold));
        text.append(part(player.teamB, LatoFace::black));
    }
    return text;
}

// Index 12 counts as bench and 11 does not. Index 0 counts only for a playing player with a
// percentage above zero, so 0 with 30% is true and 0 with 0% is false.
bool setLineupComesFromBench(const FormationPlayer& player) {
    return player.teamIndex > 11 ||
           (player.teamIndex == 0 && player.status == FormationPlayerStatus::isPlaying && player.playingPercentual > 0);
}

std::shared_ptr<ui::Image> setLineupStatusIcon(const FormationPlayer& player) {
    const char* name = nullptr;
    switch (player.status) {
    case FormationPlayerStatus::injured: name = "injured-icon"; break;
    case FormationPlayerStatus::banned: name = "Espulso"; break;
    case FormationPlayerStatus::notCalled: name = "not-called-icon"; break;
    default: break;
    }
    // An injured, banned or not called player gets that icon even when also on the bench. If the
    // named image cannot be loaded, the bench test below still applies, and the result may be
    // null.
    if (name)
        if (auto image = ui::Image::named(name)) return image;
    if (setLineupComesFromBench(player))
        if (auto bench = ui::Image::named("sf_is")) return tinted(*bench, formationPlayerPresentationRGB(31, 54, 81));
    return nullptr;
}

std::string setLineupShortNumber(double value) {
    char buffer[32];
    // The %g format drops trailing zeros and keeps six significant digits: 6.0 gives "6", 6.5
    // gives "6.5".
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

SetLineupPlayerDetailsView::SetLineupPlayerDetailsView(ui::Rect frame) : ui::View(frame) {
    // Accessibility identifiers are the type name, a dot and the outlet name, so renaming an
    // outlet string changes what is looked up from outside.
    const std::string prefix = std::string(typeName) + ".";
    layer().cornerRadius = 8;
    auto label = [&](const std::string& outlet, ui::Rect f) {
        auto l = std::make_shared<ui::Label>(f);
        l->accessibilityIdentifier = prefix + outlet;
        l->font = latoFont(LatoFace::bold, 11);
        return l;
    };
    auto grade = label("averageGradeLabel", {0, 0, 32, 16});
    auto fantasy = label("averageFantasyGradeLabel", {36, 0, 32, 16});
    auto out = std::make_shared<ui::View>(ui::Rect{72, 0, 120, 16});
    out->accessibilityIdentifier = prefix + "unavailableContainer";
    auto outIcon = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 16, 16});
    outIcon->accessibilityIdentifier = prefix + "unavailableIcon";
    auto reason = label("unavailableReasonLabel", {20, 0, 100, 16});
    out->addSubview(outIcon);
    out->addSubview(reason);
    // Starts at the same x as unavailableContainer because configure shows at most one of the two.
    // The width of 97 is repeated in configure and layoutSubviews, and 72 + 97 + 4 gives the bench
    // icon's x of 173; change them together.
    auto track = std::make_shared<ui::View>(ui::Rect{72, 0, 97, 16});
    track->accessibilityIdentifier = prefix + "percentageContainer";
    track->setBackgroundColor(formationPlayerPresentationRGB(237, 241, 247));
    auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, 97, 16});
    bar->accessibilityIdentifier = prefix + "percentageBar";
    auto percentage = label("percentageLabel", {4, 0, 60, 16});
    track->addSubview(bar);
    track->addSubview(percentage);
    auto bench = std::make_shared<ui::ImageView>(ui::Rect{173, 0, 16, 16});
    bench->accessibilityIdentifier = prefix + "fromBenchIcon";
    // Any index above 11 passes setLineupComesFromBench, so a made-up substitute is enough to
    // fetch the icon. The image is set just once; later calls only show or hide it.
    bench->image = setLineupStatusIcon([] {
        FormationPlayer substitute;
        substitute.teamIndex = 12;
        return substitute;
    }());
    for (ui::ViewPtr v : {ui::ViewPtr(grade), ui::ViewPtr(fantasy), ui::ViewPtr(out), ui::ViewPtr(track), ui::ViewPtr(bench)})
        addSubview(v);
    // The members are weak references, which is why each use locks them first. Once the local
    // pointers go, the subviews live only as long as the view tree holds them.
    averageGradeLabel = grade;
    averageFantasyGradeLabel = fantasy;
    unavailableContainer = out;
    unavailableIcon = outIcon;
    unavailableReasonLabel = reason;
    percentageContainer = track;
    percentageBar = bar;
    percentageLabel = percentage;
    fromBenchIcon = bench;
    // Has to come after the members are assigned, since it reaches the subviews through them and
    // would otherwise hide nothing.
    reset();
}

// Leaves the grade labels as they are and hides the rest. A constraint of 0 stands for a full bar.
void SetLineupPlayerDetailsView::reset() {
    for (const auto& weak : {unavailableContainer, percentageContainer})
        if (auto v = weak.lock()) v->setHidden(true);
    if (auto icon = fromBenchIcon.lock()) icon->setHidden(true);
    percentageBarTrailingConstraint = 0;
    setNeedsLayout();
}

void SetLineupPlayerDetailsView::configure(const FormationPlayer& player) {
    if (auto l = averageGradeLabel.lock()) l->setText(setLineupShortNumber(player.averageVote));
    if (auto l = averageFantasyGradeLabel.lock()) l->setText(setLineupShortNumber(player.averageFantavote));
    auto out = unavailableContainer.lock();
    auto track = percentageContainer.lock();
    auto bench = fromBenchIcon.lock();
    auto reason = unavailableReasonLabel.lock();
    const char* text = nullptr;
    switch (player.status) {
    case FormationPlayerStatus::injured: text = "Infortunato"; break;
    case FormationPlayerStatus::banned: text = "Squalificato"; break;
    case FormationPlayerStatus::notCalled: text = "Non convocato"; break;
    default: break;
    }
    // This branch and the playing one both set all three hidden flags, so the strip can be
    // configured again for another player without a reset in between.
    if (text) {
        if (bench) bench->setHidden(true);
        if (out) out->setHidden(false);
        if (track) track->setHidden(true);
        if (auto icon = unavailableIcon.lock()) icon->image = setLineupStatusIcon(player);
        if (reason) {
            reason->setText(std::string(text));
            reason->textColor = player.status == FormationPlayerStatus::notCalled ? formationPlayerPresentationRGB(125, 145, 179)
                                                                                  : formationPlayerPresentationRGB(255, 59, 59);
        }
        return;
    }
    // Any remaining status shows the grades alone, as they were written above and reset does not
    // clear them.
    if (player.status != FormationPlayerStatus::isPlaying) {
        reset();
        return;
    }
    if (out) out->setHidden(true);
    if (track) track->setHidden(false);
    const bool fromBench = setLineupComesFromBench(player);
    if (bench) bench->setHidden(!fromBench);
    // Bench origin outranks the percentage: a substitute at 90% keeps the grey-blue bar. For the
    // others 65 is green and 64 is orange.
    const ui::Color barColor = fromBench                       ? formationPlayerPresentationRGB(163, 179, 204)
                               : player.playingPercentual > 64 ? formationPlayerPresentationRGB(72, 217, 43)
                                                               : formationPlayerPresentationRGB(235, 155, 45);
    if (auto l = percentageLabel.lock()) {
        l->setText(std::to_string(player.playingPercentual) + "%");
        // White cannot be read on the light green and orange bars (nor on the
        // pale track a short bar leaves): those take the dark ink.
        l->textColor = fromBench ? formationPlayerPresentationRGB(29, 66, 124) : readableInk(barColor);
    }
    if (auto bar = percentageBar.lock()) bar->setBackgroundColor(barColor);
    // The part of a full 97-point track left empty: 80% gives 0.2 * 97 = 19.4. Without the cast
    // the integer division would turn 80 / 100 into 0.
    percentageBarTrailingConstraint = (1 - static_cast<double>(player.playingPercentual) / 100) * 97;
    setNeedsLayout();
}

void SetLineupPlayerDetailsView::layoutSubviews() {
    ui::View::layoutSubviews();
    auto track = percentageContainer.lock();
    auto bar = percentageBar.lock();
    if (!track || !bar) return;
    // A strip narrower than its drawing (a narrow roster panel) shortens the
    // track, so the bench icon after it stays inside; the bar keeps its share.
    constexpr double trackWidth = 97, trackStart = 72, iconGap = 4, iconSide = 16;
    // A strip 189 wide leaves exactly 97; one 161 wide leaves 69, and at 92 or less the track
    // shrinks to nothing.
    const double room = std::max(0.0, std::min(trackWidth, bounds().width() - trackStart - iconGap - iconSide));
    const auto f = track->frame();
    if (f.width() != room) track->setFrame({f.minX(), f.minY(), room, f.height()});
    if (auto icon = fromBenchIcon.lock()) {
        const auto i = icon->frame();
        // At width 161 the icon moves to 72 + 69 + 4 = 145 and ends at the strip's edge.
        icon->setFrame({trackStart + room + iconGap, i.minY(), i.width(), i.height()});
    }
    // Turns the constraint back into a share of the full track, so 19.4 gives 0.8 and a 69-point
    // track gets a bar of 55.2. The clamp keeps the bar inside the track for percentages below 0
    // or above 100.
    const double share = std::clamp(1 - percentageBarTrailingConstraint / trackWidth, 0.0, 1.0);
    bar->setFrame({0, 0, room * share, track->bounds().height()});
}

} // namespace drovo
