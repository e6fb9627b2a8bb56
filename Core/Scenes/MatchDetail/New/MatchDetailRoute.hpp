/*
 * Carries one navigation request as a flat value: a kind, plus one field for each payload that
 * some kind needs. The factories start from of(), which leaves each payload at its default, and
 * then fill the fields of their own kind. A reader therefore looks at the kind first and reads
 * just the fields that go with it. The heavier payloads sit behind shared pointers, so a route can
 * be copied without copying the models it points to.
 */
#pragma once
// Every transition of a match-detail scene, one case each; the scene's
// coordinator is the only place that turns them into transitions.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailStaticModel;
struct MatchDetailSelectionMenuViewModel;

struct MatchDetailRoute {
    enum class Kind {
        main,
        matchSelection,
        simulator,
        showSelectionMenu,
        legend,
        playerDetail,
        penaltiesDetail,
        share,
        notificationsAlert,
        probablePromo,
        back,
        dismiss,
    };

    // A default-constructed route is a request to dismiss, since no field has to be filled for
    // that kind.
    Kind kind = Kind::dismiss;
    // main: the match (key and battle-royale team) and its live flag; legend: the live flag.
    MatchDetailMatchIdentifier matchIdentifier{};
    // False here does not by itself mean a match that is not live: kinds other than main and
    // legend leave it at this default.
    bool isLive = false;
    // matchSelection, simulator, penaltiesDetail.
    std::shared_ptr<MatchDetailStaticModel> staticModel{};
    // matchSelection: the open scene's action channel.
    std::optional<rx::PublishRelay<MatchDetailSharedActions>> actionsRelay{};
    // simulator.
    std::shared_ptr<const ProjectionsInfoResult> response{};
    // showSelectionMenu.
    std::shared_ptr<const MatchDetailSelectionMenuViewModel> selectionMenu{};
    // playerDetail.
    std::int64_t playerId = 0;
    // share: the tab's sections and whether they come from the field tab.
    std::shared_ptr<const MatchDetailSharedSections> sections{};
    bool isField = false;

    // Enough by itself for the kinds without a payload, such as back: of(Kind::back) has null
    // pointers, an empty relay and playerId 0.
    static MatchDetailRoute of(Kind kind) {
        MatchDetailRoute r;
        r.kind = kind;
        return r;
    }
    static MatchDetailRoute main(MatchDetailMatchIdentifier identifier, bool isLive) {
        auto r = of(Kind::main);
        r.matchIdentifier = std::move(identifier);
        r.isLive = isLive;
        return r;
    }
    // The one factory that fills the relay. For the other kinds the optional stays empty and must
    // not be dereferenced.
    static MatchDetailRoute matchSelection(std::shared_ptr<MatchDetailStaticModel> model,
                                           rx::PublishRelay<MatchDetailSharedActions> relay) {
        auto r = of(Kind::matchSelection);
        r.staticModel = std::move(model);
        r.actionsRelay = std::move(relay);
        return r;
    }
    static MatchDetailRoute simulator(std::shared_ptr<MatchDetailStaticModel> model,
                                      std::shared_ptr<const ProjectionsInfoResult> response) {
        auto r = of(Kind::simulator);
        r.staticModel = std::move(model);
        r.response = std::move(response);
        return r;
    }
    static MatchDetailRoute showSelectionMenu(std::shared_ptr<const MatchDetailSelectionMenuViewModel> viewModel) {
        auto r = of(Kind::showSelectionMenu);
        r.selectionMenu = std::move(viewModel);
        return r;
    }
    static MatchDetailRoute legend(bool isLive) {
        auto r = of(Kind::legend);
        r.isLive = isLive;
        return r;
    }
    // The id is stored as given; 0 is also what the other kinds hold, so the kind, not the id,
    // tells whether a player was asked for.
    static MatchDetailRoute playerDetail(std::int64_t playerId) {
        auto r = of(Kind::playerDetail);
        r.playerId = playerId;
        return r;
    }
    static MatchDetailRoute penaltiesDetail(std::shared_ptr<MatchDetailStaticModel> model) {
        auto r = of(Kind::penaltiesDetail);
        r.staticModel = std::move(model);
        return r;
    }
    static MatchDetailRoute share(std::shared_ptr<const MatchDetailSharedSections> sections, bool isField) {
        auto r = of(Kind::share);
        r.sections = std::move(sections);
        r.isField = isField;
        return r;
    }
};

} // namespace drovo
