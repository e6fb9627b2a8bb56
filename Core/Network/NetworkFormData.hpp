#pragma once
// One part of a multipart upload: a file part, or a plain field (a name and
// its bytes, no file name and no media type).
#include <string>

#include "Platform/Foundation/Data.hpp"

namespace drovo {

struct NetworkFormData {
    fnd::Data data;
    std::string key;
    std::string filename;
    std::string mimeType;
    bool plainField = false;

    bool operator==(const NetworkFormData&) const = default;
};

} // namespace drovo
