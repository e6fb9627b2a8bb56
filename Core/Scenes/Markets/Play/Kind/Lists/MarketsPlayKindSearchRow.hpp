#pragma once
#include <memory>
#include <optional>
#include <variant>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"

namespace drovo {

class MarketsPlayMovementCellViewModel;
struct MarketsPlayTokenMovementCellViewModel;
struct MarketsPlayTradesProposalTableCellViewModel;

// A row of one kind's movements list, as that kind's cell shows it.
using MarketsPlayKindMovementRow = std::variant<std::shared_ptr<const MarketsPlayMovementCellViewModel>,
                                                std::shared_ptr<const MarketsPlayTokenMovementCellViewModel>,
                                                std::shared_ptr<const MarketsPlayTradesProposalTableCellViewModel>>;

// The row's model, none when it holds another kind's (or nothing).
template <class Row>
const Row* marketsPlayKindRowAs(const MarketsPlayKindMovementRow& row) {
    const auto* held = std::get_if<std::shared_ptr<const Row>>(&row);
    return held ? held->get() : nullptr;
}

inline bool marketsPlayKindRowIsSet(const MarketsPlayKindMovementRow& row) {
    return std::visit([](const auto& held) { return held != nullptr; }, row);
}

// One row: the kind's own row model, read back with `as`, or a found team.
struct MarketsPlayKindSearchRow : TaggedCases<MarketsPlayKindSearchRow> {
    enum class Kind { movement, team };
    Kind kind = Kind::movement;
    MarketsPlayKindMovementRow movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
    template <class Row>
    const Row* as() const {
        return kind == Kind::movement ? marketsPlayKindRowAs<Row>(movement) : nullptr;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::movement, &MarketsPlayKindSearchRow::movement>,
                                 TaggedCase<Kind::team, &MarketsPlayKindSearchRow::team>>;
};

} // namespace drovo
