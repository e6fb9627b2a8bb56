#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorRequest.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT VelandraSimSelectionPlayerViewModel {
public:
    VelandraSimSelectionPlayerViewModel(std::int64_t id, bool isRedacted, std::string nameText, std::vector<PlayerRole> roles,
                                        std::string buttonImage);
    std::int64_t id = 0;
    bool isRedacted = false;
    std::string nameText;
    std::vector<PlayerRole> roles;
    // The image name of the select button.
    std::string buttonImage;
    // Taps on the select button report `id` on the relay.
    void bindSelect(const rx::PublishRelay<std::int64_t>& relay);
    void selectTapped() const;
    // The same player with another button image, still bound.
    VelandraSimSelectionPlayerViewModel withButtonImage(std::string image) const;

private:
    std::optional<rx::PublishRelay<std::int64_t>> select_;
};

} // namespace drovo
