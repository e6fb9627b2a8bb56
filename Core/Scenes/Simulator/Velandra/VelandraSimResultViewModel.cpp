/*
 * Turns a simulator response into table sections and reacts to taps. The constructor fetches the
 * sponsor, builds the starters section and, if needed, the bench section, then subscribes to two
 * relays kept in Impl. Rows and header receive copies of those relays, so taps arrive here only
 * because copies of a relay share one stream. Player taps open a detail screen from the reference
 * controller, which has to be set separately, and sponsor taps open a link and log it.
 */
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorResponse.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultPlayerCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultPlayerViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultStartersHeaderViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// Alpha for a starting module that was replaced and for a player who did not play.
constexpr double velandraSimDimmed = 0.3;

std::string velandraSimNoFormation() { return localizedString("velandra_sim.no_formation"); }

} // namespace

// For example, initial module 343 and final module 352 show both, with the starting one at 0.3. If
// both are 343, the modified one is hidden and the starting one stays at 1.0.
VelandraSimResultStartersHeaderViewModel VelandraSimResultStartersHeaderViewModel::make(
    const VelandraSimulatorTeam& homeTeam, const std::optional<VelandraSimulatorTeam>& awayTeam, bool hasTwoTeams,
    const std::optional<SectionSponsorItem>& sponsorItem, rx::PublishRelay<rx::Void> sponsorTapped) {
    VelandraSimResultStartersHeaderViewModel model;
    model.homeStartingFormation =
        homeTeam.initialModule.empty() ? velandraSimNoFormation() : dashedModule(homeTeam.initialModule);
    model.homeModifiedFormation = dashedModule(homeTeam.finalModule);
    // The raw modules are compared, not the displayed texts. An empty initial module with a filled
    // final one therefore counts as a change, and the placeholder text is dimmed.
    model.isHomeModifiedFormationHidden = model.homeModifiedFormation.empty() || homeTeam.initialModule == homeTeam.finalModule;
    model.homeStartingFormationAlpha = model.isHomeModifiedFormationHidden ? 1.0 : velandraSimDimmed;
    // Visibility follows the caller's flag, not the presence of a second team in the response.
    model.isAwayFormationHidden = !hasTwoTeams;
    model.awayStartingFormation =
        awayTeam && !awayTeam->initialModule.empty() ? dashedModule(awayTeam->initialModule) : velandraSimNoFormation();
    model.awayModifiedFormation = awayTeam ? dashedModule(awayTeam->finalModule) : "-";
    // The missing team is tested first because the last operand dereferences it.
    model.isAwayModifiedFormationHidden =
        !awayTeam || model.awayModifiedFormation.empty() || awayTeam->initialModule == awayTeam->finalModule;
    model.awayStartingFormationAlpha = model.isAwayModifiedFormationHidden ? 1.0 : velandraSimDimmed;
    model.sponsorTapped = std::move(sponsorTapped);
    // An item without an image URL leaves the banner hidden, although the view model still keeps
    // the item.
    if (sponsorItem)
        if (auto url = sponsorItem->imageURL()) {
            model.sponsorItem = sponsorItem;
            model.sponsorImageViewModel = pictoran::DownloadableImageViewModel(url, url);
            model.isSponsorHidden = false;
        }
    return model;
}

// Id, malus and alpha come from the response, so a player missing from storage still gets a model
// with a usable id.
VelandraSimResultPlayerViewModel VelandraSimResultPlayerViewModel::make(const VelandraSimulatorPlayer& player) {
    VelandraSimResultPlayerViewModel model;
    model.playerId = player.id;
    model.isMalusHidden = player.malus == 0;
    model.viewAlpha = player.played ? 1.0 : velandraSimDimmed;
    auto stored = RLM_Calciatori::players({player.id});
    if (!stored.empty()) {
        model.playerName = stored.front()->n();
        model.roles = stored.front()->roles(true);
    }
    return model;
}

// Lives behind a shared_ptr so that the tap handlers can hold it weakly.
struct VelandraSimResultViewModel::Impl {
    std::vector<VelandraSimResultSection> sections;
    std::optional<SectionSponsorItem> sponsorItem;
    // Weak because a controller may own the view model; a strong pointer back would keep both
    // alive for good.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::PublishRelay<std::int64_t> selectedPlayerId;
    rx::PublishRelay<rx::Void> sponsorTapped;
    rx::DisposeBag disposeBag;

