/*
 * Keeps one class's property table, finds properties by name, makes instances and checks the
 * table. Positions in the table are the indexes by which objects store and address their values,
 * so names are resolved to positions. The constructor accepts inconsistent tables without
 * complaint; validate() reports the first problem it finds, and it has to be called for one to be
 * noticed.
 */
#include "Platform/ObjectStore/ObjectSchema.hpp"

#include "Platform/ObjectStore/Object.hpp"

namespace odb {

// emplace() keeps the first of two equal names, so id, name, id gives two names for three
// properties; validate() detects duplicates by that difference. The first primary key wins, and
// further ones are only counted there.
ObjectSchema::ObjectSchema(std::string name, std::vector<Property> properties, Factory factory)
    : name_(std::move(name)), properties_(std::move(properties)), factory_(std::move(factory)) {
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        byName_.emplace(properties_[i].name, i);
        if (properties_[i].primaryKey && !primaryKey_) primaryKey_ = i;
    }
}

const Property* ObjectSchema::property(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &properties_[it->second];
}

std::optional<std::size_t> ObjectSchema::indexOf(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

// A generic instance points back to this schema, while a factory's result is passed on unchanged.
std::shared_ptr<Object> ObjectSchema::makeObject() const {
    if (factory_) return factory_();
    return std::make_shared<Object>(*this);
}

// An empty text means success. The empty-name test comes before the look at the first character,
// and keys are counted over the whole table, so a second key is reported only if every property
// passes by itself.
std::string ObjectSchema::validate() const {
    if (name_.empty()) return "a class has no name";
    if (byName_.size() != properties_.size()) return "class " + name_ + " declares a property twice";
    int keys = 0;
    for (const auto& p : properties_) {
        if (p.name.empty() || p.name[0] == '_') return "class " + name_ + ": property names must not be empty or start with '_'";
        if (p.primaryKey) {
            ++keys;
            if (p.type != PropertyType::integer && p.type != PropertyType::text)
                return "class " + name_ + ": primary key " + p.name + " must be an integer or a text";
        }
        if ((p.type == PropertyType::link || p.type == PropertyType::objectList || p.type == PropertyType::inverse) &&
            p.objectClass.empty())
            return "class " + name_ + ": property " + p.name + " names no class";
        if (p.owned && p.type != PropertyType::link && p.type != PropertyType::objectList)
            return "class " + name_ + ": only links and lists can own their objects (" + p.name + ")";
        if ((p.type == PropertyType::valueList || p.type == PropertyType::valueSet) && !isPlain(p.elementType))
            return "class " + name_ + ": property " + p.name + " must hold plain values";
        if (p.packed && ((p.type != PropertyType::valueList && p.type != PropertyType::valueSet) || p.primaryKey || p.indexed))
            return "class " + name_ + ": only value lists and sets can be packed, never as a key or index (" + p.name + ")";
    }
    if (keys > 1) return "class " + name_ + " has more than one primary key";
    return {};
}

} // namespace odb
