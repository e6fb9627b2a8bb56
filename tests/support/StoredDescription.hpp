#pragma once
// A stored object written out whole, the objects it links to included, for
// tests that compare what two ways of storing leave.
#include <string>
#include <vector>

#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Object.hpp"
#include "Platform/ObjectStore/Results.hpp"

namespace drovo::test {

inline std::string describeStored(const odb::Object& object) {
    std::string out = object.objectSchema().name() + "{";
    const auto& properties = object.objectSchema().properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].type == odb::PropertyType::inverse) continue;
        const auto value = object.get(i);
        out += properties[i].name + "=";
        if (auto target = value.asObject()) {
            out += describeStored(*target);
        } else if (const auto* list = value.asList(); list && properties[i].type == odb::PropertyType::objectList) {
            for (const auto& element : *list) out += element.asObject() ? describeStored(*element.asObject()) : "null";
        } else {
            out += value.description();
        }
        out += ";";
    }
    return out + "}";
}

// Every stored object of the class, in stored order.
inline std::vector<std::string> describeStored(const odb::Database& db, const std::string& className) {
    std::vector<std::string> out;
    for (const auto& object : db.objects(className).toVector()) out.push_back(describeStored(*object));
    return out;
}

} // namespace drovo::test
