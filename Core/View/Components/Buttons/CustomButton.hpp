#pragma once
// A plain button that tells its delegate, inside a 0.5-second animation, when
// its context menu is about to show and to end.
#include <memory>

#include "Core/View/Components/Buttons/ContextMenuTappedDelegate.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/MenuButton.hpp"

namespace drovo {

class CORE_EXPORT CustomButton : public ui::MenuButton {
public:
    using ui::MenuButton::MenuButton;
    std::weak_ptr<ContextMenuTappedDelegate> contextDelegate;

protected:
    void contextMenuWillDisplay() override;
    void contextMenuWillEnd() override;

private:
    void tellContextDelegate(bool isEnding);
};

} // namespace drovo
