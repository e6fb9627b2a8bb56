#pragma once
// One article of the news feed. Every key is required: a missing key or a
// value of another JSON type fails the whole feed. "data" is a Rome time
// written "yyyy-MM-dd'T'HH:mm:ss"; the link identifies the article.
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct NewsArticle {
    std::int64_t id = 0;
    std::string title;
    std::string description;
    std::string link;
    std::string guid;
    std::string date;
    std::string image;
    std::string category;
    std::string subCategory;
    std::string categoryColor;
    std::string subCategoryColor;

    static constexpr auto fields() {
        using namespace fnd::json;
        using T = NewsArticle;
        return std::tuple{required("id", &T::id),
                          required("titolo", &T::title),
                          required("descrizione", &T::description),
                          required("link", &T::link),
                          required("guid", &T::guid),
                          required("data", &T::date),
                          required("image", &T::image),
                          required("cat", &T::category),
                          required("subcat", &T::subCategory),
                          required("colorCat", &T::categoryColor),
                          required("colorSubcat", &T::subCategoryColor)};
    }
    bool operator==(const NewsArticle&) const = default;
};

} // namespace drovo
