#pragma once
// An older white button with a light-blue border and title and a soft shadow.
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

class CORE_EXPORT AzureBorderButton : public ui::Button {
public:
    explicit AzureBorderButton(ui::Rect frame = {});
    explicit AzureBorderButton(ui::FromNib nib, ui::Rect frame = {});

private:
    void setUpAzureBorderLook();
};

} // namespace drovo
