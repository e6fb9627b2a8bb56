#pragma once
// An older button of the account and league-joining screens: "azul" while
// enabled, pale grey-blue while disabled, white titles, "Lato-SemiBold" 16.
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

class CORE_EXPORT AzulButton : public ui::Button {
public:
    explicit AzulButton(ui::Rect frame = {});
    explicit AzulButton(ui::FromNib nib, ui::Rect frame = {});
    // The background follows.
    void setEnabled(bool enabled) override;

private:
    void setUpAzulLook();
    void applyAzulBackground();
};

} // namespace drovo
