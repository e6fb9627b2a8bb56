#pragma once
// The token market's hub, its first tab: the sponsor header, the state card
// (market, purchases and credits left, the matchday with the countdown to
// its start and the price), an information line, and the player bought on
// the current matchday. It keeps the shared item fresh: it reloads it at
// every appearance and once, the first time the countdown passes zero.
// The state card's section is estimated 300 high, risen 20 points into the
// header; the bought player's is the information line's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTokenRepository;

// The hub's card of the bought player.

struct CORE_EXPORT MarketsPlayTokenPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    // "Turno " and the matchday.
    std::string matchDayText;
    MarketsPlayTokenPlayerCellViewModel(const MarketsPlayer& player, std::int64_t matchDay, bool isVelandra);
};

class CORE_EXPORT MarketsPlayTokenPlayerCell : public MarketsPlayHubPlayerCell {
public:
    static constexpr const char* typeName = "MarketsPlayTokenPlayerCell";
    MarketsPlayTokenPlayerCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayTokenPlayerCellViewModel& model);

    std::shared_ptr<ui::Label> matchDayLabel;
};

struct CORE_EXPORT MarketsPlayTokenHubStateCellViewModel {
    ui::Color iconContainerColor;
    std::string iconImageName;
    std::string marketName;
    std::string marketTypeText;
    bool isUserInfoContainerHidden = false;
    ui::Color remainingPurchasesContainerColor;
    std::string remainingPurchasesText;
    ui::Color remainingPurchasesTextColor;
    ui::Color userCreditsContainerColor;
    std::string userCreditsText;
    ui::Color userCreditsTextColor;
    ui::Color userCreditsIconColor;
    bool isMarketInfoContainerHidden = false;
    std::string matchDayText;
    // The formatter's text from zero seconds up, "-" below.
    rx::Driver<std::optional<std::string>> countDown;
    // "error" under a minute (zero and below included), else "secondary".
    rx::Driver<ui::Color> timerContainerColor;
    std::string costText;

    // `remainingSeconds`: the seconds to the matchday's start at each tick.
    MarketsPlayTokenHubStateCellViewModel(const MarketsPlayTokenItem& item, const rx::Observable<double>& remainingSeconds);
};

class CORE_EXPORT MarketsPlayTokenHubStateCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTokenHubStateCell";
    MarketsPlayTokenHubStateCell();
    ~MarketsPlayTokenHubStateCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayTokenHubStateCellViewModel& model);

    std::shared_ptr<ui::View> marketIconContainer;
    std::shared_ptr<ui::ImageView> marketIcon;
    std::shared_ptr<ui::Label> marketNameLabel;
    std::shared_ptr<ui::Label> marketTypeLabel;
    std::shared_ptr<ui::View> userInfoContainer;
    std::shared_ptr<ui::View> remainingPurchasesContainer;
    std::shared_ptr<ui::Label> remainingPurchasesLabel;
    std::shared_ptr<ui::View> userCreditsContainer;
    std::shared_ptr<ui::Label> userCreditsLabel;
    std::shared_ptr<ui::ImageView> userCreditsIcon;
    std::shared_ptr<ui::View> marketInfoContainer;
    std::shared_ptr<ui::Label> matchDayLabel;
    std::shared_ptr<ui::Label> timerDescriptionLabel;
    std::shared_ptr<ui::Label> timerLabel;
    std::shared_ptr<ui::View> timerContainer;
    std::shared_ptr<ui::Label> costDescriptionLabel;
    std::shared_ptr<ui::Label> costLabel;
    rx::DisposeBag disposeBag;
};

// The token hub over the kinds' hub: its own header (shown on every device,
// its back button on a tablet only), state card, information line and the
// bought player's card. Every appearance reloads the item (a failure writes
// the relay's item back as it is then).
class CORE_EXPORT MarketsPlayTokenHubViewModel : public MarketsPlayKindHubViewModel {
public:
    MarketsPlayTokenHubViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                 std::shared_ptr<MarketsPlayTokenRepository> repository,
                                 std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                 std::shared_ptr<MarketsUserRepository> userRepository,
                                 ui::StrongRouter<MarketsPlayTokenRoute> router);
    ~MarketsPlayTokenHubViewModel() override;

    const rx::BehaviorRelay<MarketsPlayTokenItem>& itemRelay() const { return itemRelay_; }
    ui::StrongRouter<MarketsPlayTokenRoute> router;

private:
    rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay_;
};

} // namespace drovo
