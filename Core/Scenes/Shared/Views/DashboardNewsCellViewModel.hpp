#pragma once
// The row of a news article, shared by the dashboard's news card and the news
// list: the article's picture, title, category, link and its Rome time shown
// in the device's zone ("dd/MM - HH:mm", or "HH:mm" for the time only; empty
// when the date cannot be read).
#include <cstdint>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct NewsArticle;

struct CORE_EXPORT DashboardNewsCellViewModel {
    std::int64_t id = 0;
    std::string title;
    std::string imageURL;
    std::string time;
    std::string category;
    std::string link;

    DashboardNewsCellViewModel() = default;
    DashboardNewsCellViewModel(const NewsArticle& article, bool timeOnly);
    bool operator==(const DashboardNewsCellViewModel&) const = default;
};

} // namespace drovo
