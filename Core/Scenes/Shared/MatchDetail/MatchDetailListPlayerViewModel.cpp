/*
 * Flattens line-up data into plain values that a row can draw without further decisions. The
 * double-row builder is the entry point for a pair: it sends each side through the player or ghost
 * builder, and the player builder in turn asks for the pill and appends the switch marker to the
 * events. Nothing is cached or shared between calls, so a changed player, match state or compact
 * flag needs a new model. The visibility flags of a row are derived from which sides produced a
 * model.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"

#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

// The player's own state picks the pill; the match state matters only for someone who did not
// play. Status pills with an icon are built without the compact flag, so it stays false for them.
MatchDetailVerticalPillViewState MatchDetailListPlayerViewModel::pill(const MatchDetailPlayerData& player, bool isCompact,
                                                                      MatchDetailMatchState matchState) {
    using Pill = MatchDetailVerticalPillViewState;
    using Kind = MatchDetailPlayerState::Kind;
    using Availability = MatchDetailPlayerState::MatchDetailPlayerAvailabilityState::Kind;
    using Reason = MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason;
    const auto& state = player.state;
    switch (state.kind) {
    case Kind::hasNotPlayedYet:
        // Tested before the percentage is read, so a player without availability data gets the
        // dash pill and not a chance of playing.
        if (state.availability.kind == Availability::dataNotAvailable) return Pill::of(Pill::Kind::playerWithoutVote, isCompact);
        return Pill::hasNotPlayedYet(state.availability.percentage, state.availability.kind == Availability::fromBench,
                                     isCompact);
    case Kind::unavailable:
        if (state.reason == Reason::injured) return Pill::of(Pill::Kind::injured);
        if (state.reason == Reason::disqualified) return Pill::of(Pill::Kind::sentOff);
        // Any reason other than injury or disqualification ends up here, without an icon.
        return Pill::of(Pill::Kind::playerWithoutVote, isCompact);
    case Kind::didNotPlay:
        // The icon is for live matches only; in any other match state the same player gets the
        // dash pill.
        if (matchState == MatchDetailMatchState::live) return Pill::of(Pill::Kind::didNotPlay);
        return Pill::of(Pill::Kind::playerWithoutVote, isCompact);
    case Kind::didNotGetVote: return Pill::of(Pill::Kind::didNotGetVote, isCompact);
    case Kind::isPlaying:
    case Kind::hasPlayed: {
        // Both grade kinds share these texts. A grade of 55 with a fantasy grade of 100, for
        // example, arrives in the pill as "SV" and "SV".
        auto [vote, fantaVote] = matchDetailGradeTexts(player.grade, player.fantaGrade);
        return Pill::graded(state.kind == Kind::isPlaying ? Pill::Kind::isPlaying : Pill::Kind::played, std::move(vote),
                            std::move(fantaVote), isCompact);
    }
    case Kind::deferred: return Pill::of(Pill::Kind::matchPostponed);
    }
    // Reached only by a value outside the listed cases. With no default label, compilers can warn
    // when a new kind is not handled.
    return Pill::of(Pill::Kind::playerWithoutVote, isCompact);
}

MatchDetailListPlayerViewModel MatchDetailListPlayerViewModel::player(const MatchDetailPlayerData& player, bool isCompact,
                                                                      MatchDetailMatchState matchState) {
    MatchDetailListPlayerViewModel model;
    model.id = player.id;
    model.name = player.name;
    model.rolesViewModel = RolesStackViewModel(player.roles, isCompact);
    // An empty address is not parsed at all and, like one that fails to parse, leaves the picture
    // address unset.
    if (!player.imageURL.empty())
        if (auto url = fnd::URL::fromString(player.imageURL)) model.playerImageURL = url->absoluteString();
    model.pillState = pill(player, isCompact, matchState);
    // Before the final result nobody is dimmed, even if already marked as not part of it.
    model.isTransparent = matchState == MatchDetailMatchState::finalResult && !player.isPartOfFinalResult;
    model.events = player.events;
    // The switch marker goes after the player's own events, so it comes last in the list.
    switch (player.switchState) {
    case MatchDetailPlayerSwitchState::notApplicable: break;
    case MatchDetailPlayerSwitchState::notEvaluated: model.events.push_back(LiveSerieAPlayerEventType::switchNotEvaluated); break;
    case MatchDetailPlayerSwitchState::executed: model.events.push_back(LiveSerieAPlayerEventType::switchExecuted); break;
    case MatchDetailPlayerSwitchState::notExecuted: model.events.push_back(LiveSerieAPlayerEventType::switchNotExecuted); break;
    }
    // Must follow the switch above to count its marker: two events plus an executed switch give 3.
    model.numberOfEvents = static_cast<std::int64_t>(model.events.size());
    model.lastUpdated = player.lastUpdated;
    switch (player.captainState) {
    case MatchDetailPlayerCaptainState::captain:
        model.captainImageName = captainImage;
        model.isCaptainImageHidden = false;
        break;
    case MatchDetailPlayerCaptainState::viceCaptain:
        model.captainImageName = viceCaptainImage;
        model.isCaptainImageHidden = false;
        break;
    // The defaults stand: no image name, and the badge hidden.
    case MatchDetailPlayerCaptainState::none: break;
    }
    return model;
}

// Events, picture, captain badge and update time keep their empty defaults, and the pill is the
// empty kind whatever the match state.
MatchDetailListPlayerViewModel MatchDetailListPlayerViewModel::ghost(const MatchDetailGhostPlayer& player, bool isCompact) {
    MatchDetailListPlayerViewModel model;
    model.id = player.id;
    model.isGhost = true;
    model.name = player.name;
    model.rolesViewModel = RolesStackViewModel(player.roles, isCompact);
    model.pillState = MatchDetailVerticalPillViewState::of(MatchDetailVerticalPillViewState::Kind::empty);
    return model;
}

MatchDetailListDoublePlayerCellViewModel MatchDetailListDoublePlayerCellViewModel::make(
    const MatchDetailListPlayerViewModelType& home, const MatchDetailListPlayerViewModelType& away, bool isCompact,
    MatchDetailMatchState matchState, bool isLastRow, bool showsPictures) {
    // A ghost must carry its ghostPlayer, which is dereferenced unchecked; a normal slot may be
    // empty and then yields no model.
    auto side = [&](const MatchDetailListPlayerViewModelType& type) -> std::optional<MatchDetailListPlayerViewModel> {
        if (type.kind == MatchDetailListPlayerViewModelType::Kind::ghost)
            return MatchDetailListPlayerViewModel::ghost(*type.ghostPlayer, isCompact);
        if (!type.player) return std::nullopt;
        return MatchDetailListPlayerViewModel::player(*type.player, isCompact, matchState);
    };
    MatchDetailListDoublePlayerCellViewModel model;
    model.homePlayerModel = side(home);
    model.awayPlayerModel = side(away);
    // For each side the player view and its placeholder are exact opposites, so one of the two is
    // always shown.
    model.isHomePlayerHidden = !model.homePlayerModel;
    model.isHomePlayerEmptyViewHidden = model.homePlayerModel.has_value();
    model.isAwayPlayerHidden = !model.awayPlayerModel;
    model.isAwayPlayerEmptyViewHidden = model.awayPlayerModel.has_value();
    model.isCentralLineVisible = false;
    model.isBottomLineVisible = !isLastRow;
    model.isCompact = isCompact;
    // Compact rows hide the pictures even when showsPictures is true.
    model.arePlayerImagesHidden = isCompact || !showsPictures;
    return model;
}

} // namespace drovo
