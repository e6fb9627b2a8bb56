#include "Core/Scenes/Chat/Report/ChatReportOptionTextFieldView.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Labels/BodySmall.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Image> chatReportArrow(bool up) {
    auto image = ui::Image::systemNamed(up ? "arrowtriangle.up.fill" : "arrowtriangle.down.fill");
    return image ? image->withTintColor(ui::Color::black()) : nullptr;
}

} // namespace

ChatReportOptionTextFieldView::ChatReportOptionTextFieldView(ui::Rect frame) : ui::View(frame) {
    optionTextField = std::make_shared<ChatNoMenuTextField>();
    optionTextField->textColor = ui::Color::black();
    optionTextField->textAlignment = ui::TextAlignment::center;
    optionTextField->setPlaceholder(localizedString("chat_report_user.report_category_placeholder.title"));
    // The field's border is drawn by a frame behind it that fills the view:
    // the caption, drawn over the frame, interrupts it, and the text (the
    // field) keeps below the caption.
    auto border = std::make_shared<ui::View>();
    border->setUserInteractionEnabled(false);
    border->layer().borderWidth = 1;
    border->layer().borderColor = ui::Color::grey(2.0 / 3.0);
    border->layer().cornerRadius = 9;
    optionTextField->accessibilityIdentifier = "ChatReportUser.category";
    titleLabel = std::make_shared<BodySmall>();
    titleLabel->setText(localizedString("chat_report_user.report_category.title"));
    titleLabel->setBackgroundColor(ui::Color::white());
    titleLabel->accessibilityIdentifier = "ChatReportUser.categoryTitle";
    textFieldOverlayView = std::make_shared<ui::View>();
    textFieldOverlayView->setBackgroundColor(ui::Color::clear());
    textFieldOverlayView->accessibilityIdentifier = "ChatReportUser.categoryOverlay";
    arrowButton = std::make_shared<ui::Button>();
    arrowButton->setImage(chatReportArrow(false));
    arrowButton->accessibilityIdentifier = "ChatReportUser.categoryArrow";
    layout::fill(border, *this);
    addSubview(optionTextField);
    addSubview(titleLabel);
    addSubview(textFieldOverlayView);
    addSubview(arrowButton);
    // The overlay fills the view, the field all of it below the caption; the
    // caption sits on the top border, 5 in from the leading edge, as wide as
    // its text; the arrow keeps to the trailing end.
    layout::activate({
        layout::atLeast(heightAnchor(), 60),
        layout::below(*optionTextField, *titleLabel),
        layout::edgesTo(*optionTextField, *this, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*textFieldOverlayView, *this),
        layout::equal(titleLabel->centerYAnchor(), topAnchor()),
        layout::edgesTo(*titleLabel, *this, {0, 5, 0, 0}, layout::edges::leading),
        layout::sizeOf(*arrowButton, 20, 20),
        layout::edgesTo(*arrowButton, *this, {0, 0, 0, 15}, layout::edges::trailing | layout::edges::centerY),
    });

    auto field = optionTextField;
    std::weak_ptr<ChatNoMenuTextField> weakField = field;
    auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer& recognizer) { handleTap(recognizer); });
    textFieldOverlayView->addGestureRecognizer(tap);
    auto focus = isOptionTextFieldFocusedRelay;
    ui::reactive::controlEvent(field, ui::editingDidBegin)
        .subscribe([focus](const rx::Void&) { focus.accept(true); })
        .disposed(disposeBag);
    ui::reactive::controlEvent(field, ui::editingDidEnd)
        .subscribe([focus](const rx::Void&) { focus.accept(false); })
        .disposed(disposeBag);
    std::weak_ptr<ui::Button> weakArrow = arrowButton;
    isOptionTextFieldFocusedRelay.asObservable()
        .subscribe([weakArrow](const bool& focused) {
            if (auto arrow = weakArrow.lock()) arrow->setImage(chatReportArrow(focused));
        })
        .disposed(disposeBag);
    ui::reactive::tap(arrowButton)
        .subscribe([weakField](const rx::Void&) {
            auto f = weakField.lock();
            if (!f) return;
            if (f->isEditing()) f->resignFirstResponder();
            else f->becomeFirstResponder();
        })
        .disposed(disposeBag);
}

ChatReportOptionTextFieldView::~ChatReportOptionTextFieldView() = default;

void ChatReportOptionTextFieldView::handleTap(ui::GestureRecognizer&) {
    // No shortcut bar above the picker: the field has no input assistant groups to remove here.
    optionTextField->becomeFirstResponder();
}

} // namespace drovo
