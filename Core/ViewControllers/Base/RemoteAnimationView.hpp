#pragma once
// A view that plays a vector animation loaded from an address, the one for
// its appearance (dark: the model's dark address, otherwise the light one),
// loading the other one when the appearance changes. Loads go through one
// process-wide session and animation cache. The newest configuration and
// appearance win: a load still running when the view is configured again or
// changes appearance is not cancelled, but what it brings is dropped. A failed
// load of the current address leaves the view without animation.
#include <functional>
#include <memory>

#include "Core/ViewControllers/Base/RemoteLottieViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class AnimationView;
struct VectorAnimation;
} // namespace ui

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
    // Starts the load of the address; only the latest one shows.
    void load(const fnd::URL& url);
    void show(std::shared_ptr<const ui::VectorAnimation> animation);
    unsigned long loadGeneration_ = 0;
};

} // namespace drovo
