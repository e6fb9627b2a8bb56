#pragma once
// An administrator writes a communication: a title and a text (the text view
// shows a placeholder while empty). Save sends the insert once at a time; a
// success tells the delegate (the list), which closes this screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class Label;
class LayoutConstraint;
class ScrollView;
class TextField;
class TextFieldDelegate;
class TextView;
class TextViewDelegate;
}

namespace drovo {

class CommunicationNewControllerDelegate;

class CORE_EXPORT CommunicationNewController : public BaseXIBController {
public:
    explicit CommunicationNewController(std::weak_ptr<CommunicationNewControllerDelegate> delegate);
    ~CommunicationNewController() override;

    std::optional<std::string> screenName() const override { return "communication_league_new"; }
    void loadView() override;
    void viewDidLoad() override;

    virtual void setupViews();
    virtual bool isValid() const;
    virtual void scrollToTextViewIfCovered();
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    virtual void saveCommunication();
    void cancel();
    bool isSaving() const { return saving_; }

    // The text view's hooks (placeholder and growth) and the title's return key.
    void textViewDidBeginEditing();
    void textViewDidEndEditing();
    void textViewDidChange();
    bool titleShouldReturn();
    // Places the buttons bar from its constraint (no solver).
    void placeButtonsBar();

    std::string placeholder() const;

    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::Label> authorHeader;
    std::weak_ptr<ui::Label> authorLabel;
    std::weak_ptr<ui::Label> titleHeader;
    std::weak_ptr<ui::TextField> titleTextField;
    std::weak_ptr<ui::Label> textHeader;
    std::weak_ptr<ui::TextView> textView;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> saveButton;
    std::shared_ptr<ui::LayoutConstraint> textViewHeight;
    std::weak_ptr<ui::View> buttonsView;
    std::shared_ptr<ui::LayoutConstraint> buttonsViewConstraint;
    std::weak_ptr<ui::ScrollView> scrollView;
    double bottomViewHeight = 50;
    std::weak_ptr<CommunicationNewControllerDelegate> delegate;

private:
    std::shared_ptr<ui::TextFieldDelegate> titleLink_;
    std::shared_ptr<ui::TextViewDelegate> textLink_;
    bool saving_ = false;
};

} // namespace drovo
