/*
 * Declares the placeholder row that a smart-auction list shows while it has no rounds: one label,
 * and a type name shared by the class and its instances.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardRoundsListEmptyCell : public ui::TableViewCell {
public:
    MarketsCreateWizardRoundsListEmptyCell();
    static constexpr const char* typeName = "MarketsCreateWizardRoundsListEmptyCell";
    std::string className() const override { return typeName; }
    // Held weakly, so lock it before use.
    std::weak_ptr<ui::Label> label;
};

} // namespace drovo
