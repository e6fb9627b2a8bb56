#pragma once
// The types that the markets' headers name most often, by name only (with the UI
// kit's): a header holds them as pointers or references and its .cpp includes them.

#include "Platform/UI/Forward.hpp"

namespace drovo {

class BodyLarge;
class CheckBoxButton;
class LabelLarge;
class LabelMedium;
class LabelSmall;
class MarketsCheckView;
class MarketsCreateNumberFieldLink;
class MarketsCreateWizardRoundsRolesView;
class MarketsLeagueRepository;
class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterViewModel;
struct MarketsPlayGenericFreeAgent;
class MarketsPlayMovementDetailViewModel;
class MarketsPlayMovementsListViewModel;
class MarketsPlayPlayerView;
class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayRepository;
struct MarketsPlayRosterInfo;
class MarketsPlayRosterRepository;
struct MarketsPlaySealedBidDTO;
struct MarketsPlaySealedBidMovementDetailDTO;
class MarketsPlaySummaryView;
struct MarketsPlayTokenPurchaseItemDTO;
struct MarketsPlayTradesProposalDTO;
class MarketsPlayUnderView;
struct MarketsPlayer;
class MarketsUserRepository;
class PopupViewModel;
class PrimaryLargeWithShadowButton;
class SectionSponsorGetSponsorItemUseCase;
class TitleLarge;
class TitleMedium;

} // namespace drovo

namespace pictoran {

class DownloadableImageView;

} // namespace pictoran
