#pragma once
// The released list handed to the companion guide app: a ".bvlist" file in
// the temporary folder holding one compact JSON object ("name", "date" in
// milliseconds, "playersId" in the shown order); the use case that writes it
// when the guide app can be opened and otherwise offers its download; and the
// share sheet's excluded activity types.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Players/List/PlayersListRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct PlayersListPlayer;

struct CORE_EXPORT RalvedoListModel {
    std::string name;
    double date = 0;
    std::vector<std::int64_t> playersId;

    // The compact UTF-8 JSON text of the record.
    std::string jsonText() const;

    // Named after the current league's entry ("Svincolati" without one), at
    // the current time; none when the file cannot be written (logged).
    static std::optional<fnd::URL> writeFile(const std::vector<std::int64_t>& playerIds);
    // The file name of a list name: path separators, NUL and control
    // characters removed ("Svincolati" when nothing is left), cut at a
    // character boundary so that the name with ".bvlist" fits 255 bytes.
    static std::string fileName(const std::string& listName);
};

class CORE_EXPORT PlayersListShareReleasedPlayersUseCase {
public:
    explicit PlayersListShareReleasedPlayersUseCase(ui::StrongRouter<PlayersListRoute> router);
    // The written file when "ralvedo://" can be opened; otherwise the
    // download popup and none.
    std::optional<fnd::URL> execute(const std::vector<PlayersListPlayer>& players);

    ui::StrongRouter<PlayersListRoute> router;
};

// The twelve activity types the export's share sheet leaves out.
CORE_EXPORT std::vector<std::string> excludedShareActivityTypes();

} // namespace drovo
