#pragma once
// The JSON form of the projection records. Every key is required but "adv"
// and "sm", which read as none when absent or null and are left out when
// none; one event code in "bm" that is not an event fails the whole record.
// For .cpp files only: it brings the JSON layer.
#include <tuple>

#include "Core/Scenes/Shared/Live/LiveSerieACoding.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Platform/Foundation/JsonFields.hpp"

template <>
struct fnd::json::Fields<drovo::ProjectionsInfoResultPlayer> {
    static auto get() {
        using P = drovo::ProjectionsInfoResultPlayer;
        return std::tuple{required("id", &P::id),         required("rank", &P::rank),   required("totBM", &P::totBM),
                          required("played", &P::played), required("malus", &P::malus), required("bm", &P::bm)};
    }
};

template <>
struct fnd::json::Fields<drovo::ProjectionsInfoResultTeam> {
    static auto get() {
        using T = drovo::ProjectionsInfoResultTeam;
        return std::tuple{required("id", &T::id),
                          required("modulo", &T::formation),
                          required("moduloS", &T::formationAfterCalculus),
                          required("fattore", &T::homeAdvantage),
                          required("total", &T::totalPoints),
                          required("cap", &T::captains),
                          required("players", &T::players),
                          required("bmp", &T::goalKeeperModifier),
                          required("bmd", &T::defenseModifier),
                          required("bmc", &T::midfieldModifier),
                          required("bma", &T::forwardModifier),
                          required("bmfp", &T::fairPlayBonus),
                          required("bmr", &T::performanceBonus),
                          required("bmcap", &T::captainModifier),
                          required("ru", &T::defaultSubstitute),
                          required("sw", &T::switchState),
                          required("sa", &T::switchFieldPlayerId),
                          required("sb", &T::switchBenchPlayerId),
                          optional("sm", &T::formationAfterSwitch)};
    }
};

template <>
struct fnd::json::Fields<drovo::ProjectionsInfoResult> {
    static auto get() {
        using R = drovo::ProjectionsInfoResult;
        return std::tuple{required("teams", &R::teams), required("ris", &R::result), required("s", &R::sign),
                          optional("adv", &R::advertisment), required("msg", &R::message)};
    }
};
