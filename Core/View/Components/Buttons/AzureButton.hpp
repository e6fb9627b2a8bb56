#pragma once
// An older button with a fixed look: light blue, 8-point corners and a glow
// of the same blue.
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

class CORE_EXPORT AzureButton : public ui::Button {
public:
    explicit AzureButton(ui::Rect frame = {});
    explicit AzureButton(ui::FromNib nib, ui::Rect frame = {});
    // Settable from layout files; it changes nothing in the look.
    bool isDashed = false;

private:
    void setUpAzureLook();
};

} // namespace drovo
