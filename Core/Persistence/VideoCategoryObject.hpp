#pragma once
// One category of the video feed, stored so the categories survive a restart
// and are replaced whole when the server sends a new list.
#include <cstdint>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Model.hpp"
namespace fnd::json { class Decoder; class Encoder; class Node; }
namespace drovo {

class CORE_EXPORT VideoCategoryObject : public odb::Model<VideoCategoryObject> {
public:
    static constexpr const char* className = "VideoCategoryObject";
    // The server's category identifier ("categoryId").
    odb::Int id{this, "id", 0, odb::primaryKey};

    static std::shared_ptr<VideoCategoryObject> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    static void encodeJson(const VideoCategoryObject& record, fnd::json::Encoder& encoder);
};

} // namespace drovo
