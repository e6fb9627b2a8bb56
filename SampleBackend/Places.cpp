/*
 * Searches a fixed table of towns held in the program, either by typed text or by distance from a
 * point. Both searches walk the whole table and hand back copies of its entries. For text, the
 * query and each town name go through the same folding before they are compared, so a change to
 * the folding affects both sides alike. The table's order is part of the result: it ranks the
 * matches within a group and decides between towns at equal distance.
 */
#include "SampleBackend/Places.hpp"

#include <array>
#include <cctype>
#include <cmath>

namespace drovo::sample {

namespace {

// The size has to follow the rows: one row too many does not compile, while one too few leaves a
// last entry whose null town would be turned into a std::string by placesMatching.
constexpr std::array<Place, 74> placesTable{{
    {"Roma", "RM", "Lazio", 41.8933, 12.4829},
    {"Milano", "MI", "Lombardia", 45.4642, 9.1900},
    {"Napoli", "NA", "Campania", 40.8518, 14.2681},
    {"Torino", "TO", "Piemonte", 45.0703, 7.6869},
    {"Palermo", "PA", "Sicilia", 38.1157, 13.3615},
    {"Genova", "GE", "Liguria", 44.4056, 8.9463},
    {"Bologna", "BO", "Emilia-Romagna", 44.4949, 11.3426},
    {"Firenze", "FI", "Toscana", 43.7696, 11.2558},
    {"Bari", "BA", "Puglia", 41.1171, 16.8719},
    {"Catania", "CT", "Sicilia", 37.5079, 15.0830},
    {"Venezia", "VE", "Veneto", 45.4408, 12.3155},
    {"Verona", "VR", "Veneto", 45.4384, 10.9916},
    {"Messina", "ME", "Sicilia", 38.1938, 15.5540},
    {"Padova", "PD", "Veneto", 45.4064, 11.8768},
    {"Trieste", "TS", "Friuli-Venezia Giulia", 45.6495, 13.7768},
    {"Brescia", "BS", "Lombardia", 45.5416, 10.2118},
    {"Parma", "PR", "Emilia-Romagna", 44.8015, 10.3279},
    {"Taranto", "TA", "Puglia", 40.4644, 17.2470},
    {"Prato", "PO", "Toscana", 43.8777, 11.1022},
    {"Modena", "MO", "Emilia-Romagna", 44.6471, 10.9252},
    {"Reggio Calabria", "RC", "Calabria", 38.1113, 15.6473},
    {"Reggio Emilia", "RE", "Emilia-Romagna", 44.6983, 10.6312},
    {"Perugia", "PG", "Umbria", 43.1107, 12.3908},
    {"Livorno", "LI", "Toscana", 43.5485, 10.3106},
    {"Ravenna", "RA", "Emilia-Romagna", 44.4184, 12.2035},
    {"Cagliari", "CA", "Sardegna", 39.2238, 9.1217},
    {"Foggia", "FG", "Puglia", 41.4622, 15.5446},
    {"Rimini", "RN", "Emilia-Romagna", 44.0678, 12.5695},
    {"Salerno", "SA", "Campania", 40.6824, 14.7681},
    {"Ferrara", "FE", "Emilia-Romagna", 44.8381, 11.6198},
    {"Sassari", "SS", "Sardegna", 40.7259, 8.5557},
    {"Latina", "LT", "Lazio", 41.4676, 12.9037},
    {"Monza", "MB", "Lombardia", 45.5845, 9.2744},
    {"Bergamo", "BG", "Lombardia", 45.6983, 9.6773},
    {"Pescara", "PE", "Abruzzo", 42.4618, 14.2161},
    {"Trento", "TN", "Trentino-Alto Adige", 46.0748, 11.1217},
    {"Bolzano", "BZ", "Trentino-Alto Adige", 46.4983, 11.3548},
    {"Ancona", "AN", "Marche", 43.6158, 13.5189},
    {"Udine", "UD", "Friuli-Venezia Giulia", 46.0711, 13.2346},
    {"Lecce", "LE", "Puglia", 40.3515, 18.1750},
    {"Como", "CO", "Lombardia", 45.8081, 9.0852},
    {"Pisa", "PI", "Toscana", 43.7228, 10.4017},
    {"L'Aquila", "AQ", "Abruzzo", 42.3498, 13.3995},
    {"Potenza", "PZ", "Basilicata", 40.6404, 15.8056},
    {"Matera", "MT", "Basilicata", 40.6664, 16.6043},
    {"Campobasso", "CB", "Molise", 41.5603, 14.6627},
    {"Aosta", "AO", "Valle d'Aosta", 45.7370, 7.3201},
    {"Catanzaro", "CZ", "Calabria", 38.9098, 16.5877},
    {"Cosenza", "CS", "Calabria", 39.2983, 16.2537},
    {"Crotone", "KR", "Calabria", 39.0808, 17.1271},
    {"Siena", "SI", "Toscana", 43.3188, 11.3308},
    {"Lucca", "LU", "Toscana", 43.8430, 10.5027},
    {"Arezzo", "AR", "Toscana", 43.4633, 11.8796},
    {"Empoli", "FI", "Toscana", 43.7180, 10.9467},
    {"Novara", "NO", "Piemonte", 45.4469, 8.6222},
    {"Alessandria", "AL", "Piemonte", 44.9124, 8.6151},
    {"Cuneo", "CN", "Piemonte", 44.3845, 7.5427},
    {"Asti", "AT", "Piemonte", 44.9008, 8.2064},
    {"Vicenza", "VI", "Veneto", 45.5455, 11.5354},
    {"Treviso", "TV", "Veneto", 45.6669, 12.2430},
    {"Piacenza", "PC", "Emilia-Romagna", 45.0526, 9.6930},
    {"Cremona", "CR", "Lombardia", 45.1332, 10.0227},
    {"Lecco", "LC", "Lombardia", 45.8566, 9.3977},
    {"Varese", "VA", "Lombardia", 45.8206, 8.8251},
    {"Pavia", "PV", "Lombardia", 45.1847, 9.1582},
    {"Mantova", "MN", "Lombardia", 45.1564, 10.7914},
    {"Sassuolo", "MO", "Emilia-Romagna", 44.5431, 10.7847},
    {"Frosinone", "FR", "Lazio", 41.6396, 13.3511},
    {"Viterbo", "VT", "Lazio", 42.4207, 12.1077},
    {"Benevento", "BN", "Campania", 41.1298, 14.7826},
    {"Avellino", "AV", "Campania", 40.9146, 14.7906},
    {"Caserta", "CE", "Campania", 41.0742, 14.3328},
    {"La Spezia", "SP", "Liguria", 44.1025, 9.8241},
    {"Siracusa", "SR", "Sicilia", 37.0755, 15.2866},
}};

// Lower case, with the accented vowels of Italian as plain ones, so "Forlì"
// and "forli" read alike.
std::string placesFolded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 these vowels take two bytes, the first being 0xC3: "ì" is 0xC3 0xAC and "Ì" is
        // 0xC3 0x8C, and both become "i". The length test keeps a text that ends on a lone 0xC3
        // from being read past its end.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            const char* plain = nullptr;
            switch (next) {
            case 0xA0:
            case 0xA1:
            case 0x80:
            case 0x81: plain = "a"; break;
            case 0xA8:
            case 0xA9:
            case 0x88:
            case 0x89: plain = "e"; break;
            case 0xAC:
            case 0xAD:
            case 0x8C:
            case 0x8D: plain = "i"; break;
            case 0xB2:
            case 0xB3:
            case 0x92:
            case 0x93: plain = "o"; break;
            case 0xB9:
            case 0xBA:
            case 0x99:
            case 0x9A: plain = "u"; break;
            default: break;
            }
            if (plain) {
                out += plain;
                // Steps over the second byte, which the plain letter already stands for; the
                // loop's own increment steps over the first.
                ++i;
                continue;
            }
        }
        // A 0xC3 pair not listed above also lands here, one byte per turn. The value passed to
        // tolower must be that of an unsigned char, since a negative one is undefined there.
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

std::string placesTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // Once a first non-blank is found a last one exists too, so the second search cannot fail. For
    // " Roma " they are at 1 and 4, giving a length of 4.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::vector<Place> placesMatching(const std::string& text, std::size_t limit) {
    const auto wanted = placesFolded(placesTrimmed(text));
    std::vector<Place> starting, containing;
    // An empty text would be found at position 0 of every name and so return the top of the table.
    if (wanted.empty()) return {};
    for (const auto& place : placesTable) {
        const auto name = placesFolded(place.town);
        const auto at = name.find(wanted);
        // For "co" this puts Como and Cosenza in the first group, Ancona and Lecco in the second,
        // so Ancona comes third although it stands before Como in the table.
        if (at == 0) starting.push_back(place);
        else if (at != std::string::npos) containing.push_back(place);
    }
    starting.insert(starting.end(), containing.begin(), containing.end());
    // The cut comes after the groups are joined, so names that merely contain the text are the
    // first to go.
    if (starting.size() > limit) starting.resize(limit);
    return starting;
}

