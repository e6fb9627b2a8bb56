/*
 * Turns one player of a match, or a ghost, into the plain values his pitch cell shows. Building
 * starts from the default field values and overwrites only what applies, so a skipped branch
 * leaves a badge hidden or a list empty. The player's state kind drives two separate switches, one
 * choosing the pill and one the icons beside the figure. The compact flag then decides which of
 * the two pills receives that state and whether icons and badges are filled at all. Nothing is
 * kept between calls.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"

#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

namespace {

using Pill = MatchDetailHorizontalPillViewState;
using PlayerKind = MatchDetailPlayerState::Kind;
using Reason = MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason;

std::string fieldIcon(LiveSerieAPlayerEventType event) { return MatchDetailPlayerImagesCollectionCell::iconName(event, false); }

// The icons beside the figure and the count behind "+N".
void fieldVerticalEvents(MatchDetailFieldPlayerCellViewModel& model, const MatchDetailPlayerData& player, bool isLive) {
    // Expects a freshly built model: a kind that returns without assigning relies on the icon list
    // being empty and the extra count being zero already.
    switch (player.state.kind) {
    case PlayerKind::unavailable:
        if (player.state.reason == Reason::injured)
            model.verticalEventsImageNames = {fieldIcon(LiveSerieAPlayerEventType::injured)};
        if (player.state.reason == Reason::disqualified)
            model.verticalEventsImageNames = {fieldIcon(LiveSerieAPlayerEventType::redCard)};
        return;
    case PlayerKind::didNotPlay:
        if (isLive) model.verticalEventsImageNames = {"notPlayedLightIcon"};
        return;
    case PlayerKind::deferred: model.verticalEventsImageNames = {"newDeferredIcon"}; return;
    case PlayerKind::isPlaying:
    case PlayerKind::hasPlayed: {
        const auto& events = player.events;
        if (events.size() <= 3) {
            for (auto event : events) model.verticalEventsImageNames.push_back(fieldIcon(event));
            return;
        }
        // Beyond three events only the first two keep an icon and the rest are counted: four
        // events give two icons and a count of 2, five give two and 3. A count of 1 cannot occur,
        // because three events still fit as icons.
        model.verticalEventsImageNames = {fieldIcon(events[0]), fieldIcon(events[1])};
        model.extraEvents = static_cast<std::int64_t>(events.size()) - 2;
        return;
    }
    case PlayerKind::hasNotPlayedYet:
    case PlayerKind::didNotGetVote: return;
    }
}

// An empty name stands for no badge; player() derives the hidden flag from it.
std::string fieldSwitchIcon(MatchDetailPlayerSwitchState state) {
    switch (state) {
    case MatchDetailPlayerSwitchState::notEvaluated: return fieldIcon(LiveSerieAPlayerEventType::switchNotEvaluated);
    case MatchDetailPlayerSwitchState::executed: return fieldIcon(LiveSerieAPlayerEventType::switchExecuted);
    case MatchDetailPlayerSwitchState::notExecuted: return fieldIcon(LiveSerieAPlayerEventType::switchNotExecuted);
    case MatchDetailPlayerSwitchState::notApplicable: break;
    }
    return {};
}

} // namespace

MatchDetailHorizontalPillViewState MatchDetailFieldPlayerCellViewModel::pill(const MatchDetailPlayerData& player) {
    using Availability = MatchDetailPlayerState::MatchDetailPlayerAvailabilityState::Kind;
    const auto& state = player.state;
    switch (state.kind) {
    case PlayerKind::hasNotPlayedYet:
        // Checked before the percentage is read, otherwise a player whose data is not available
        // would get a pill built from that percentage.
        if (state.availability.kind == Availability::dataNotAvailable) return Pill::of(Pill::Kind::playerWithoutVote);
        return Pill::hasNotPlayedYet(state.availability.percentage, state.availability.kind == Availability::fromBench);
    case PlayerKind::unavailable:
        if (state.reason == Reason::injured) return Pill::of(Pill::Kind::injured);
        if (state.reason == Reason::disqualified) return Pill::of(Pill::Kind::sentOff);
        return Pill::of(Pill::Kind::playerWithoutVote);
    case PlayerKind::didNotPlay: return Pill::of(Pill::Kind::didNotPlay);
    case PlayerKind::didNotGetVote: return Pill::of(Pill::Kind::didNotGetVote);
    case PlayerKind::isPlaying:
    case PlayerKind::hasPlayed: {
        // Both kinds take their two texts from the same grades and differ only in the pill kind.
        auto [vote, fantaVote] = matchDetailGradeTexts(player.grade, player.fantaGrade);
        return Pill::graded(state.kind == PlayerKind::isPlaying ? Pill::Kind::isPlaying : Pill::Kind::played, vote, fantaVote);
    }
    case PlayerKind::deferred: return Pill::of(Pill::Kind::matchPostponed);
    }
    // Reached only if the kind matches none of the cases above; the pill then stays hidden.
    return Pill::of(Pill::Kind::hidden);
}

MatchDetailFieldPlayerCellViewModel MatchDetailFieldPlayerCellViewModel::player(const MatchDetailPlayerData& player,
                                                                                bool isCompact, bool isLive) {
    MatchDetailFieldPlayerCellViewModel model;
    model.id = player.id;
    model.name = player.name;
    // An empty address, or one that does not parse as a URL, leaves the optional unset.
    if (!player.imageURL.empty() && fnd::URL::fromString(player.imageURL)) model.imageURL = player.imageURL;
    const auto state = pill(player);
    // The state goes to one pill and the other is told to hide, so the two are not drawn together.
    model.pillState = isCompact ? Pill::of(Pill::Kind::hidden) : state;
    model.compactPillViewModel = MatchDetailFieldCompactPillViewModel(isCompact ? state : Pill::of(Pill::Kind::hidden), isLive);
    if (!isCompact) fieldVerticalEvents(model, player, isLive);
    model.isTransparent = !player.isPartOfFinalResult && !isLive;
    model.areVerticalEventsHidden = isCompact;
    model.playerImageHeight = isCompact ? compactImageHeight : imageHeight;
    // The compact cell shows no icons, so a single event is enough to offer the grid. The full
    // cell offers it only when its icon row had to leave events out.
    model.shouldShowEventsCollection = isCompact ? !player.events.empty() : player.events.size() > 3;
    // Cuts the events into sections of four in their original order: six events give one section
    // of four and one of two, and no events give no section.
    for (std::size_t i = 0; i < player.events.size(); i += 4) {
        MatchDetailFieldPlayerEventsSection section;
        for (std::size_t j = i; j < player.events.size() && j < i + 4; ++j) section.events.push_back(player.events[j]);
        model.events.push_back(std::move(section));
    }
    if (!isCompact) {
        if (player.captainState == MatchDetailPlayerCaptainState::captain)
            model.captainImageName = MatchDetailListPlayerViewModel::captainImage;
        else if (player.captainState == MatchDetailPlayerCaptainState::viceCaptain)
            model.captainImageName = MatchDetailListPlayerViewModel::viceCaptainImage;
        // Any captain state other than the two above leaves the name empty, which hides the badge.
        // On a compact pitch this block is skipped and the hidden defaults stand.
        model.isCaptainImageHidden = model.captainImageName.empty();
        model.switchImageName = fieldSwitchIcon(player.switchState);
        model.isSwitchImageHidden = model.switchImageName.empty();
    }
    return model;
}

MatchDetailFieldPlayerCellViewModel MatchDetailFieldPlayerCellViewModel::ghost(const MatchDetailGhostPlayer& player) {
    MatchDetailFieldPlayerCellViewModel model;
    model.isGhost = true;
    model.id = player.id;
    model.name = player.name;
    // A local image name made from the id, such as match_detail_ghost_player_7 for id 7, so it
    // skips the URL check made for real players.
    model.imageURL = ghostImagePrefix + std::to_string(player.id);
    model.pillState = Pill::of(Pill::Kind::hidden);
    model.compactPillViewModel = MatchDetailFieldCompactPillViewModel(model.pillState, false);
    model.areVerticalEventsHidden = true;
    model.playerImageHeight = compactImageHeight;
    return model;
}

} // namespace drovo
