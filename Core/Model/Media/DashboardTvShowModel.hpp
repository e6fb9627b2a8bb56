/*
 * Holds the content of the dashboard's TV-show card and the table that ties its members to their
 * JSON keys.
 */
#pragma once
// The dashboard's TV-show card, as the server configuration's "card_bottom" entry describes it.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct DashboardTvShowModel {
    bool enabled = false;
    std::string image;
    std::string text;
    std::string textBtn;
    std::optional<std::string> externalLink;
    std::optional<std::int64_t> videoCategoryId;

    // The quoted keys are the wire names, so a member can be renamed freely but a key cannot. The
    // first four must be present for the card to decode; the link and the video category may each
    // be absent, and the types of their members reflect that.
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("enabled", &DashboardTvShowModel::enabled),
                          required("image", &DashboardTvShowModel::image),
                          required("text", &DashboardTvShowModel::text),
                          required("textBtn", &DashboardTvShowModel::textBtn),
                          optional("externalLink", &DashboardTvShowModel::externalLink),
                          optional("videoCategoryId", &DashboardTvShowModel::videoCategoryId)};
    }
    bool operator==(const DashboardTvShowModel&) const = default;
};

} // namespace drovo
