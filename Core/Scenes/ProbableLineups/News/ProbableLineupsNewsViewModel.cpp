/*
 * Turns a line-up's last-match news into the text and the date its screen shows.
 */
#include "Core/Scenes/ProbableLineups/News/ProbableLineupsNewsViewModel.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsHTMLText.hpp"

namespace drovo {

// news.date counts milliseconds: 1500 becomes 1.5 seconds, the double division keeping the
// fraction.
ProbableLineupsNewsViewModel::ProbableLineupsNewsViewModel(const ProbableLineupsNews& news)
    : content(probableLineupsText(news.description, ui::Color::black())),
      date(dateString(fnd::Date::fromTimeIntervalSince1970(static_cast<double>(news.date) / 1000.0), "dd MMM yyyy - HH:mm",
                      fnd::TimeZone::current())) {}

} // namespace drovo
