/*
 * Declares the placeholder row of a sealed-bid list without rounds; it differs from the
 * smart-auction one in its names and its label's type.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSealedBidRoundsListEmptyCell : public ui::TableViewCell {
public:
    MarketsCreateWizardSealedBidRoundsListEmptyCell();
    // className() returns this same constant, so the two names cannot drift apart.
    static constexpr const char* typeName = "MarketsCreateWizardSealedBidRoundsListEmptyCell";
    std::string className() const override { return typeName; }
    std::weak_ptr<TitleMedium> label;
};

} // namespace drovo
