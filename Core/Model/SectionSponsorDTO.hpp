#pragma once
// One application section's sponsor configuration as the sponsor document
// delivers it (a JSON array of these, no envelope).
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct SectionSponsorDTO {
    std::string sectionId;
    std::optional<std::string> desc;

    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("sectionId", &SectionSponsorDTO::sectionId), optional("desc", &SectionSponsorDTO::desc)};
    }
};

} // namespace drovo
