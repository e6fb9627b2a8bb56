#pragma once
// Reloads the stored fantasy teams of the stored login's league from the main
// back-end before a market screen reads them. Holds nothing.
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRefreshFantaTeamsUseCase {
public:
    virtual ~MarketsPlayRefreshFantaTeamsUseCase() = default;
    // The league is read when called (0 without a store or login); each
    // subscription sends one request and delivers one value on the main
    // queue when it has finished, a failure included (the stream then ends).
    virtual rx::Observable<rx::Void> execute() const;
};

} // namespace drovo
