#pragma once
// A view that plays a vector animation loaded from an address, the one for
// its appearance (dark: the model's dark address, otherwise the light one),
// loading the other one when the appearance changes. Loads go through one
// process-wide session and animation cache; a load still running when the
// view is configured again is not cancelled, and the last one to finish
// wins. A failed load leaves the view without animation.
#include <functional>
#include <memory>

#include "Core/ViewControllers/Base/RemoteLottieViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class AnimationView;
struct VectorAnimation;
}

namespace drovo {

class CORE_EXPORT RemoteAnimationView : public ui::View {
public:
    explicit RemoteAnimationView(ui::Rect frame = {});
    explicit RemoteAnimationView(ui::FromNib nib, ui::Rect frame = {});
    ~RemoteAnimationView() override;

    // Set by configure: loads what suits the traits it is given.
    std::function<void(const ui::TraitCollection&)> traitProvider;
    // Made with the view, filling it.
    const std::shared_ptr<ui::AnimationView> animationView;
    bool shouldLoop = false;

    void configure(const RemoteLottieViewModel& model);
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void layoutSubviews() override;

    // Forgets the process-wide animation cache (tests).
    static void removeAllCachedAnimations();

private:
    void show(std::shared_ptr<const ui::VectorAnimation> animation);
};

} // namespace drovo
