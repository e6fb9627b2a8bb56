#pragma once
// The administrator's register of penalties and extra points: an entry as the
// server keeps it, the row that shows it, and the section of one fantasy
// team with its total in the competition and its entries shown on demand.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Penalties/PenaltiesExtraPointsSectionViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// "dd/MM/yyyy" of a time in milliseconds, in the device's time zone.
CORE_EXPORT std::string penaltiesDateText(double milliseconds);

using PenaltiesSection = std::shared_ptr<PenaltiesExtraPointsSectionViewModel>;

// The sections a lower-cased search text keeps: all for an empty text, else
// those whose lower-cased name or coach contains it.
CORE_EXPORT std::vector<PenaltiesSection> penaltiesFiltered(const std::vector<PenaltiesSection>& sections,
                                                            const std::string& search);

} // namespace drovo
