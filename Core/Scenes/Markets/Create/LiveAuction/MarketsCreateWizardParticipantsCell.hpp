#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsCellViewModel.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// ---- the screens, built in code; outlets "<class>.<outlet>"

// A team choice's wizard cell: its box, its error line and the model it shows
// (none once the cell is reused, its bindings gone with it).
template <class Model>
class MarketsCreateWizardTeamChoiceCell : public MarketsCreateKindModelCell<std::optional<Model>, ui::CollectionViewCell> {
public:
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<LabelSmall> errorLabel;

protected:
    using MarketsCreateKindModelCell<std::optional<Model>, ui::CollectionViewCell>::MarketsCreateKindModelCell;
};

class CORE_EXPORT MarketsCreateWizardParticipantsCell
    : public MarketsCreateWizardTeamChoiceCell<MarketsCreateWizardParticipantsCellViewModel> {
public:
    explicit MarketsCreateWizardParticipantsCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardParticipantsCell"; }

    std::weak_ptr<ui::Label> participantsTitle;
    std::weak_ptr<ui::View> participantCounterContainer;
    std::weak_ptr<ui::Label> counterLabel;
    std::weak_ptr<ui::Button> participantButton;

    void configure(const MarketsCreateWizardParticipantsCellViewModel& model);
    void setupTexts();
};

} // namespace drovo
