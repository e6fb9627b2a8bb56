#pragma once
// The wizard's cell kit: the plain view models the wizard builds for each
// cell, the frame (a cell's container with its title row, input area and
// info or error line, the progress bar's step and the bottom bar of two
// buttons), and the value and number cells that sit in it. A cell shows what
// its view model holds and sends one action with its page item; it never
// changes its own display. Outlets are built in code, named "<View>.<outlet>",
// and held weakly (the view tree owns them).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateNumberFieldLink.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreatePopupTyping.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateTextEdit.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardMaxNumberCellViewModelPtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardBoolCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardBoolCellItem.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardBoolCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardBoolCellViewState.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardButtonsView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardColorCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardColorCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardColorSelectorCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardContextualCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardContextualCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardIntInputCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardIntInputCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardMaxNumberCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardMaxNumberCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardPopupCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardPopupCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardProgressBarItem.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardProgressBarItemViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTextCell.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTextCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/DisposeBag.hpp"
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

class LoaderButton;
class MarketsCreateWizardCellContainer;
class RoundedView;
class SurfaceLargeButton;

} // namespace drovo
