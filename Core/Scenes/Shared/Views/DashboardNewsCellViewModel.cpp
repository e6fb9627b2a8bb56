/*
 * Copies an article into the plain values a news row shows and turns its date into display text.
 */
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Model/Media/NewsArticle.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

DashboardNewsCellViewModel::DashboardNewsCellViewModel(const NewsArticle& article, bool timeOnly)
    : id(article.id), title(article.title), imageURL(article.image), category(article.category), link(article.link) {
    // An article dated 20:30 in Rome reads 19:30 on a device set to London time.
    time = convertDate(article.date, "yyyy-MM-dd'T'HH:mm:ss", timeOnly ? "HH:mm" : "dd/MM - HH:mm", fnd::TimeZone::current(),
                       fnd::TimeZone::named("Europe/Rome"))
               .value_or("");
}

} // namespace drovo
