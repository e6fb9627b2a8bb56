#pragma once
// Everything a person asks for inside a match-detail scene, and every answer
// a use case sends back, as one value on the scene's single action channel
// (the shared view model's publish relay). Views never navigate: they post
// one of these. Payloads the kinds carry are shared, read-only values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/Feedback/ToastView.hpp"

namespace drovo {

struct ConfirmPopupConfiguration;
struct ProjectionsInfoResult;
struct MatchDetailSharedSection;

// A scene's match: the stored calendar match's key and, for a battle-royale
// team shown instead of a pairing, that team.
struct MatchDetailMatchIdentifier {
    std::string matchPK{};
    std::optional<std::int64_t> battleRoyaleTeamId{};
    bool operator==(const MatchDetailMatchIdentifier&) const = default;
};

using MatchDetailSharedSections = std::vector<MatchDetailSharedSection>;

struct MatchDetailSharedActions {
    enum class Kind {
        changeMatch,
        shareTapped,
        share,
        setCompactMode,
        simulatorTapped,
        showToast,
        showPopup,
        simulate,
        goToSimulator,
        tapPlayer,
        showMatchSelector,
        back,
        showLegend,
        goToLiveTapped,
        goToLive,
        goToPenaltiesDetail,
        opponentNotificationTapped,
        // Asks the match's line-ups again after a failure.
        retry,
    };

    Kind kind = Kind::back;
    // changeMatch.
    MatchDetailMatchIdentifier matchIdentifier{};
    // share: the tab's sections.
    std::shared_ptr<const MatchDetailSharedSections> data{};
    // isField of shareTapped, share and setCompactMode; fromField of
    // simulatorTapped and simulate; onField of showToast.
    bool isField = false;
    // setCompactMode.
    bool isCompact = false;
    // showToast.
    ToastView::ToastType toastType = ToastView::ToastType::error;
    std::string toastText{};
    // showPopup.
    std::shared_ptr<const ConfirmPopupConfiguration> configuration{};
    // goToSimulator.
    std::shared_ptr<const ProjectionsInfoResult> response{};
    // tapPlayer.
    std::int64_t playerId = 0;

    static MatchDetailSharedActions of(Kind kind) {
        MatchDetailSharedActions a;
        a.kind = kind;
        return a;
    }
    static MatchDetailSharedActions changeMatch(MatchDetailMatchIdentifier identifier) {
        auto a = of(Kind::changeMatch);
        a.matchIdentifier = std::move(identifier);
        return a;
    }
    static MatchDetailSharedActions shareTapped(bool isField) {
        auto a = of(Kind::shareTapped);
        a.isField = isField;
        return a;
    }
    static MatchDetailSharedActions share(std::shared_ptr<const MatchDetailSharedSections> data, bool isField) {
        auto a = of(Kind::share);
        a.data = std::move(data);
        a.isField = isField;
        return a;
    }
    static MatchDetailSharedActions setCompactMode(bool isCompact, bool isField) {
        auto a = of(Kind::setCompactMode);
        a.isCompact = isCompact;
        a.isField = isField;
        return a;
    }
    static MatchDetailSharedActions simulatorTapped(bool fromField) {
        auto a = of(Kind::simulatorTapped);
        a.isField = fromField;
        return a;
    }
    static MatchDetailSharedActions showToast(ToastView::ToastType type, std::string text, bool onField) {
        auto a = of(Kind::showToast);
        a.toastType = type;
        a.toastText = std::move(text);
        a.isField = onField;
        return a;
    }
    static MatchDetailSharedActions showPopup(std::shared_ptr<const ConfirmPopupConfiguration> configuration) {
        auto a = of(Kind::showPopup);
        a.configuration = std::move(configuration);
        return a;
    }
    static MatchDetailSharedActions simulate(bool fromField) {
        auto a = of(Kind::simulate);
        a.isField = fromField;
        return a;
    }
    static MatchDetailSharedActions goToSimulator(std::shared_ptr<const ProjectionsInfoResult> response) {
        auto a = of(Kind::goToSimulator);
        a.response = std::move(response);
        return a;
    }
    static MatchDetailSharedActions tapPlayer(std::int64_t playerId) {
        auto a = of(Kind::tapPlayer);
        a.playerId = playerId;
        return a;
    }
};

} // namespace drovo
