#pragma once
// A search bar: a search field with placeholder, an optional cancel button
// and a delegate told of editing, text changes, the search key and the
// cancel button. Typing goes through its field (searchTextField()); setting
// the text from the program tells nobody, as on the platform.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {

class SearchBar;

class UI_EXPORT SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar&) {}
    virtual bool searchBarShouldEndEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidEndEditing(SearchBar&) {}
    virtual void textDidChange(SearchBar&, const std::string& searchText) { (void)searchText; }
    virtual void searchBarSearchButtonClicked(SearchBar&) {}
    virtual void searchBarCancelButtonClicked(SearchBar&) {}
};

enum class SearchBarStyle { defaultStyle, prominent, minimal };
enum class SearchBarIcon { search, clear, bookmark, resultsList };

class UI_EXPORT SearchBar : public View {
public:
    SearchBar();
    explicit SearchBar(Rect frame);
    ~SearchBar() override;

    // In the bar's tree from the start; framed by the bar's layout.
    const std::shared_ptr<TextField>& searchTextField() {
        if (!field_->superview()) addSubview(field_);
        return field_;
    }
    // The same field for a reader: it puts nothing in the tree.
    const std::shared_ptr<TextField>& searchTextFieldAsIs() const { return field_; }
    std::string text() const { return field_->text(); }
    void setText(std::optional<std::string> text) { field_->setText(std::move(text)); }
    std::optional<std::string> placeholder() const { return field_->placeholder(); }
    void setPlaceholder(std::optional<std::string> p) { field_->setPlaceholder(std::move(p)); }
    std::optional<std::string> prompt;
    std::weak_ptr<SearchBarDelegate> delegate;
    SearchBarStyle searchBarStyle = SearchBarStyle::defaultStyle;
    std::optional<Color> barTintColor;
    bool isTranslucent = true;
    ImagePtr backgroundImage;
    // The field's icons by state (none: the platform's own).
    void setImage(ImagePtr image, SearchBarIcon icon, unsigned state) { icons_[{icon, state}] = std::move(image); }
    ImagePtr image(SearchBarIcon icon, unsigned state) const {
        auto found = icons_.find({icon, state});
        return found == icons_.end() ? nullptr : found->second;
    }

    bool showsCancelButton() const { return showsCancel_; }
    void setShowsCancelButton(bool shows, bool animated = false) {
        (void)animated;
        if (shows != showsCancel_) setNeedsLayout();
        showsCancel_ = shows;
    }

    bool canBecomeFirstResponder() const override { return true; }
    // Editing happens in the field.
    bool becomeFirstResponder() override { return searchTextField()->becomeFirstResponder(); }
    bool resignFirstResponder() override { return field_->resignFirstResponder(); }
    bool isEditing() const { return field_->isEditing(); }

    // -- A person (tests) --
    bool type(const std::string& text) { return searchTextField()->type(text); }
    bool deleteBackward() { return searchTextField()->deleteBackward(); }
    bool clear() { return searchTextField()->clear(); }
    // The keyboard's search key.
    void tapSearchButton() { searchTextField()->pressReturn(); }
    // Nothing when the cancel button is not shown.
    bool tapCancelButton();
    // Where the bar draws its cancel button (in its own coordinates), and
    // where its field draws the clear mark (in the field's): empty while
    // they are not shown. What a touch there reaches.
    Rect cancelButtonFrame() const;
    Rect clearButtonFrame() const;
    // A touch landing at the point (in the bar's coordinates) on the cancel
    // button or the clear mark presses it; false when it lands elsewhere.
    bool touchPart(Point point);
    // Empties the field as a search controller's cancel does: the delegate
    // and the text stream hear the new, empty text (nothing when it is empty).
    void clearOnCancel();

    // Text after each change a person makes, and when editing ends.
    rx::Observable<std::string> textChanged() const { return textChanged_.asObservable(); }
    rx::Observable<rx::Void> searchButtonClicked() const { return searchClicked_.asObservable(); }
    rx::Observable<rx::Void> cancelButtonClicked() const { return cancelClicked_.asObservable(); }

    std::vector<std::string> visibleTexts() const override;
    std::vector<std::string> stateFlags() const override;
    // The platform's bar: 56 points tall, as wide as it is given.
    Size intrinsicContentSize() const override { return {-1, 56}; }
    // The field 36 points tall, centred, 8 points in from the sides, and
    // clear of the cancel button when it shows.
    void layoutSubviews() override;

private:
    class FieldDelegate;
    void setUp();
    std::shared_ptr<TextField> field_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    bool showsCancel_ = false;
    std::map<std::pair<SearchBarIcon, unsigned>, ImagePtr> icons_;
    rx::PublishRelay<std::string> textChanged_;
    rx::PublishRelay<rx::Void> searchClicked_, cancelClicked_;
};

} // namespace ui
