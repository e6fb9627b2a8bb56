#pragma once
// The routes of the markets feature: create a market of a kind for a
// division, modify a market's record in a wizard mode, play a market, show a
// confirmation popup, show the list, go back.
#include <memory>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardState.hpp"
#include "Core/Scenes/Markets/List/MarketsListDivisionSelectorItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRoute.hpp"

namespace drovo {

class PopupViewModel;

struct MarketsRoute {
    enum class Kind { newMarket, modifyMarket, play, popup, list, goBack };
    Kind kind = Kind::list;
    MarketsType type = MarketsType::standard;
    MarketsListDivisionSelectorItem division;
    std::shared_ptr<MarketsCreateItem> item;
    MarketsCreateWizardState state = MarketsCreateWizardState::new_;
    MarketsPlayRoute playRoute;
    std::shared_ptr<PopupViewModel> popup;

    static MarketsRoute newMarket(MarketsType type, MarketsListDivisionSelectorItem division) {
        MarketsRoute r;
        r.kind = Kind::newMarket;
        r.type = type;
        r.division = std::move(division);
        return r;
    }
    static MarketsRoute modifyMarket(std::shared_ptr<MarketsCreateItem> item, MarketsCreateWizardState state) {
        MarketsRoute r;
        r.kind = Kind::modifyMarket;
        r.item = std::move(item);
        r.state = state;
        return r;
    }
    static MarketsRoute play(MarketsPlayRoute route) {
        MarketsRoute r;
        r.kind = Kind::play;
        r.playRoute = std::move(route);
        return r;
    }
    static MarketsRoute showPopup(std::shared_ptr<PopupViewModel> popup) {
        MarketsRoute r;
        r.kind = Kind::popup;
        r.popup = std::move(popup);
        return r;
    }
    static MarketsRoute list() { return {}; }
    static MarketsRoute goBack() {
        MarketsRoute r;
        r.kind = Kind::goBack;
        return r;
    }
};

} // namespace drovo
