#pragma once
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class RoundedView;

class CORE_EXPORT MarketsPlayTradesProposalCreditsView : public ui::View {
public:
    explicit MarketsPlayTradesProposalCreditsView(ui::Rect frame = {0, 0, 40, 40});
    ui::Size intrinsicContentSize() const override { return {40, 40}; }
    // Hidden: a blank bubble that keeps its place (clear border and background, no image).
    void configure(const ui::Color& borderColor, bool isHidden);
    std::shared_ptr<RoundedView> container;
    std::shared_ptr<ui::ImageView> imageView;
};

} // namespace drovo
