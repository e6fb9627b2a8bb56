#pragma once
// The role badge left of a classic role group of the roster-complete grid.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class RoundedView;

class CORE_EXPORT RosterCompleteRoleView : public ui::CollectionReusableView {
public:
    using ui::CollectionReusableView::CollectionReusableView;
    std::weak_ptr<RoundedView> roundView;
    std::weak_ptr<ui::Label> label;
    // Its layout file, under its class name.
    static void registerLayout();
};

} // namespace drovo
