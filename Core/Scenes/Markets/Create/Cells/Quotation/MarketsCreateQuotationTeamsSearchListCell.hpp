/*
 * Shows one found team in the shared row layout. The cell adds no outlets of its own: it gives the
 * base's outlets team names, and `configure` takes the values to show from a row model of the
 * search.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSearchViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// A found team: the box that tells a chosen one.
class CORE_EXPORT MarketsCreateQuotationTeamsSearchListCell : public MarketsCreateKindWizRowCell {
public:
    static constexpr const char* typeName = "MarketsCreateQuotationTeamsSearchListCell";
    MarketsCreateQuotationTeamsSearchListCell();

    // These four are references bound to this cell's own base fields, so an outlet set under
    // either name is seen under both.
    std::weak_ptr<ui::Label>& teamNameLabel = titleLabel;
    std::weak_ptr<ui::Label>& managerNameLabel = detailLabel;
    std::weak_ptr<pictoran::DownloadableImageView>& teamImage = picture;
    std::weak_ptr<CheckBoxButton>& addTeamCheckBoxButton = checkBox;

    void configure(const MarketsCreateQuotationTeamsSearchListCellViewModel& model);
};

} // namespace drovo
