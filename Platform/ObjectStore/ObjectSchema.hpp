#pragma once
// The schema of one stored class: its name, its properties in declaration
// order, its primary key and how to make an empty instance.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/Property.hpp"

namespace odb {

class Object;

class OBJECTSTORE_EXPORT ObjectSchema {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    // A class known only by its field table; instances are generic objects.
    ObjectSchema(std::string name, std::vector<Property> properties, Factory factory = {});

    const std::string& name() const { return name_; }
    const std::vector<Property>& properties() const { return properties_; }
    const Property* property(std::string_view name) const;
    std::optional<std::size_t> indexOf(std::string_view name) const;
    const Property* primaryKey() const { return primaryKey_ ? &properties_[*primaryKey_] : nullptr; }
    std::optional<std::size_t> primaryKeyIndex() const { return primaryKey_; }

    // A new unmanaged instance of the class (the typed C++ class when there is one).
    std::shared_ptr<Object> makeObject() const;

    // Empty when the table is consistent; otherwise what is wrong with it.
    std::string validate() const;

private:
    std::string name_;
    std::vector<Property> properties_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::optional<std::size_t> primaryKey_;
    Factory factory_;
};

} // namespace odb
