#pragma once
// The hub's shared cells, built in code (identifiers "<Class>.<outlet>"),
// registered and dequeued under their class names: the state cell (the
// market's icon on its colour, name and kind, the summary strip, the
// operations counter and the information button), the information cell
// (why the market cannot be played), the plain section header, and the
// phone's sponsor header with the back button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCellType.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubGenericHeader.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubPlayerCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubPlayerRow.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSection.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSectionKind.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSectionsContext.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubStateCardCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCell.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCell.hpp"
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

struct SectionSponsorItem;

} // namespace drovo
