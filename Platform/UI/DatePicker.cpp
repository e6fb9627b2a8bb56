/*
 * Shows a date on picker wheels and takes picks back, passing between the date and its wall-clock
 * parts by way of text in consolePattern. In the wheels style the picker hosts the wheels itself,
 * and layoutSubviews builds and refreshes them. In the other styles, becoming first responder
 * creates a second DatePicker in the wheels style, whose value changes come back through pick. The
 * picker's own date_ is what counts: after a pick the wheels are set again from it.
 */
#include "Platform/UI/DatePicker.hpp"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/InputViews.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace ui {

namespace {

// A date's parts on the device's wall clock.
struct DatePickerParts {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};

// The fixed locale keeps the text in the form that sscanf reads, whatever the device's language.
// The pattern has no seconds, so a date rebuilt from its parts falls on a whole minute.
fnd::DateFormatter datePickerFormatter() {
    return fnd::DateFormatter(DatePicker::consolePattern, fnd::TimeZone::current(), fnd::Locale::posix());
}

DatePickerParts datePickerParts(const fnd::Date& date) {
    DatePickerParts p;
    const auto text = datePickerFormatter().string(date);
    // All five numbers must be read. Otherwise the defaults (2000-01-01 00:00) are returned, not a
    // half-filled set.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &p.year, &p.month, &p.day, &p.hour, &p.minute) != 5) return {};
    return p;
}

int datePickerDaysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when 400 divides them: 2000 has 29 days in February, 1900
    // has 28. The clamp on the month below keeps the table index within 0 to 11.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[std::clamp(month, 1, 12) - 1];
}

std::optional<fnd::Date> datePickerDate(DatePickerParts p) {
    // The day wheel has 31 rows in any month, so the day is cut to the month's length here: 31
    // April becomes 30 April.
    p.day = std::clamp(p.day, 1, datePickerDaysIn(p.year, p.month));
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", p.year, p.month, p.day, p.hour, p.minute);
    return datePickerFormatter().date(text);
}

enum class DatePickerWheel { day, month, year, hour, minute };

// The wheels' rows, from the picker's mode, range and minute interval.
class DatePickerWheels : public PickerViewDataSource, public PickerViewDelegate {
public:
    explicit DatePickerWheels(DatePicker& picker) : picker_(picker) {}

    std::vector<DatePickerWheel> wheels() const {
        switch (picker_.datePickerMode) {
        case DatePicker::Mode::date: return {DatePickerWheel::day, DatePickerWheel::month, DatePickerWheel::year};
        case DatePicker::Mode::time:
        case DatePicker::Mode::countDownTimer: return {DatePickerWheel::hour, DatePickerWheel::minute};
        case DatePicker::Mode::dateAndTime:
            return {DatePickerWheel::day, DatePickerWheel::month, DatePickerWheel::year, DatePickerWheel::hour,
                    DatePickerWheel::minute};
        }
        return {};
    }
    int firstYear() const {
        // Without a minimum the first year follows the picker's date: 2024 gives 1924, and
        // lastYear gives 2124 in the same way. A row may therefore stand for another year once the
        // date changes, so a picked row must be turned into a year before the new date is stored.
        return picker_.minimumDate ? datePickerParts(*picker_.minimumDate).year : datePickerParts(picker_.date()).year - 100;
    }
    int lastYear() const {
        return picker_.maximumDate ? datePickerParts(*picker_.maximumDate).year : datePickerParts(picker_.date()).year + 100;
    }
    // The lower limit also keeps the divisions by step() away from zero.
    int step() const { return std::clamp(picker_.minuteInterval, 1, 30); }

