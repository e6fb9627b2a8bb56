#pragma once
// A three-state sort toggle of a row of sort buttons: none, ascending,
// descending, and round again. Placed by layout files only; the owning
// screen resets the other buttons of its row to wild (no image).
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

class CORE_EXPORT SortButton : public ui::Button {
public:
    enum class SortingState { ascending, descending, wild };

    explicit SortButton(ui::FromNib nib, ui::Rect frame = {});

    SortingState currentState = SortingState::wild;
    // wild → ascending ("sort_arrow_ascending") → descending
    // ("sort_arrow_descending") → wild (no image).
    void toggle();

    // "Lato-Bold" 12 titles, tinted in the title colour, 4 points before the image.
    void awakeFromNib() override;
};

} // namespace drovo
