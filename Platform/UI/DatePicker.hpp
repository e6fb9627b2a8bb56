#pragma once
// A date picker: date clamped to its range; a person's pick sends value
// changed. Opening its editor (a touch on a compact picker) sends editing did
// begin, closing it editing did end, whether or not the date changed. In the
// wheels style it shows wheels (a PickerView: day, month and year, hour and
// minute, as its mode asks) whose rows a touch picks; in the other styles it
// shows the date in boxes, and a touch opens wheels in the keyboard's place
// (InputViews) with a "Fine" bar that closes them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {

class UI_EXPORT DatePicker : public Control {
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };
    enum class Style { automatic, wheels, compact, inline_ };
    using Control::Control;

    fnd::Date date() const { return date_; }
    void setDate(fnd::Date d, bool animated = false) {
        (void)animated;
        date_ = clamp(d);
        setNeedsLayout();
    }
    std::optional<fnd::Date> minimumDate, maximumDate;
    Mode datePickerMode = Mode::dateAndTime;
    Style preferredDatePickerStyle = Style::automatic;
    int minuteInterval = 1;
    std::string localeIdentifier;
    bool pick(fnd::Date d) {
        if (!isTouchable()) return false;
        date_ = clamp(d);
        setNeedsLayout();
        sendActions(valueChanged);
        return true;
    }
    // Whether it shows its own wheels (else the compact boxes).
    bool showsWheels() const { return preferredDatePickerStyle == Style::wheels; }
    // The wheels shown: its own, or those its touch opened; null when none.
    std::shared_ptr<View> wheels() const;

    // A touch on the compact boxes opens the wheels; the wheels' own rows take theirs.
    bool tap() override;
    bool endTouch(Point location) override;
    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void layoutSubviews() override;

    // A person opens and closes the picker's editor; false when it cannot be touched.
    bool beginEditing() {
        if (!isTouchable()) return false;
        sendActions(editingDidBegin);
        return true;
    }
    bool endEditing() {
        if (!isTouchable()) return false;
        sendActions(editingDidEnd);
        return true;
    }

    // The date as the console reads and takes it: "yyyy-MM-dd HH:mm" in the
    // device's zone (none for a count-down timer).
    static constexpr const char* consolePattern = "yyyy-MM-dd HH:mm";
    std::vector<std::string> visibleTexts() const override;

private:
    void openEditor();
    std::shared_ptr<View> wheels_;
    std::shared_ptr<void> wheelsSource_;
    std::shared_ptr<DatePicker> editor_;
    fnd::Date clamp(fnd::Date d) const {
        if (minimumDate && d < *minimumDate) return *minimumDate;
        if (maximumDate && *maximumDate < d) return *maximumDate;
        return d;
    }
    fnd::Date date_ = fnd::Date::now();
};

} // namespace ui
