#pragma once
// A player as the pitch and bench cells of the line-up editor draw him: photo,
// name, percentage and its colour, status icon, the roles of the place he
// stands in and the malus marker. One per player while the editor is open;
// its place and malus marker change as he moves, the rest is fixed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class Image;
}

namespace drovo {

struct SetLineupPositionCellViewModel;

class CORE_EXPORT SetLineupPlayerCellViewModel {
public:
    SetLineupPlayerCellViewModel(const FormationPlayer& player, const SetLineupPositionCellViewModel& position, bool rolesEnabled,
                                 bool isMalus, bool isAdmin);
    ~SetLineupPlayerCellViewModel();
    SetLineupPlayerCellViewModel(const SetLineupPlayerCellViewModel&) = delete;
    SetLineupPlayerCellViewModel& operator=(const SetLineupPlayerCellViewModel&) = delete;

    std::int64_t id() const;
    // The player's photo address.
    const std::string& imageURL() const;
    const std::string& name() const;
    // Grey for a substitute of his club (or one who comes on), green above
    // 64%, orange otherwise.
    const ui::Color& percentualColor() const;
    const std::vector<PlayerRole>& roles() const;
    // Injured or banned; none otherwise.
    std::shared_ptr<ui::Image> statusImage() const;
    // Hidden in administrator editing.
    rx::Driver<bool> statusImageHidden() const;
    rx::BehaviorRelay<std::optional<PlayerRole>> firstPositionRole() const;
    rx::BehaviorRelay<bool> malusHidden() const;
    rx::Driver<std::int64_t> percentual() const;
    // Hidden while the roles are shown, and in administrator editing.
    rx::Driver<bool> percentualHidden() const;
    rx::BehaviorRelay<bool> rolesEnabled() const;
    rx::BehaviorRelay<std::optional<PlayerRole>> secondPositionRole() const;
    rx::BehaviorRelay<std::int64_t> percentualRelay() const;

    // The player stands in another place: its first and second roles and the
    // malus marker are published again (also when unchanged).
    void update(const SetLineupPositionCellViewModel& position, bool isMalus);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo
