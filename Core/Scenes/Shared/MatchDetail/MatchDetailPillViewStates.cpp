/*
 * Decides the texts, colours and icons of the grade pills. Grades become strings before a state is
 * built, so the states carry ready text and work out colours from their kind, percentage and bench
 * flag on request. The list's state and the pitch's state have separate rules, and a change to one
 * does not reach the other. The compact view model copies a pitch state into plain fields once, at
 * construction; it takes the border colour from the state only for a player yet to play and
 * chooses its own fills, so a new fill has to be set there too.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldCompactPillViewModel.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"

namespace drovo {

// The markers are compared exactly, which is reliable because whole numbers this small have an
// exact double value. 56 discards the fantasy grade altogether.
std::pair<std::string, std::string> matchDetailGradeTexts(double grade, double fantaGrade) {
    // 55, 56 and 100 are markers the line-up data carries in place of a grade.
    if (grade == 56) return {"-", "-"};
    // 100 is a marker only beside a grade of 55; with an ordinary grade it is formatted as points.
    if (grade == 55) return {"SV", fantaGrade == 100 ? std::string("SV") : pointsText(fantaGrade)};
    return {pointsText(grade), pointsText(fantaGrade)};
}

} // namespace drovo

namespace drovo {

namespace {

// Channels run from 0 to 255 and are scaled to 0 to 1; dividing by 255.0 keeps the fraction, so 76
// becomes about 0.298 and not 0.
ui::Color pillStatesRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0, 1); }

} // namespace

ui::Color MatchDetailPillColors::liveGreen() { return pillStatesRGB(76, 237, 104); }
ui::Color MatchDetailPillColors::lightGreen() { return pillStatesRGB(232, 255, 236); }
ui::Color MatchDetailPillColors::darkGreen() { return pillStatesRGB(18, 106, 33); }
ui::Color MatchDetailPillColors::grey() { return pillStatesRGB(145, 156, 177); }
ui::Color MatchDetailPillColors::orange() { return pillStatesRGB(244, 165, 58); }
ui::Color MatchDetailPillColors::highGreen() { return pillStatesRGB(117, 215, 77); }
ui::Color MatchDetailPillColors::nearWhite() { return pillStatesRGB(252, 252, 255); }
ui::Color MatchDetailPillColors::systemRed() { return ui::Color::hex(0xFF3B30); }
// Takes the light variant whatever the current appearance, so named colours stay as fixed as the
// numeric ones.
ui::Color MatchDetailPillColors::named(const char* name) { return ui::Color(assetColor(name).light()); }

// The compact flag matters only for the grade and no-vote kinds, which are filled when compact and
// clear otherwise. The remaining kinds have the same fill in both forms.
ui::Color MatchDetailVerticalPillViewState::backgroundColor() const {
    using C = MatchDetailPillColors;
    switch (kind) {
    case Kind::played:
    case Kind::playerWithoutVote:
    case Kind::didNotGetVote: return isCompact ? C::named("primaryContainer") : ui::Color::clear();
    case Kind::isPlaying: return isCompact ? C::liveGreen() : ui::Color::clear();
    case Kind::hasNotPlayedYet:
    case Kind::matchPostponed:
    case Kind::didNotPlay:
    case Kind::injured:
    case Kind::sentOff:
    case Kind::empty: return C::named("surface2");
    }
    return ui::Color::clear();
}

ui::Color MatchDetailVerticalPillViewState::borderColor() const {
    using C = MatchDetailPillColors;
    switch (kind) {
    case Kind::isPlaying: return C::liveGreen();
    case Kind::hasNotPlayedYet:
        // The bench test comes first, so a bench player at 80 percent is still grey. For the
        // others 61 and up is green, 42 to 60 orange, and 41 or less grey.
        if (fromBench) return C::grey();
        if (percentage >= 61) return C::highGreen();
        return percentage >= 42 ? C::orange() : C::grey();
    case Kind::injured:
    case Kind::sentOff: return C::systemRed();
    default: return ui::Color::clear();
    }
}

// The strings are asset names, so their spelling must match the assets exactly. Kinds that show
// text or nothing return an empty name.
std::string MatchDetailVerticalPillViewState::eventImageName() const {
    switch (kind) {
    case Kind::matchPostponed: return "matchPosponed";
    case Kind::didNotPlay: return "notPlayedIcon";
    case Kind::injured: return "Infortunato";
    case Kind::sentOff: return "Espulso";
    default: return "";
    }
}

ui::Color MatchDetailHorizontalPillViewState::backgroundColor() const {
    using C = MatchDetailPillColors;
    switch (kind) {
    case Kind::played:
    case Kind::playerWithoutVote: return colorFromHex("#DAE2FF");
    case Kind::isPlaying: return C::liveGreen();
    // Takes in the kinds yet to play, the status kinds, didNotGetVote and hidden.
    default: return C::nearWhite();
    }
}

ui::Color MatchDetailHorizontalPillViewState::borderColor() const {
    using C = MatchDetailPillColors;
    switch (kind) {
    case Kind::isPlaying: return C::liveGreen();
    case Kind::hasNotPlayedYet:
        // No grey band for low chances here, unlike the list's pill.
        if (fromBench) return C::grey();
        // 61 is green, while 60 and 10 are both orange.
        return percentage >= 61 ? C::highGreen() : C::orange();
    case Kind::injured:
    case Kind::sentOff: return C::systemRed();
    default: return ui::Color::clear();
    }
}

// g++ 12 at -O3 sees an overlapping copy in assigning a literal to the text: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Each case writes only the fields it needs and the rest keep their initial values, so a change to
// those initial values shows up in several kinds.
MatchDetailFieldCompactPillViewModel::MatchDetailFieldCompactPillViewModel(const MatchDetailHorizontalPillViewState& state,
                                                                           bool isLive) {
    using C = MatchDetailPillColors;
    using Kind = MatchDetailHorizontalPillViewState::Kind;
    // Shared by playerWithoutVote and by didNotPlay outside a live match, so the two look the
    // same.
    auto withoutVote = [this] {
        dataContainerBorderColor = ui::Color::clear();
        dataContainerBackgroundColor = C::named("primaryContainer");
        text = "-";
        textColor = C::named("primary");
    };
    // Swaps the data container for an image; the two flags have to change together or both would
    // show.
    auto icon = [this](std::string name) {
        isDataContainerHidden = true;
        isImageHidden = false;
        imageName = std::move(name);
    };
    switch (state.kind) {
    case Kind::played:
        dataContainerBackgroundColor = C::named("primaryContainer");
        // There is room for one value, so the fantasy vote is shown and the plain vote is not
        // used.
        text = state.fantaVote;
        textColor = C::named("primary");
        break;
    case Kind::isPlaying:
        dataContainerBorderColor = C::liveGreen();
        dataContainerBackgroundColor = C::liveGreen();
        text = state.fantaVote;
        textColor = C::darkGreen();
        break;
    case Kind::hasNotPlayedYet:
        // Border and text share one colour from the state's thresholds: 70 percent gives a green
        // border around a green "70%".
        dataContainerBorderColor = textColor = state.borderColor();
        dataContainerBackgroundColor = C::named("surface");
        text = std::to_string(state.percentage) + "%";
        break;
    case Kind::playerWithoutVote: withoutVote(); break;
    case Kind::didNotPlay:
        // The only case where isLive changes the result.
        if (isLive) icon("notPlayedLightIcon");
        else withoutVote();
        break;
    case Kind::matchPostponed: icon("newDeferredIcon"); break;
    case Kind::didNotGetVote:
        isDataContainerHidden = true;
        text = "SV";
        break;
    // The image name comes from the lookup for player events, so this pill and the injury event
    // use the same name; sentOff does likewise with the red card.
    case Kind::injured: icon(eventIconName(LiveSerieAPlayerEventType::injured)); break;
    case Kind::sentOff: icon(eventIconName(LiveSerieAPlayerEventType::redCard)); break;
    case Kind::hidden:
        isHidden = true;
        isDataContainerHidden = true;
        isImageHidden = false;
        break;
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace drovo
