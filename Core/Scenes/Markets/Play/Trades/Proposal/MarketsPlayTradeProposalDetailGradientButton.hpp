#pragma once
// The trade proposal detail's gradient buttons, accept and reject.
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace ui {
class GradientLayer;
} // namespace ui

namespace drovo {

// Draws its own horizontal gradient of two colour assets, rounded 25.
class CORE_EXPORT MarketsPlayTradeProposalDetailGradientButton : public ui::Button {
public:
    MarketsPlayTradeProposalDetailGradientButton(ui::Rect frame, std::string firstColor, std::string secondColor);
    void layoutSubviews() override;
    // Absent until the first layout.
    std::shared_ptr<ui::GradientLayer> gradientLayer;

private:
    std::string firstColor_;
    std::string secondColor_;
};

// Always reads "Accetta", whatever title it was given.
class CORE_EXPORT MarketsPlayTradeProposalDetailAcceptButton : public MarketsPlayTradeProposalDetailGradientButton {
public:
    explicit MarketsPlayTradeProposalDetailAcceptButton(ui::Rect frame = {});
    void layoutSubviews() override;
};

class CORE_EXPORT MarketsPlayTradeProposalDetailRejectButton : public MarketsPlayTradeProposalDetailGradientButton {
public:
    explicit MarketsPlayTradeProposalDetailRejectButton(ui::Rect frame = {});
};

} // namespace drovo
