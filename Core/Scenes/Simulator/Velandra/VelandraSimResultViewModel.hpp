#pragma once
// The Velandra simulation's answer as the results screen shows it: the user's
// team on the left, the opponent's on the right when he was simulated too, the
// first eleven of each list under the starters header (always eleven rows),
// the rest under the bench header. Built once; taps open a player's detail or
// the sponsor's link.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/PlayerRole.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace rx {
struct Void;
}

namespace ui {
class ViewController;
}

namespace drovo {

class SectionSponsorGetSponsorItemUseCase;
struct VelandraSimulatorResponse;
struct VelandraSimulatorTeam;
struct VelandraSimulatorPlayer;

struct CORE_EXPORT VelandraSimResultStartersHeaderViewModel {
    bool isAwayFormationHidden = true;
    bool isHomeModifiedFormationHidden = true;
    bool isAwayModifiedFormationHidden = true;
    std::string homeStartingFormation;
    std::string homeModifiedFormation;
    std::string awayStartingFormation;
    std::string awayModifiedFormation;
    double homeStartingFormationAlpha = 1.0;
    double awayStartingFormationAlpha = 1.0;
    bool isSponsorHidden = true;
    std::optional<SectionSponsorItem> sponsorItem;
    std::optional<pictoran::DownloadableImageViewModel> sponsorImageViewModel;
    rx::PublishRelay<rx::Void> sponsorTapped;

    // Modules dashed; a changed module shows beside the dimmed starting one.
    static VelandraSimResultStartersHeaderViewModel make(const VelandraSimulatorTeam& homeTeam,
                                                         const std::optional<VelandraSimulatorTeam>& awayTeam,
                                                         bool hasTwoTeams, const std::optional<SectionSponsorItem>& sponsorItem,
                                                         rx::PublishRelay<rx::Void> sponsorTapped);
};

struct CORE_EXPORT VelandraSimResultPlayerViewModel {
    bool isMalusHidden = true;
    std::int64_t playerId = 0;
    // From the stored player; empty when he is not stored.
    std::string playerName;
    std::vector<PlayerRole> roles;
    double viewAlpha = 1.0;

    static VelandraSimResultPlayerViewModel make(const VelandraSimulatorPlayer& player);
};

struct VelandraSimResultPlayerCellViewModel {
    std::optional<VelandraSimResultPlayerViewModel> homePlayerModel;
    std::optional<VelandraSimResultPlayerViewModel> awayPlayerModel;
    bool hasTwoTeams = false;
    rx::PublishRelay<std::int64_t> selectedPlayerId;
};

struct VelandraSimResultSectionType {
    enum class Kind { starters, bench };
    Kind kind = Kind::starters;
    // Only for `starters`.
    std::optional<VelandraSimResultStartersHeaderViewModel> header;
};

using VelandraSimResultSection = ui::SectionModel<VelandraSimResultSectionType, VelandraSimResultPlayerCellViewModel>;

class CORE_EXPORT VelandraSimResultViewModel {
public:
    // The sponsor comes from the simulator's section, main slot; without a use
    // case one on the stored sponsors is made.
    VelandraSimResultViewModel(const VelandraSimulatorResponse& response, bool hasTwoTeams,
                               std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase = nullptr);
    ~VelandraSimResultViewModel();

    // Emits the sections once.
    rx::Driver<std::vector<VelandraSimResultSection>> data() const;
    const std::vector<VelandraSimResultSection>& sections() const;
    const std::optional<SectionSponsorItem>& sponsorItem() const;

    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
