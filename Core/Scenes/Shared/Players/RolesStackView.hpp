#pragma once
// Up to three round role badges stacked vertically, overlapping by 4 points.
// Only a Velandra league shows more than the first, and a compact stack in a
// Velandra league shows it without text. Badges a configuration does not
// touch keep what they showed until reset.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class StackView;
}

namespace drovo {

class CircleView;
class CircleViewViewModel;
class RolesStackViewModel;

class CORE_EXPORT RolesStackView : public ui::View {
public:
    explicit RolesStackView(ui::Rect frame = {});
    explicit RolesStackView(ui::FromNib nib, ui::Rect frame = {});
    ~RolesStackView() override;

    const std::shared_ptr<CircleView>& firstCircleView();
    const std::shared_ptr<CircleView>& secondCircleView();
    const std::shared_ptr<CircleView>& thirdCircleView();
    const std::shared_ptr<ui::StackView>& circlesStackView();

    void configure(const RolesStackViewModel& model);
    // For cell reuse: every badge clear and without text.
    void reset();

private:
    void setUp();
    static void show(CircleView& circle, const CircleViewViewModel& model, bool withText);
    std::shared_ptr<CircleView> first_, second_, third_;
    std::shared_ptr<ui::StackView> stack_;
};

} // namespace drovo
