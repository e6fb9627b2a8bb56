#pragma once
// A fresh data folder whose database file holds 700 stored players (four roles, both
// classic and mantra fields), for the market benchmarks that join answers with them.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Platform/Foundation/FileManager.hpp"

// One of the benchmarks' stored players: role by id, both fields' figures, a club.
inline std::shared_ptr<drovo::RLM_Calciatori> benchStoredPlayer(int id) {
    static const char* const roles[] = {"P", "D", "C", "A"};
    auto player = std::make_shared<drovo::RLM_Calciatori>();
    player->id = id;
    player->n = "Player " + std::to_string(id);
    player->r_f = roles[id % 4];
    player->r_ma = "Dc;B";
    player->ca_f = id % 40;
    player->ca_ma = id % 37;
    player->xev_f = id % 50;
    player->xev_ma = id % 45;
    player->s = "Club";
    player->sigla = "CLB";
    player->img = "p" + std::to_string(id) + ".png";
    return player;
}

// League 12's teams 1 to `count` ("Team <id>", division "A") stored beside the players; false without a database.
inline bool benchStoreTeams(int count) {
    std::vector<std::shared_ptr<drovo::RLM_Fantasquadre>> teams;
    for (int id = 1; id <= count; ++id) {
        auto team = std::make_shared<drovo::RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = 12;
        team->nome = "Team " + std::to_string(id);
        team->divisione = "A";
        teams.push_back(team);
    }
    auto realm = drovo::RealmManager::shared().realm();
    if (!realm) return false;
    drovo::RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return drovo::RealmManager::saveAll(db, teams); });
    return true;
}

class BenchStoredPlayersFolder {
public:
    explicit BenchStoredPlayersFolder(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ok_ = fnd::FileManager::defaultManager().setDataFolder(folder_).isSuccess();
        if (!ok_) return;
        std::vector<std::shared_ptr<drovo::RLM_Calciatori>> players;
        for (int id = 1; id <= 700; ++id) players.push_back(benchStoredPlayer(id));
        auto realm = drovo::RealmManager::shared().realm();
        ok_ = realm.has_value();
        if (ok_)
            drovo::RealmManager::writeTransaction(*realm,
                                                  [&](odb::Database& db) { return drovo::RealmManager::saveAll(db, players); });
    }
    ~BenchStoredPlayersFolder() { std::filesystem::remove_all(folder_); }
    BenchStoredPlayersFolder(const BenchStoredPlayersFolder&) = delete;
    BenchStoredPlayersFolder& operator=(const BenchStoredPlayersFolder&) = delete;
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};
