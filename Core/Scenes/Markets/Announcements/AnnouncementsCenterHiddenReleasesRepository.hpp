#pragma once
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesItem;

// ---- a hidden-releases market: its module, on the inbox's stack

class CORE_EXPORT AnnouncementsCenterHiddenReleasesRepository {
public:
    // The market of the message's division and market, delivered on the main queue.
    rx::Observable<fnd::Result<MarketsPlayHiddenReleasesItem>> item(const Announcement& announcement) const;
};

} // namespace drovo
