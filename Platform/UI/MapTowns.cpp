/*
 * Picks the towns to draw for a map region from one fixed table, built on first use and kept until
 * the program ends. A query turns the scale into the highest size class allowed, walks the whole
 * table dropping towns of a higher class or outside the corners, then sorts what is left. The
 * results point into that table, so a caller frees nothing and may keep them.
 */
#include "Platform/UI/MapTowns.hpp"

#include <algorithm>

namespace ui {

const std::vector<MapTown>& mapTowns() {
    // Allocated once and not deleted, so no destructor runs at exit and pointers to its entries
    // stay good during shutdown too. The language runs this initialization once even when several
    // threads arrive together.
    static const auto* towns = new std::vector<MapTown>{
        {"Roma", {41.9028, 12.4964}, 1},       {"Milano", {45.4642, 9.1900}, 1},     {"Napoli", {40.8518, 14.2681}, 1},
        {"Torino", {45.0703, 7.6869}, 1},      {"Palermo", {38.1157, 13.3615}, 1},   {"Genova", {44.4056, 8.9463}, 1},
        {"Bologna", {44.4949, 11.3426}, 1},    {"Firenze", {43.7696, 11.2558}, 1},   {"Bari", {41.1171, 16.8719}, 1},
        {"Catania", {37.5079, 15.0830}, 1},    {"Venezia", {45.4408, 12.3155}, 1},   {"Cagliari", {39.2238, 9.1217}, 1},
        {"Verona", {45.4384, 10.9916}, 2},     {"Messina", {38.1938, 15.5540}, 2},   {"Padova", {45.4064, 11.8768}, 2},
        {"Trieste", {45.6495, 13.7768}, 2},    {"Brescia", {45.5416, 10.2118}, 2},   {"Parma", {44.8015, 10.3279}, 2},
        {"Taranto", {40.4644, 17.2470}, 2},    {"Modena", {44.6471, 10.9252}, 2},    {"Reggio Calabria", {38.1110, 15.6613}, 2},
        {"Perugia", {43.1107, 12.3908}, 2},    {"Bergamo", {45.6983, 9.6773}, 2},    {"Ancona", {43.6158, 13.5189}, 2},
        {"Pescara", {42.4618, 14.2161}, 2},    {"Trento", {46.0748, 11.1217}, 2},    {"Salerno", {40.6824, 14.7681}, 2},
        {"Lecce", {40.3515, 18.1750}, 2},      {"Udine", {46.0711, 13.2346}, 3},     {"Como", {45.8081, 9.0852}, 3},
        {"Pisa", {43.7228, 10.4017}, 3},       {"Monza", {45.5845, 9.2744}, 3},      {"Empoli", {43.7190, 10.9460}, 3},
        {"Frosinone", {41.6396, 13.3426}, 3},  {"Sassuolo", {44.5433, 10.7836}, 3},  {"Cremona", {45.1332, 10.0227}, 3},
        {"Livorno", {43.5485, 10.3106}, 3},    {"La Spezia", {44.1025, 9.8241}, 3},  {"Benevento", {41.1298, 14.7826}, 3},
        {"Crotone", {39.0808, 17.1270}, 3},    {"Latina", {41.4676, 12.9037}, 3},    {"Bolzano", {46.4983, 11.3548}, 3},
        {"Rimini", {44.0678, 12.5695}, 3},     {"Aosta", {45.7370, 7.3201}, 3},      {"Potenza", {40.6404, 15.8056}, 3},
        {"Campobasso", {41.5603, 14.6627}, 3}, {"Catanzaro", {38.9098, 16.5877}, 3}, {"L'Aquila", {42.3498, 13.3995}, 3},
        {"Sassari", {40.7259, 8.5557}, 3},     {"Siena", {43.3188, 11.3308}, 3},     {"Ferrara", {44.8381, 11.6198}, 3},
        {"Vicenza", {45.5455, 11.5354}, 3},    {"Novara", {45.4469, 8.6219}, 3},     {"Piacenza", {45.0526, 9.6930}, 3},
        {"Frascati", {41.8090, 12.6800}, 3},   {"Tivoli", {41.9633, 12.7981}, 3},    {"Sesto San Giovanni", {45.5330, 9.2300}, 3},
        {"Pozzuoli", {40.8231, 14.1222}, 3},
    };
    return *towns;
}

// Both limits are strict: exactly 1000 metres a point gives class 2, and exactly 250 gives class
// 3. A camera 200000 metres away in a view 500 points high has 400 metres a point, so classes 1
// and 2 show.
int mapTownSizeShown(double metresPerPoint) {
    if (metresPerPoint > 1000) return 1;
    if (metresPerPoint > 250) return 2;
    return 3;
}

std::vector<const MapTown*> mapTownsWithin(LocationCoordinate2D topLeft, LocationCoordinate2D bottomRight,
                                           double metresPerPoint) {
    const int largest = mapTownSizeShown(metresPerPoint);
    std::vector<const MapTown*> found;
    for (const auto& town : mapTowns()) {
        const auto& c = town.coordinate;
        // A town exactly on an edge is kept. The first corner must be the north-west one: with the
        // corners swapped nothing matches.
        if (town.size > largest || c.latitude > topLeft.latitude || c.latitude < bottomRight.latitude ||
            c.longitude < topLeft.longitude || c.longitude > bottomRight.longitude)
            continue;
        found.push_back(&town);
    }
    // Milano (45.4642) comes before Roma (41.9028), and both before Verona, which is class 2.
    // Towns equal in class and latitude keep their table order.
    std::stable_sort(found.begin(), found.end(), [](const MapTown* a, const MapTown* b) {
        if (a->size != b->size) return a->size < b->size;
        return a->coordinate.latitude > b->coordinate.latitude;
    });
    return found;
}

} // namespace ui
