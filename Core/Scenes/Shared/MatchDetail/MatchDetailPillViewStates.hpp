#pragma once
// What a grade pill shows: the two grades of a player who played or is
// playing, the chance of playing of one whose match has not started, or a
// status. The list's pill carries a compact flag (one value shown); the
// pitch's pill has no compact flag but can be hidden.
#include <cstdint>
#include <string>
#include <utility>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The vote and fantasy-vote texts of a grade pair: 56 "-"/"-"; 55 "SV" and
// "SV" for a fantasy grade of 100, else its points text; otherwise both in
// the points format.
CORE_EXPORT std::pair<std::string, std::string> matchDetailGradeTexts(double grade, double fantaGrade);

struct CORE_EXPORT MatchDetailVerticalPillViewState {
    enum class Kind {
        played,
        isPlaying,
        playerWithoutVote,
        didNotGetVote,
        hasNotPlayedYet,
        matchPostponed,
        didNotPlay,
        injured,
        sentOff,
        empty
    };
    Kind kind = Kind::empty;
    // played, isPlaying.
    std::string vote{};
    std::string fantaVote{};
    // hasNotPlayedYet.
    std::int64_t percentage = 0;
    bool fromBench = false;
    // played, isPlaying, playerWithoutVote, didNotGetVote, hasNotPlayedYet.
    bool isCompact = false;
    bool operator==(const MatchDetailVerticalPillViewState&) const = default;

    static MatchDetailVerticalPillViewState of(Kind kind, bool isCompact = false) {
        MatchDetailVerticalPillViewState s;
        s.kind = kind;
        s.isCompact = isCompact;
        return s;
    }
    static MatchDetailVerticalPillViewState graded(Kind kind, std::string vote, std::string fantaVote, bool isCompact) {
        auto s = of(kind, isCompact);
        s.vote = std::move(vote);
        s.fantaVote = std::move(fantaVote);
        return s;
    }
    static MatchDetailVerticalPillViewState hasNotPlayedYet(std::int64_t percentage, bool fromBench, bool isCompact) {
        auto s = of(Kind::hasNotPlayedYet, isCompact);
        s.percentage = percentage;
        s.fromBench = fromBench;
        return s;
    }

    // What the pill's view draws of this state.
    ui::Color borderColor() const;
    ui::Color backgroundColor() const;
    // The status icon's asset name; empty for none.
    std::string eventImageName() const;
};

// The pitch's pill: no compact form, and a hidden state.
struct CORE_EXPORT MatchDetailHorizontalPillViewState {
    enum class Kind {
        played,
        isPlaying,
        hasNotPlayedYet,
        playerWithoutVote,
        matchPostponed,
        didNotPlay,
        didNotGetVote,
        injured,
        sentOff,
        hidden
    };
    Kind kind = Kind::hidden;
    std::string vote{};
    std::string fantaVote{};
    std::int64_t percentage = 0;
    bool fromBench = false;
    bool operator==(const MatchDetailHorizontalPillViewState&) const = default;

    static MatchDetailHorizontalPillViewState of(Kind kind) {
        MatchDetailHorizontalPillViewState s;
        s.kind = kind;
        return s;
    }
    static MatchDetailHorizontalPillViewState graded(Kind kind, std::string vote, std::string fantaVote) {
        auto s = of(kind);
        s.vote = std::move(vote);
        s.fantaVote = std::move(fantaVote);
        return s;
    }
    static MatchDetailHorizontalPillViewState hasNotPlayedYet(std::int64_t percentage, bool fromBench) {
        auto s = of(Kind::hasNotPlayedYet);
        s.percentage = percentage;
        s.fromBench = fromBench;
        return s;
    }

    ui::Color borderColor() const;
    ui::Color backgroundColor() const;
};

// The fixed colours of the pills.
struct CORE_EXPORT MatchDetailPillColors {
    static ui::Color liveGreen();
    static ui::Color lightGreen();
    static ui::Color darkGreen();
    static ui::Color grey();
    static ui::Color orange();
    static ui::Color highGreen();
    static ui::Color nearWhite();
    static ui::Color systemRed();
    // A named colour of the application, in its light form.
    static ui::Color named(const char* name);
};

} // namespace drovo
