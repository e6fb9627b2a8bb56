#pragma once
// The publish form an administrator fills in, for a communication or a
// document: rows one under the other in a scroll view, among them a title and
// a body text that shows a placeholder while empty and grows with what is
// typed, over a bar of cancel and save that rides above the keyboard. Each
// screen gives its own rows, texts and sending; a save runs once at a time,
// and only a confirmed one tells the list (which closes the form). A save
// whose reply never came (timed out, cut off, unreadable) is looked for in
// the server's list, at once and before the next save sends anything: found,
// it is a confirmed save; not there, the form stays for another try.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/UnsettledWrite.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

#include "Platform/Foundation/Result.hpp"

namespace fnd {
class Error;
}

namespace ui {
class Button;
class LayoutConstraint;
class ScrollView;
class TextField;
class TextFieldDelegate;
class TextView;
class TextViewDelegate;
} // namespace ui

namespace drovo {

class CORE_EXPORT CommunicationsFormController : public BaseXIBController {
public:
    // What tells one form from the other: the prefix of its views'
    // identifiers ("<prefix>.title", "<prefix>.save", ...) and its texts' keys.
    struct Texts {
        const char* prefix;
        const char* placeholderKey;
        const char* headerKey;
        const char* emptyKey;
    };

    CommunicationsFormController(ClassName name, Texts texts);
    ~CommunicationsFormController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    virtual void setupViews();
    virtual bool isValid() const;
    virtual void scrollToTextViewIfCovered();
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    // Checks the form and sends it, unless a save is running.
    void save();
    void cancel();
    bool isSaving() const { return saving_; }
    // A read of the server's list for a save whose reply never came is under way.
    bool isLookingForLostSave() const { return looking_; }

    // The text view's hooks (placeholder and growth) and the title's return key.
    void textViewDidBeginEditing();
    void textViewDidEndEditing();
    void textViewDidChange();
    bool titleShouldReturn();
    // Places the buttons bar from its constraint (no solver).
    void placeButtonsBar();

    std::string placeholder() const;

    std::weak_ptr<ui::TextField> titleTextField;
    std::weak_ptr<ui::TextView> textView;
    std::shared_ptr<ui::LayoutConstraint> textViewHeight;
    std::weak_ptr<ui::View> buttonsView;
    std::shared_ptr<ui::LayoutConstraint> buttonsViewConstraint;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> saveButton;
    std::weak_ptr<ui::ScrollView> scrollView;
    double bottomViewHeight = 50;
    // Told when the form goes out of sight with a save the server may hold:
    // the list reads itself again when it shows.
    std::function<void()> leftUnsettled;

protected:
    // The form's rows from the top, the title and the body text among them.
    virtual std::vector<std::shared_ptr<ui::View>> formRows(const std::shared_ptr<ui::TextField>& title,
                                                            const std::shared_ptr<ui::TextView>& text) = 0;
    // Whatever else the form needs before it is sent (false: said, not sent).
    virtual bool readyToSend() { return true; }
    // Sends the checked form; its reply goes to `saveEnded`.
    virtual void send() = 0;
    // A confirmed save: the list hears of it.
    virtual void saved() = 0;
    // What a save sends, as the server's list would hold it, and when it went.
    struct Sent {
        std::string title, text;
        // The document's file name.
        std::string attachmentName;
        // Seconds since 1970 on the program's clock.
        double at = 0;
    };
    virtual Sent sentNow() const;
    // Reads what the server holds; `done` hears on the main queue whether it
    // holds the sent record, or the read's failure.
    virtual void lookFor(const Sent& sent, std::function<void(fnd::Result<bool>)> done) = 0;
    // Whether a record of the list of that title, text, file name and date
    // ("yyyy-MM-dd'T'HH:mm:ss...", UTC) is the sent one: the same words, dated
    // from shortly before it went (the two clocks may differ a little) on.
    static bool holdsSent(const Sent& sent, const std::optional<std::string>& title, const std::optional<std::string>& text,
                          const std::string& attachmentName, const std::string& date);
    // The end of a save: a failure (the error) or a reply that does not
    // confirm it is said, and the form stays as it is for another try.
    static void saveEnded(const std::weak_ptr<CommunicationsFormController>& form, const fnd::Error* failure, bool confirmed);

    const Texts texts_;

private:
    // Sends the form as it is now.
    void sendNow();
    // After a failed save: one the server may hold is looked for before the next goes.
    void settle(const fnd::Error& failure);

    std::shared_ptr<ui::TextFieldDelegate> titleLink_;
    std::shared_ptr<ui::TextViewDelegate> textLink_;
    bool saving_ = false;
    // The save under way.
    Sent sending_;
    // The one whose reply never came, looked for in the server's list at
    // once, every few seconds while the list cannot be read, and before the
    // next save; not found, it stays looked for until a save goes.
    UnsettledWrite unsettled_{UnsettledWrite::Rules{true, true}};
    bool looking_ = false;
    // Why the last look found nothing: told to a save that waited on it.
    std::optional<fnd::Error> lookFailure_;
};

} // namespace drovo
