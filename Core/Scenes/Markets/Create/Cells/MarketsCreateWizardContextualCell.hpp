/*
 * Offers a choice from a menu under a title and shows the current one. The cell keeps no view
 * model of its own: the menu's entries carry all that they send, and `configure` replaces them
 * together with the texts.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardContextualCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// ---- contextual menu

class CORE_EXPORT MarketsCreateWizardContextualCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardContextualCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardContextualCell"; }

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<LabelLarge> selectionLabel;
    std::weak_ptr<ui::MenuButton> contextMenuButton;

    // A model that is not enabled dims the content and stops its touches.
    void configure(const MarketsCreateWizardContextualCellViewModel& model);
};

} // namespace drovo
