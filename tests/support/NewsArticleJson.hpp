/*
 * Builds the JSON text of one article by concatenation, deriving the title and image address from
 * the id.
 */
#pragma once
// A news article as the feed sends it, every key present.
#include <cstdint>
#include <string>

namespace drovo::test {

// The string arguments go in unescaped, so they must already be valid inside JSON quotes.
inline std::string newsArticleJson(std::int64_t id, const std::string& guid = "g",
                                   const std::string& date = "2023-11-14T23:13:20", const std::string& link = "") {
    // An empty link takes a default: id 7 gives an address ending in "a7".
    const std::string address = link.empty() ? "https://news.example/a" + std::to_string(id) : link;
    return "{\"id\":" + std::to_string(id) + ",\"titolo\":\"Title " + std::to_string(id) +
           "\",\"descrizione\":\"d\",\"link\":\"" + address + "\",\"guid\":\"" + guid + "\",\"data\":\"" + date +
           "\",\"image\":\"https://news.example/i" + std::to_string(id) +
           ".jpg\",\"cat\":\"Serie A\",\"subcat\":\"s\",\"colorCat\":\"#111111\",\"colorSubcat\":\"#222222\"}";
}

} // namespace drovo::test
