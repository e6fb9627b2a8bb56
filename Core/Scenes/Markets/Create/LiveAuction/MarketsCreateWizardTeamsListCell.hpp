#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// A team row of either list: logo, names, a check box; the whole row is its tap target.
class CORE_EXPORT MarketsCreateWizardTeamsListCell : public MarketsCreateKindWizRowCell {
public:
    explicit MarketsCreateWizardTeamsListCell(std::string typeName);

    std::weak_ptr<pictoran::DownloadableImageView>& teamImage = picture;
    std::weak_ptr<ui::Label>&teamNameLabel = titleLabel, &coachNameLabel = detailLabel;
    std::weak_ptr<CheckBoxButton>& checkBoxButton = checkBox;

    void configure(const MarketsCreateWizardTeamsListCellViewModel& model);
};

} // namespace drovo
