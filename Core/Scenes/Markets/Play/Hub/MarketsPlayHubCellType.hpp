#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MarketsPlayHubCellType {
    // `kindState`: a kind's own state card in place of the shared one.
    enum class Kind { sponsorTop, hubState, info, kind, kindState };
    Kind kind = Kind::info;
    std::shared_ptr<const MarketsPlaySponsorTopCellViewModel> sponsorTop;
    std::shared_ptr<const MarketsPlayGenericHubStateCellViewModel> hubState;
    std::shared_ptr<const MarketsPlayInfoHubCellViewModel> info;
    // A kind's own row, which that kind's hub draws.
    std::shared_ptr<const void> kindRow;
};

} // namespace drovo
