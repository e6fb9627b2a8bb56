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

struct CORE_EXPORT MarketsPlayGenericHubStateCellViewModel {
    ui::Color iconContainerColor;
    std::string iconImageName;
    std::string marketName;
    std::string marketTypeText;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    MarketsPlaySummaryViewModel summaryViewModel;
    bool isInfoContainerHidden = true;
    bool isOperationsContainerHidden = true;
    std::optional<std::string> operationsText;

    // Unless running and of the user's division: the empty strip, both
    // containers hidden. Otherwise the hub's strip from the credits and roster
    // of the item's kind (by its dynamic type: standard, quotation, trades,
    // sealed bid, smart auction, hidden releases; anything else without
    // credits), and the counter of the trades ("Scambi rimanenti: ") and
    // quotation ("Acquisti rimanenti: ") kinds while their operations are limited.
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayItem& item, MarketsPlayGenericState state, bool isOtherDivision,
                                            bool isVelandra, rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

// A hub's information line: the lists' framed info row's model ("onSurface" on "surface5", bordered "inversePrimary").
using MarketsPlayInfoHubCellViewModel = MarketsPlayTableInfoCellViewModel;

struct SectionSponsorItem;

struct CORE_EXPORT MarketsPlaySponsorTopCellViewModel {
    std::optional<pictoran::DownloadableImageViewModel> imageViewModel;
    std::string defaultImageName;
    std::optional<fnd::URL> targetURL;
    std::optional<std::string> viewAnalyticsTag;
    std::optional<std::string> tapAnalyticsTag;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    // Where the navigation bar's back button leaves (the token market on a phone).
    bool isBackButtonHidden = false;

    // A sponsor gives an image model of its picture for the key window's
    // idiom (without an address when that picture is missing), its tap's link
    // and tags; none gives the default image.
    MarketsPlaySponsorTopCellViewModel(const std::optional<SectionSponsorItem>& sponsor,
                                       rx::PublishRelay<MarketsPlayHubAction> actionRelay, std::string defaultImageName);
};

// A player's row of a kind's hub: badge, name, club, the under-age badge and one value.
struct CORE_EXPORT MarketsPlayHubPlayerRow {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::string value;
    // The limit's badge for a player at most that old; none without a limit.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

// Its cell: the kind's cell makes and lays out the outlets; showing a row and reuse are these.
class CORE_EXPORT MarketsPlayHubPlayerCell : public ui::CollectionViewCell {
public:
    ~MarketsPlayHubPlayerCell() override;
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayHubPlayerRow& row);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamLabel;
    std::shared_ptr<ui::Label> playerValue;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

// The head of a hub's state card, its outlets named "<owner>.<outlet>": the
// card on the screen's ground with rounded corners, the kind's white glyph on
// the market's coloured circle, the name over the kind and the information
// button, whose taps open the market's rules.
class CORE_EXPORT MarketsPlayHubStateCardCell : public ui::CollectionViewCell {
public:
    explicit MarketsPlayHubStateCardCell(const std::string& owner);
    ~MarketsPlayHubStateCardCell() override;
    void prepareForReuse() override;
    // Until the next reuse.
    void bindInfoButton(rx::PublishRelay<MarketsPlayHubAction> actionRelay);

    std::shared_ptr<ui::View> marketIconContainer;
    std::shared_ptr<ui::ImageView> marketIcon;
    std::shared_ptr<ui::Label> marketNameLabel;
    std::shared_ptr<ui::Label> marketTypeLabel;
    std::shared_ptr<ui::Button> infoButton;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::View> infoContainer;
    rx::DisposeBag disposeBag;
};

class CORE_EXPORT MarketsPlayGenericHubStateCell : public MarketsPlayHubStateCardCell {
public:
    static constexpr const char* typeName = "MarketsPlayGenericHubStateCell";
    MarketsPlayGenericHubStateCell();
    ~MarketsPlayGenericHubStateCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayGenericHubStateCellViewModel& model);

    std::shared_ptr<ui::View> operationsContainer;
    std::shared_ptr<LabelLarge> operationLabel;

private:
    // The cell ends under the operations counter when it shows, else under the summary.
    std::shared_ptr<ui::LayoutConstraint> operationsBottom_, summaryBottom_;
};

class CORE_EXPORT MarketsPlayInfoHubCell : public ui::CollectionViewCell, public MarketsPlayInfoRow {
public:
    static constexpr const char* typeName = "MarketsPlayInfoHubCell";
    MarketsPlayInfoHubCell();
    std::string className() const override { return typeName; }
};

// Element kind and reuse identifier "MarketsPlayHubGenericHeader"; the kind
// that shows it sets the label's text.
class CORE_EXPORT MarketsPlayHubGenericHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MarketsPlayHubGenericHeader";
    MarketsPlayHubGenericHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<LabelMedium> label;
};

class CORE_EXPORT MarketsPlaySponsorTopCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySponsorTopCell";
    MarketsPlaySponsorTopCell();
    ~MarketsPlaySponsorTopCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlaySponsorTopCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<ui::Button> backButton;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> imageTaps_;
};

// The order every hub (standard, quotation, trades, sealed bid, smart
// auction, hidden releases) builds its sections in, from each new item: the
// sponsor header on a phone (section `smartAuctionMarket` for every kind),
// the state cell, an information cell when the market cannot be played
// (another division, paused, closed; another division ends the list), then
// the kind's own sections while it runs.
enum class MarketsPlayHubSectionKind { header, hubState, info, kind };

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

using MarketsPlayHubSection = ui::SectionModel<MarketsPlayHubSectionKind, MarketsPlayHubCellType>;

struct CORE_EXPORT MarketsPlayHubSectionsContext {
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsUserRepository> userRepository;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
};

// The state row is the item's generic card unless `stateRow` gives the kind's
// own (from the state and whether the market is another division's);
// `kindSections` is asked only for a running market of the user's division.
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlayHubSections(
    const MarketsPlayItem& item, const MarketsPlayHubSectionsContext& context, bool isPhone,
    const std::function<std::vector<MarketsPlayHubSection>()>& kindSections = {},
    const std::function<MarketsPlayHubCellType(MarketsPlayGenericState, bool)>& stateRow = {});

// The layouts of the hub's three shared sections: the sponsor header (220
// points), the state cell (estimated 128, risen 20 points into the header)
// and the information cell (estimated 200); each one full-width item.
class CORE_EXPORT MarketsPlayHubLayoutProvider {
public:
    // A section of full-width items of that height, one above the other.
    static ui::LayoutSection fullWidthSection(ui::LayoutDimension height);
    ui::LayoutSection headerSection() const;
    ui::LayoutSection hubStateSection() const;
    ui::LayoutSection infoSection() const;
};

// The routes a kind's hub reaches: the kind's first screen (main), the roster
// rules with the team's roster, the user's roster, the market's rules, and leaving.
struct MarketsPlayHubRoute {
    enum class Kind { main, rosterRules, myRoster, rules, pop };
    Kind kind = Kind::main;
    std::optional<MarketsPlayRosterInfo> rosterInfo;

    static MarketsPlayHubRoute rosterRules(MarketsPlayRosterInfo info) { return {Kind::rosterRules, std::move(info)}; }
    static MarketsPlayHubRoute myRoster(MarketsPlayRosterInfo info) { return {Kind::myRoster, std::move(info)}; }
    static MarketsPlayHubRoute rules() { return {Kind::rules, std::nullopt}; }
    static MarketsPlayHubRoute pop() { return {Kind::pop, std::nullopt}; }
};

} // namespace drovo
