#pragma once
// The Velandra simulation's answer as the results screen shows it: the user's
// team on the left, the opponent's on the right when he was simulated too, the
// first eleven of each list under the starters header (always eleven rows),
// the rest under the bench header. Built once; taps open a player's detail or
// the sponsor's link.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultPlayerCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultStartersHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace rx {}

namespace ui {
class ViewController;
}

namespace drovo {

class SectionSponsorGetSponsorItemUseCase;
struct VelandraSimulatorResponse;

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
