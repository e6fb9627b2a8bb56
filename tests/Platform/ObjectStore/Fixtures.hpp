/*
 * Declares three stored classes that refer to each other, and helpers that prepare a configuration
 * and objects for them. A League reaches Admins through a single link and a list and Tags through
 * a list, while an Admin sees leagues backwards. The makers fill in the key and a few fields, and
 * their objects are in no database until a test adds them within a write.
 */
#pragma once
// Stored classes and a temporary database shared by the object store tests.
#include <memory>

#include "Platform/ObjectStore/ObjectStore.hpp"
#include "support/TempDir.hpp"

namespace odbtest {

// Admin names League in its inverse field before League is defined.
class League;

class Tag : public odb::Model<Tag> {
public:
    static constexpr const char* className = "Tag";
    odb::Text name{this, "name"};
    odb::Int weight{this, "weight", 1};
};

class Admin : public odb::Model<Admin> {
public:
    static constexpr const char* className = "Admin";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    odb::Int tipo{this, "tipo"};
    // Follows League's admins list backwards, so the last argument must match the name given to
    // that field. Being a league's owner does not count here.
    odb::Inverse<League> leagues{this, "leagues", "admins"};
};

class League : public odb::Model<League> {
public:
    static constexpr const char* className = "League";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text nome{this, "nome"};
    odb::OptText alias{this, "alias"};
    odb::Double score{this, "score"};
    odb::Bool active{this, "active"};
    odb::DateField created{this, "created"};
    odb::Data blob{this, "blob"};
    odb::Link<Admin> owner{this, "owner"};
    odb::List<Admin> admins{this, "admins"};
    odb::List<Tag> tags{this, "tags"};
    odb::ValueList<std::int64_t> managers{this, "managers"};
    odb::ValueSet<std::string> topics{this, "topics"};
};

inline odb::Configuration configAt(const std::filesystem::path& file, std::uint64_t version = 1) {
    odb::Configuration c;
    c.path = file;
    c.schemaVersion = version;
    c.classes = {&Tag::schema(), &Admin::schema(), &League::schema()};
    return c;
}

inline std::shared_ptr<Admin> makeAdmin(std::int64_t id, std::string name, std::int64_t tipo = 1) {
    auto a = std::make_shared<Admin>();
    a->id = id;
    a->nome = std::move(name);
    a->tipo = tipo;
    return a;
}

inline std::shared_ptr<League> makeLeague(std::int64_t id, std::string name) {
    auto l = std::make_shared<League>();
    l->id = id;
    l->nome = std::move(name);
    return l;
}

} // namespace odbtest
