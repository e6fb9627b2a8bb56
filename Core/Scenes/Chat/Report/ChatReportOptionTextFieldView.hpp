#pragma once
// The report form's category field: a bordered field without edit menu or
// caret (its input view is the category picker), a caption over its top
// border and an arrow that points up while the field is being edited. A tap
// anywhere on the field starts editing; the arrow toggles it.
#include <cstddef>
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class GestureRecognizer;
} // namespace ui

namespace drovo {

class BodySmall;

// A text field that offers no edit actions, draws no caret and shows no selection.
class CORE_EXPORT ChatNoMenuTextField : public ui::TextField {
public:
    using ui::TextField::TextField;
    bool canPerformAction(ui::EditAction) const override { return false; }
    ui::Rect caretRect(std::size_t) const override { return {}; }
    std::vector<ui::Rect> selectionRects(ui::TextRange) const override { return {}; }
};

class CORE_EXPORT ChatReportOptionTextFieldView : public ui::View {
public:
    explicit ChatReportOptionTextFieldView(ui::Rect frame = {0, 0, 60, 60});
    ~ChatReportOptionTextFieldView() override;

    void handleTap(ui::GestureRecognizer& recognizer);

    std::shared_ptr<ChatNoMenuTextField> optionTextField;
    std::shared_ptr<BodySmall> titleLabel;
    std::shared_ptr<ui::Button> arrowButton;
    std::shared_ptr<ui::View> textFieldOverlayView;
    rx::DisposeBag disposeBag;
    rx::BehaviorRelay<bool> isOptionTextFieldFocusedRelay{false};
};

} // namespace drovo
