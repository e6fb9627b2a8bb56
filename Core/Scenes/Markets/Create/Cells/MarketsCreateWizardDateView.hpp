/*
 * Declares the wizard row that picks a date: `configure` fills its picker, title and placeholder
 * from a `MarketsCreateWizardDateViewModel`, and `editingDidBegin` switches it over once the
 * picker is in use.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class DatePicker;
class Switch;
} // namespace ui

namespace drovo {

// ---- date

class CORE_EXPORT MarketsCreateWizardDateView : public MarketsCreateKindCellView {
public:
    // Just above 0.01, the alpha under which UIKit stops sending touches to a view, so the picker
    // can be as good as invisible and still take the tap.
    static constexpr double hiddenPickerAlpha = 0.01000001;
    explicit MarketsCreateWizardDateView(ui::Rect frame = {});

    std::weak_ptr<ui::DatePicker> datePicker;
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::StackView> placeHolderContainer;

    void configure(const MarketsCreateWizardDateViewModel& model);
    // The picker's editor opened: the picker shows, the placeholder goes.
    void editingDidBegin();

private:
    // Only declared here; a `shared_ptr` can be held to a type whose body the header does not
    // give.
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
