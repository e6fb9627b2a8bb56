#pragma once
// One step of the set-up checklist: its picture, title and description; a
// tap sends the step's route to the checklist.
#include <functional>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ImageView;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

struct SetupStepViewModel;

class CORE_EXPORT SetupStepView : public ui::View {
public:
    explicit SetupStepView(ui::Rect frame = {});

    void configure(const SetupStepViewModel& model);
    void didMoveToSuperview() override;

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;
    rx::DisposeBag disposeBag;

private:
    struct Taps;
    std::shared_ptr<Taps> taps_;
    std::function<void(ui::View&)> pinContent_;
};

} // namespace drovo
