#pragma once
// JSON form of the exchanged records. Writing is compact, keys in field order,
// absent optional fields left out. Reading is strict: unknown keys, missing
// required keys, wrong types and integers outside 32 bits are failures.
#include <string>
#include <string_view>
#include <variant>

#include "Tresk/Failure.hpp"
#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchLineupOutput.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT RecordJson {
public:
    // Kind names of the failures these coders report.
    static constexpr std::string_view decodingFailureKind = "DecodingFailure";
    static constexpr std::string_view encodingFailureKind = "EncodingFailure";

    // Writing fails only for texts that are not valid UTF-8.
    static std::variant<std::string, Failure> encode(const SoccerPlayerTresk& record) noexcept;
    static std::variant<std::string, Failure> encode(const SwitchBenchwarmersOutput::AvailableBenchwarmer& record) noexcept;
    static std::variant<std::string, Failure> encode(const SwitchBenchwarmersOutput& record) noexcept;
    static std::variant<std::string, Failure> encode(const SwitchLineupOutput& record) noexcept;

    static std::variant<SoccerPlayerTresk, Failure> decodeSoccerPlayerTresk(std::string_view text) noexcept;
    static std::variant<SwitchBenchwarmersOutput::AvailableBenchwarmer, Failure> decodeAvailableBenchwarmer(
        std::string_view text) noexcept;
    static std::variant<SwitchBenchwarmersOutput, Failure> decodeSwitchBenchwarmersOutput(std::string_view text) noexcept;
    static std::variant<SwitchLineupOutput, Failure> decodeSwitchLineupOutput(std::string_view text) noexcept;
};

} // namespace tresk
