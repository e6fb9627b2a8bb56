/*
 * Declares the wizard's bar with a back and a forward button, whose forward side follows a state
 * passed in from outside. Both buttons are held weakly, so lock them before use.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class LoaderButton;
class SurfaceLargeButton;

class CORE_EXPORT MarketsCreateWizardButtonsView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardButtonsView(ui::Rect frame = {});

    std::weak_ptr<SurfaceLargeButton> backButton;
    std::weak_ptr<LoaderButton> forwardButton;
    // A bar has a back button unless told otherwise.
    bool hasBackButton = true;

    void setupTitles();
    // Enabled by the state's flag, titled for next or save; loading ends.
    void applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state);
};

} // namespace drovo
