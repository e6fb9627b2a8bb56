#pragma once
// A choice chip of the league forms' multiple-choice rows: a rounded label,
// "azul" on a pale "azul" ground when chosen, grey on white otherwise. The
// owning screen sets the text and `hasBeenSelected`, then applies the style.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Font;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT OnboardingFormPickCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "OnboardingFormPickCell";
    static constexpr double minimumLabelWidth = 60;

    explicit OnboardingFormPickCell(ui::Rect frame = {});
    explicit OnboardingFormPickCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    // The face its text is drawn in (Lato bold of 16 points).
    static ui::Font font();

    void setupView();
    void applySelectionStyle();
    void didMoveToSuperview() override;

    std::shared_ptr<ui::Label> label;
    bool hasBeenSelected = false;

private:
    bool pinned_ = false;
};

} // namespace drovo
