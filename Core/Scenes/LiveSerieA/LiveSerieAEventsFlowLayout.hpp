#pragma once
// A player's event icons as a grid of 16-point squares (2 points apart), and
// how tall the grid is for a number of icons. The away player's layout runs
// right to left: it mirrors its collection view.
#include <cstdint>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT LiveSerieAEventsFlowLayout : public ui::CollectionViewFlowLayout {
public:
    enum class Direction { leftToRight = 0, rightToLeft = 1 };
    static std::optional<Direction> direction(int raw);

    explicit LiveSerieAEventsFlowLayout(Direction direction);

    Direction direction_ = Direction::leftToRight;

    void prepare() override;
    // 1 before the collection view has a width; else the items over W / item width, rounded up.
    std::int64_t numberOfRows(std::int64_t itemCount) const;
    // 0 before the collection view has a width.
    double contentHeight(std::int64_t itemCount) const;
};

} // namespace drovo
