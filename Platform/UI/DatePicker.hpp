#pragma once
// A date picker: date clamped to its range; a person's pick sends value
// changed. Opening its editor (a touch on a compact picker) sends editing did
// begin, closing it editing did end, whether or not the date changed.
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
    void setDate(fnd::Date d, bool animated = false) { (void)animated; date_ = clamp(d); }
    std::optional<fnd::Date> minimumDate, maximumDate;
    Mode datePickerMode = Mode::dateAndTime;
    Style preferredDatePickerStyle = Style::automatic;
    int minuteInterval = 1;
    std::string localeIdentifier;
    bool pick(fnd::Date d) {
        if (!isTouchable()) return false;
        date_ = clamp(d);
        sendActions(valueChanged);
        return true;
    }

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
    fnd::Date clamp(fnd::Date d) const {
        if (minimumDate && d < *minimumDate) return *minimumDate;
        if (maximumDate && *maximumDate < d) return *maximumDate;
        return d;
    }
    fnd::Date date_ = fnd::Date::now();
};

} // namespace ui