    int numberOfComponents(PickerView&) override { return static_cast<int>(wheels().size()); }
    int numberOfRows(PickerView&, int component) override {
        switch (wheels().at(static_cast<std::size_t>(component))) {
        case DatePickerWheel::day: return 31;
        case DatePickerWheel::month: return 12;
        // A maximum in a year before the minimum's would give no rows or a negative count; one row
        // is the least.
        case DatePickerWheel::year: return std::max(1, lastYear() - firstYear() + 1);
        case DatePickerWheel::hour: return 24;
        // Counts the steps from 0 that stay below 60: an interval of 15 gives 59 / 15 + 1 = 4 rows
        // (00, 15, 30, 45), and 7 gives 9 rows ending at 56.
        case DatePickerWheel::minute: return (59 / step()) + 1;
        }
        return 0;
    }
    std::optional<std::string> titleForRow(PickerView&, int row, int component) override {
        char text[16];
        switch (wheels().at(static_cast<std::size_t>(component))) {
        case DatePickerWheel::day: std::snprintf(text, sizeof text, "%d", row + 1); break;
        case DatePickerWheel::month: {
            // The month's name as the device's language writes it.
            DatePickerParts p;
            p.month = row + 1;
            // Day 15 exists in each month and lies far from both ends, so the name is that of the
            // month asked for.
            p.day = 15;
            const auto date = datePickerDate(p);
            if (!date) return std::to_string(row + 1);
            return fnd::DateFormatter("MMMM", fnd::TimeZone::current(), fnd::Locale::current()).string(*date);
        }
        case DatePickerWheel::year: std::snprintf(text, sizeof text, "%d", firstYear() + row); break;
        case DatePickerWheel::hour: std::snprintf(text, sizeof text, "%02d", row); break;
        case DatePickerWheel::minute: std::snprintf(text, sizeof text, "%02d", row * step()); break;
        }
        return std::string(text);
    }
    // Replaces only the part whose wheel moved and takes the rest from the picker's date, not from
    // the other wheels. With 31 January 2023 shown, picking row 1 of the months makes 31 February,
    // which datePickerDate cuts to 28; select then moves the day wheel to row 27. If pick refuses
    // because the picker is not touchable, select puts the wheels back on the old date.
    void didSelectRow(PickerView& view, int row, int component) override {
        auto p = datePickerParts(picker_.date());
        switch (wheels().at(static_cast<std::size_t>(component))) {
        case DatePickerWheel::day: p.day = row + 1; break;
        case DatePickerWheel::month: p.month = row + 1; break;
        case DatePickerWheel::year: p.year = firstYear() + row; break;
        case DatePickerWheel::hour: p.hour = row; break;
        case DatePickerWheel::minute: p.minute = row * step(); break;
        }
        if (auto date = datePickerDate(p)) picker_.pick(*date);
        // A day the month lacks, or a date past the range, comes back to the date taken.
        select(view);
    }
    // The wheels at the picker's date.
    void select(PickerView& view) {
        const auto p = datePickerParts(picker_.date());
        const auto all = wheels();
        for (std::size_t c = 0; c < all.size(); ++c) {
            int row = 0;
            switch (all[c]) {
            case DatePickerWheel::day: row = p.day - 1; break;
            case DatePickerWheel::month: row = p.month - 1; break;
            case DatePickerWheel::year: row = p.year - firstYear(); break;
            case DatePickerWheel::hour: row = p.hour; break;
            // A minute between two steps rests on the lower one: 37 with an interval of 15 gives
            // row 2, shown as 30, while the date itself keeps 37.
            case DatePickerWheel::minute: row = p.minute / step(); break;
            }
            view.selectRow(row, static_cast<int>(c));
        }
    }

private:
    // A plain reference, so this object must not be used after its picker is gone.
    DatePicker& picker_;
};

} // namespace

std::vector<std::string> DatePicker::visibleTexts() const {
    if (datePickerMode == Mode::countDownTimer) return {};
    return {fnd::DateFormatter(consolePattern, fnd::TimeZone::current(), fnd::Locale::posix()).string(date_)};
}

std::shared_ptr<View> DatePicker::wheels() const {
    if (showsWheels()) return wheels_;
    // editor_ stays set after the editor closes, so the first responder check is what hides the
    // old wheels. The result may still be null while the editor has not been laid out.
    return editor_ && isFirstResponder() ? editor_->wheels_ : nullptr;
}