    void openPlayerDetail(std::int64_t playerId) const {
        // With no controller set, or one already gone, the tap is dropped.
        if (auto screen = referenceController.lock()) showPlayerDetail(*screen, playerId);
    }
    void openSponsorLink() const {
        // Without a link nothing is opened and nothing is logged.
        if (!sponsorItem || !sponsorItem->tap || !sponsorItem->tap->link) return;
        ui::Application::shared().open(*sponsorItem->tap->link);
        FirebaseAnalyticsManager::shared().logEvent(sponsorItem->tap->analyticsTag);
    }
};

namespace {

// Covers the half-open range from..to. With 14 home and 12 away players, the range 11..14 gives
// three rows: index 11 has both players, 12 and 13 only the home one.
std::vector<VelandraSimResultPlayerCellViewModel> velandraSimRows(std::size_t from, std::size_t to,
                                                                  const std::vector<VelandraSimulatorPlayer>& home,
                                                                  const std::vector<VelandraSimulatorPlayer>& away,
                                                                  bool hasTwoTeams,
                                                                  const rx::PublishRelay<std::int64_t>& selected) {
    std::vector<VelandraSimResultPlayerCellViewModel> rows;
    for (auto p = from; p < to; ++p) {
        VelandraSimResultPlayerCellViewModel row;
        // The bounds check guards the index and leaves the optional empty past the end of a
        // shorter list.
        if (p < home.size()) row.homePlayerModel = VelandraSimResultPlayerViewModel::make(home[p]);
        if (p < away.size()) row.awayPlayerModel = VelandraSimResultPlayerViewModel::make(away[p]);
        row.hasTwoTeams = hasTwoTeams;
        row.selectedPlayerId = selected;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

VelandraSimResultViewModel::VelandraSimResultViewModel(const VelandraSimulatorResponse& response, bool hasTwoTeams,
                                                       std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    if (!sponsorUseCase) sponsorUseCase = std::make_shared<SectionSponsorGetSponsorItemUseCase>();
    // Must run before the header is made, since the header takes its sponsor from here.
    s.sponsorItem = sponsorUseCase->execute(SectionSponsor::Section::velandraSimulator, SectionSponsor::SubSection::main);
    // The opener shows nothing without a team; an empty answer still builds an empty screen.
    const VelandraSimulatorTeam homeTeam = response.teams.empty() ? VelandraSimulatorTeam{} : response.teams[0];
    std::optional<VelandraSimulatorTeam> awayTeam;
    if (response.teams.size() > 1) awayTeam = response.teams[1];
    const auto& home = homeTeam.players;
    // Gives the away reference a lasting empty list to bind to when there is no second team.
    static const std::vector<VelandraSimulatorPlayer> none;
    const auto& away = awayTeam ? awayTeam->players : none;
    const auto longest = std::max(home.size(), away.size());
    VelandraSimResultSectionType starters{
        VelandraSimResultSectionType::Kind::starters,
        VelandraSimResultStartersHeaderViewModel::make(homeTeam, awayTeam, hasTwoTeams, s.sponsorItem, s.sponsorTapped)};
    s.sections.push_back({starters, velandraSimRows(0, 11, home, away, hasTwoTeams, s.selectedPlayerId)});
    // The longer list decides: 11 home and 15 away players give four bench rows with an empty home
    // half.
    if (longest > 11)
        s.sections.push_back({{VelandraSimResultSectionType::Kind::bench, std::nullopt},
                              velandraSimRows(11, longest, home, away, hasTwoTeams, s.selectedPlayerId)});
    // The subscriptions sit in Impl's own bag, so capturing a strong pointer would make Impl keep
    // itself alive and never be freed.
    std::weak_ptr<Impl> weak = impl_;
    s.selectedPlayerId.asObservable()
        .subscribe([weak](std::int64_t id) {
            if (auto self = weak.lock()) self->openPlayerDetail(id);
        })
        .disposed(s.disposeBag);
    s.sponsorTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->openSponsorLink();
        })
        .disposed(s.disposeBag);
}

VelandraSimResultViewModel::~VelandraSimResultViewModel() = default;

rx::Driver<std::vector<VelandraSimResultSection>> VelandraSimResultViewModel::data() const {
    return rx::Driver<std::vector<VelandraSimResultSection>>::just(impl_->sections);
}
// The reference stays valid only while Impl lives; copy the sections to keep them longer.
const std::vector<VelandraSimResultSection>& VelandraSimResultViewModel::sections() const { return impl_->sections; }
const std::optional<SectionSponsorItem>& VelandraSimResultViewModel::sponsorItem() const { return impl_->sponsorItem; }
// Null until a controller is set, and again once it has been destroyed.
std::shared_ptr<ui::ViewController> VelandraSimResultViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
void VelandraSimResultViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

} // namespace drovo
