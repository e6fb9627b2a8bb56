/*
 * Shows one team that has its own number of purchases, in the shared row layout. The base holds
 * the outlets for names and picture, and `configure` takes the values from a row model of the
 * selections list.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionsListViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// A customised team: its number of purchases and the remove button.
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionListCell : public MarketsCreateKindWizRowCell {
public:
    // Static, so it can be read without a cell; the text is written by hand and must follow a
    // rename of the class.
    static constexpr const char* typeName = "MarketsCreateQuotationTeamsSelectionListCell";
    MarketsCreateQuotationTeamsSelectionListCell();

    std::weak_ptr<ui::Label>& teamNameLabel = titleLabel;
    std::weak_ptr<ui::Label>& managerNameLabel = detailLabel;
    std::weak_ptr<pictoran::DownloadableImageView>& teamImage = picture;

    void configure(const MarketsCreateQuotationTeamsSelectionListCellViewModel& model);
};

} // namespace drovo
