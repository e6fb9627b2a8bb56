#pragma once
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesItem;

// ---- a trade proposal: its detail, on the inbox's stack without the market's tabs

class CORE_EXPORT AnnouncementsCenterTradesRepository {
public:
    // The market and the proposal ("IdScambio") of the message's division and
    // market, each delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlayTradesItem>> item(const Announcement& announcement) const;
    rx::Observable<fnd::Result<MarketsPlayTradesProposalDTO>> proposal(const Announcement& announcement) const;
};

} // namespace drovo
