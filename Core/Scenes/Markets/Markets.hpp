#pragma once
// The markets (list, play and create), as the shell and other features open
// them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// Pushes the list of the league's markets on the root (a navigation controller).
CORE_EXPORT void openMarkets(const std::shared_ptr<ui::ViewController>& root);
// Pushes the rosters of the league's teams.
CORE_EXPORT void openMarketsRosters(const std::shared_ptr<ui::NavigationController>& navigation);

struct Announcement;

// What a tap on an inbox message of a market kind opens, over the inbox: the
// sealed-bid purchase detail pushed on its stack, the closed smart auction
// presented over it, the hidden-releases market's module or a trade proposal
// on its stack.
class CORE_EXPORT MarketsMessageOpening {
public:
    virtual ~MarketsMessageOpening() = default;
    // Starts loading what the message names: `started` when the loading
    // starts, `answered` with the answer (none, or the failure's text); what
    // was loaded is shown only when `answered` gives true. Gives the loading
    // to dispose of with the inbox, none when the message opens nothing.
    virtual std::optional<rx::Disposable> open(const Announcement& announcement, const std::weak_ptr<ui::ViewController>& inbox,
                                               const std::function<void()>& started,
                                               std::function<bool(const std::optional<std::string>& failure)> answered) const = 0;
};

// The openers over new markets repositories, as every opening of the inbox builds them.
CORE_EXPORT std::shared_ptr<MarketsMessageOpening> makeMarketsMessageOpening();

} // namespace drovo
