/*
 * Declares one variant row of the on/off cell: a check, a description, an optional note and a
 * button over the whole row. The row does not change its own tick when tapped; it sends its id,
 * and the tick follows from the next model it is given.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct MarketsCreateWizardBoolCellItemViewModel {
    std::string description;
    std::optional<std::string> info;
    bool isSelected = false;
    // Shared by the rows of one cell, so the id sent must tell them apart.
    rx::PublishRelay<std::int64_t> idSelectionRelay;
    std::int64_t id = 0;
};

// ---- on/off option

class CORE_EXPORT MarketsCreateWizardBoolCellItem : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardBoolCellItem(ui::Rect frame = {});

    std::weak_ptr<TitleMedium> descriptionLabel;
    std::weak_ptr<LabelSmall> infoLabel;
    std::weak_ptr<MarketsCheckView> checkView;
    std::weak_ptr<ui::Button> button;

    void configure(const MarketsCreateWizardBoolCellItemViewModel& model);

private:
    // Holds the tap subscription; configure() replaces it, so one tap gives one id.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