void DatePicker::layoutSubviews() {
    Control::layoutSubviews();
    if (!showsWheels()) {
        // Only taken off the screen: wheels_ keeps the view, and it is added again if the style
        // goes back to wheels.
        if (wheels_) wheels_->removeFromSuperview();
        return;
    }
    if (!wheels_) {
        auto source = std::make_shared<DatePickerWheels>(*this);
        auto view = std::make_shared<PickerView>();
        view->dataSource = source;
        view->delegate = source;
        // The picker owns the source through a shared_ptr<void>, since the class is known only in
        // this file. This is the one place that sets it, which makes the cast back below valid.
        wheelsSource_ = source;
        wheels_ = view;
    }
    if (wheels_->superview().get() != this) addSubview(wheels_);
    wheels_->setFrame(bounds());
    auto& view = static_cast<PickerView&>(*wheels_);
    // Mode, range and interval are plain fields that ask for no layout when set, so a change to
    // them shows at the next layout pass. Rows are reloaded before select, because the row numbers
    // depend on those fields.
    view.reloadAllComponents();
    static_cast<DatePickerWheels&>(*std::static_pointer_cast<DatePickerWheels>(wheelsSource_)).select(view);
    view.layoutIfNeeded();
}

// A picker in the wheels style refuses, so the editor made below never opens an editor of its own.
bool DatePicker::canBecomeFirstResponder() const { return !showsWheels() && isEnabled(); }

bool DatePicker::tap() {
    if (!Control::tap()) return false;
    if (!showsWheels()) openEditor();
    return true;
}

bool DatePicker::endTouch(Point location) {
    if (!Control::endTouch(location)) return false;
    if (!showsWheels() && bounds().contains(location)) openEditor();
    return true;
}

void DatePicker::openEditor() {
    // Checked again because the actions sent by the touch may have disabled the picker or opened
    // the editor already.
    if (isFirstResponder() || !isTouchable()) return;
    becomeFirstResponder();
}

bool DatePicker::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    auto self = shared_from_this();
    InputViews::Handover handover;
    if (!View::becomeFirstResponder()) return false;
    // The wheels show this picker's date and range; what they pick is this picker's pick.
    editor_ = std::make_shared<DatePicker>(Rect{0, 0, 0, InputViews::defaultInputHeight});
    // These settings are copied at opening; a later change to this picker's range or interval does
    // not reach an open editor. The range goes in before setDate, which clamps to it.
    editor_->datePickerMode = datePickerMode;
    editor_->minimumDate = minimumDate;
    editor_->maximumDate = maximumDate;
    editor_->minuteInterval = minuteInterval;
    editor_->preferredDatePickerStyle = Style::wheels;
    editor_->setDate(date_);
    editor_->setBackgroundColor(Color::white());
    // The picker owns editor_, and editor_ owns the action below. A strong pointer in it would
    // close a ring and keep both alive.
    std::weak_ptr<DatePicker> weak = std::static_pointer_cast<DatePicker>(self);
    editor_->addAction(valueChanged, [weak](Control& control) {
        if (auto picker = weak.lock()) picker->pick(static_cast<DatePicker&>(control).date());
    });
    auto bar = std::make_shared<Toolbar>(Rect{0, 0, 0, Toolbar::height});
    bar->setBackgroundColor(Color::hex(0xF2F2F7));
    bar->items.push_back(std::make_shared<BarButtonItem>(BarButtonItem::SystemItem::flexibleSpace, nullptr));
    bar->items.push_back(std::make_shared<BarButtonItem>(systemText::done, BarButtonItem::Style::done, [weak](BarButtonItem&) {
        if (auto picker = weak.lock()) picker->resignFirstResponder();
    }));
    InputViews::responderBegan(*this, editor_, bar);
    sendActions(editingDidBegin);
    return true;
}

bool DatePicker::resignFirstResponder() {
    // Already closed counts as success but sends nothing, so each closing gives one editing did
    // end.
    if (!isFirstResponder()) return true;
    auto self = shared_from_this();
    View::resignFirstResponder();
    InputViews::responderEnded(*this);
    sendActions(editingDidEnd);
    return true;
}

} // namespace ui
