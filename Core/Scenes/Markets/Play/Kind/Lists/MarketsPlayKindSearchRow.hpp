#pragma once
#include <memory>
#include <optional>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"

namespace drovo {

// One row: the kind's own row model, read back with `as`, or a found team.
struct MarketsPlayKindSearchRow : TaggedCases<MarketsPlayKindSearchRow> {
    enum class Kind { movement, team };
    Kind kind = Kind::movement;
    std::shared_ptr<const void> movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
    template <class Row>
    const Row* as() const {
        return kind == Kind::movement ? static_cast<const Row*>(movement.get()) : nullptr;
    }
};

} // namespace drovo
