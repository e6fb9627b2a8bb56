#pragma once
// Two fantasy teams' header in the older single-screen match detail: plain
// visibility flags, the texts, the bells and the handlers. Live totals are
// written into `result` with the current competition's home-field factor
// added to the home side.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Models/MatchDetailOpponentNotification.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailDoubleTeamHeaderViewModel {
    using Bell = rx::Observable<MatchDetailOpponentNotificationState>;

    std::string awayModule{};
    ShirtLogoViewModel awayShirtLogoViewModel{};
    bool awayTeamHidden = false;
    std::string awayTeamName{};
    bool calculatorHidden = true;
    std::string homeModule{};
    ShirtLogoViewModel homeShirtLogoViewModel{};
    bool homeTeamHidden = false;
    std::string homeTeamName{};
    bool partialLabelHidden = true;
    std::string postResult{};
    bool postResultHidden = true;
    std::string result{};
    bool resultLabelHidden = true;
    bool vsHidden = false;
    // A ghost home side (-2) plays without the factor.
    std::int64_t homeTeamId = 0;
    Bell homeTeamNotificationButtonState = Bell::never();
    Bell awayTeamNotificationButtonState = Bell::never();
    std::function<void()> opponentButtonTapped{};
    std::function<void()> debugHandler{};

    // `result` becomes the home total with the factor, " - ", the away total.
    void updateResult(std::int64_t matchDay, const std::string& roundCode, double homePoints, double awayPoints);
    // The current competition's factor for that day and round; none without
    // a stored detail, with both factors 0, or where the format has none.
    std::optional<double> homeFieldFactor(std::int64_t matchDay, const std::string& roundCode) const;
};

} // namespace drovo
