#pragma once
// The filled over required count right of a classic role group of the
// roster-complete grid.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT RosterCompleteConstraintsView : public ui::CollectionReusableView {
public:
    using ui::CollectionReusableView::CollectionReusableView;
    std::weak_ptr<ui::Label> label;
    // "F/Q", or "F/∞" without a required count: grey when there is none or
    // it is met exactly, red otherwise.
    void configure(int playersNumber, std::optional<int> maxPlayers);
    // Its layout file, under its class name.
    static void registerLayout();
};

} // namespace drovo
