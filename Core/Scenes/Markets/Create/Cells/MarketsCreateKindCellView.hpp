#pragma once
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// ---- frame

// A view of the cell kit: named once (its class name, and unless told
// otherwise its accessibility identifier), it lays its content out when it
// first enters a superview, once its maker has set how it stands (a column or
// a row).
class MarketsCreateKindCellView : public ui::View {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        // Placed once: a view moved to another holder keeps its content's constraints.
        if (!placed_) placeContent();
        placed_ = true;
    }
    std::string className() const override { return name_; }

protected:
    MarketsCreateKindCellView(std::string name, ui::Rect frame, bool identified = true)
        : ui::View(frame), name_(std::move(name)) {
        if (identified) accessibilityIdentifier = name_;
    }
    // What the view places only once it is held (its column or row form is known by then).
    virtual void placeContent() {}

private:
    std::string name_;
    bool placed_ = false;
};

} // namespace drovo
