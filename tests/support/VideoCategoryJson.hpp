/*
 * Builds the JSON object by plain concatenation, with fixed colours and icons around the few
 * values a test chooses.
 */
#pragma once
// A video category as the server sends it, every required key present.
#include <cstdint>
#include <optional>
#include <string>

namespace drovo::test {

inline std::string videoCategoryJson(std::int64_t id, const std::string& title = "Gol", bool visible = true,
                                     const std::optional<std::string>& image = std::nullopt,
                                     const std::optional<std::string>& imageUri = std::nullopt) {
    // Texts go in unescaped, so a caller passes them already fit for a JSON string. The id is used
    // twice: 7 gives categoryId 7 and an icon named icon7.png.
    std::string out = "{\"categoryId\":" + std::to_string(id) + ",\"title\":\"" + title +
                      "\",\"iconaMono\":\"https://img.example/icon" + std::to_string(id) +
                      ".png\",\"iconaMonoColore\":\"#FF0000\",\"iconaMonoColoreDark\":\"#00FF00\",\"iconLight\":\"l\","
                      "\"iconDark\":\"d\",\"textColorLight\":\"#111111\",\"textColorDark\":\"#222222\","
                      "\"backgroundLight\":\"#333333\",\"backgroundDark\":\"#444444\",\"visibile\":" +
                      std::string(visible ? "true" : "false") +
                      ",\"videoWatchColore\":\"#0000FF\",\"videoWatchColoreDark\":\"#555555\"";
    // Without a value the key is left out, not written as null; an empty string still writes the
    // key.
    if (image) out += ",\"immagine\":\"" + *image + "\"";
    if (imageUri) out += ",\"immagineUri\":\"" + *imageUri + "\"";
    return out + "}";
}

} // namespace drovo::test
