#pragma once
// One file part of a multipart upload.
#include <string>

#include "Platform/Foundation/Data.hpp"

namespace drovo {

struct NetworkFormData {
    fnd::Data data;
    std::string key;
    std::string filename;
    std::string mimeType;

    bool operator==(const NetworkFormData&) const = default;
};

} // namespace drovo