std::optional<Place> nearestPlace(double latitude, double longitude) {
    constexpr double radians = 3.14159265358979323846 / 180;
    // The haversine formula, stopped at half the central angle in radians. That is enough to
    // compare towns, as doubling would not change their order; the caller doubles it before
    // turning it into kilometres.
    auto distance = [&](const Place& p) {
        const double dLat = (p.latitude - latitude) * radians, dLon = (p.longitude - longitude) * radians;
        const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                         std::cos(latitude * radians) * std::cos(p.latitude * radians) * std::sin(dLon / 2) * std::sin(dLon / 2);
        return std::atan2(std::sqrt(a), std::sqrt(1 - a));
    };
    const Place* best = &placesTable.front();
    // The strict comparison keeps the earlier town of the table on a tie.
    for (const auto& place : placesTable)
        if (distance(place) < distance(*best)) best = &place;
    constexpr double earthRadiusKm = 6371, farthestKm = 100;
    // Half angle times two times the radius gives kilometres. A point one degree due north of a
    // town has a half angle of 0.00873, so about 111 km, which is too far if no other town is
    // nearer; exactly 100 km would still count.
    if (2 * distance(*best) * earthRadiusKm > farthestKm) return std::nullopt;
    return *best;
}

} // namespace drovo::sample
