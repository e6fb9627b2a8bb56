#include "Platform/UI/DatePicker.hpp"

#include "Platform/Foundation/DateFormatter.hpp"

namespace ui {

std::vector<std::string> DatePicker::visibleTexts() const {
    if (datePickerMode == Mode::countDownTimer) return {};
    return {fnd::DateFormatter(consolePattern, fnd::TimeZone::current(), fnd::Locale::posix()).string(date_)};
}

} // namespace ui
