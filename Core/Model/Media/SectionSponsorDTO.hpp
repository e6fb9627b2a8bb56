#pragma once
// One application section's sponsor configuration as the sponsor document
// delivers it (a JSON array of these, no envelope). Decoding is strict: a
// missing required key or a value of another JSON type anywhere fails the
// whole document. Values are kept as received; they are read when the stored
// configuration is (colours, links, routes, identifiers).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Model/Media/ImageDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SectionSponsorItemTapDTO {
    std::string key;
    std::optional<std::string> link;
    std::optional<std::string> routeType;
    std::optional<bool> hideOnClick;
    std::optional<std::map<std::string, std::string>> routeData;

    static constexpr auto fields() {
        using namespace fnd::json;
        using T = SectionSponsorItemTapDTO;
        return std::tuple{required("key", &T::key), optional("link", &T::link), optional("routeType", &T::routeType),
                          optional("hideOnClick", &T::hideOnClick), optional("routeData", &T::routeData)};
    }
};

struct SectionSponsorItemTextInfoDTO {
    std::string text;
    std::string color;

    static constexpr auto fields() {
        using namespace fnd::json;
        using T = SectionSponsorItemTextInfoDTO;
        return std::tuple{required("text", &T::text), required("color", &T::color)};
    }
};

struct SectionSponsorItemDTO {
    std::optional<std::string> anTagView;
    std::optional<SectionSponsorItemTapDTO> tap;
    std::optional<std::vector<std::string>> colors;
    std::optional<ImageDTO> imageSmall;
    std::optional<ImageDTO> imageLarge;
    std::optional<SectionSponsorItemTextInfoDTO> textInfo;
    std::optional<std::int64_t> sponsorId;

    static constexpr auto fields() {
        using namespace fnd::json;
        using T = SectionSponsorItemDTO;
        return std::tuple{optional("anTagView", &T::anTagView),   optional("tap", &T::tap),
                          optional("colors", &T::colors),         optional("imageSmall", &T::imageSmall),
                          optional("imageLarge", &T::imageLarge), optional("textInfo", &T::textInfo),
                          optional("sponsorId", &T::sponsorId)};
    }
};

struct SectionSponsorDTO {
    std::string sectionId;
    std::optional<std::string> desc;
    std::optional<std::vector<SectionSponsorItemDTO>> main;
    std::optional<std::vector<SectionSponsorItemDTO>> secondary;
    std::optional<std::vector<SectionSponsorItemDTO>> extras;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("sectionId", &SectionSponsorDTO::sectionId), optional("desc", &SectionSponsorDTO::desc),
                          optional("main", &SectionSponsorDTO::main), optional("secondary", &SectionSponsorDTO::secondary),
                          optional("extras", &SectionSponsorDTO::extras)};
    }
};

} // namespace drovo
