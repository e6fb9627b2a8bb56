#pragma once
// A logo as a description: three colours (six upper-case hexadecimal digits,
// no "#"), a shape, a pattern on it and a symbol (two-digit choice
// identifiers). The stored and wire form is the meta record of a team or a
// league; the picture is drawn from the artwork only for the editor's preview.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class RLM_Fantasquadre_Meta;

struct CORE_EXPORT LogoModel {
    std::string firstColor;
    std::string secondColor;
    std::string thirdColor;
    std::string shape;
    std::string pattern;
    std::string symbol;

    LogoModel() = default;
    LogoModel(std::string first, std::string second, std::string third, std::string shape, std::string pattern,
              std::string symbol)
        : firstColor(std::move(first)),
          secondColor(std::move(second)),
          thirdColor(std::move(third)),
          shape(std::move(shape)),
          pattern(std::move(pattern)),
          symbol(std::move(symbol)) {}
    // The editor's starting value from a stored description (pass a new,
    // empty record when there is none).
    explicit LogoModel(const RLM_Fantasquadre_Meta& meta);

    // A new record (not stored) describing this logo.
    std::shared_ptr<RLM_Fantasquadre_Meta> logoMeta() const;
    // The picture: background, pattern, symbol and shadow of the artwork at
    // the screen's scale; none when the shape is no number or any layer is
    // missing (there is no partial logo).
    ui::ImagePtr image() const;

    bool operator==(const LogoModel&) const = default;
};

// The JSON value of a meta record, as the save requests send it.
CORE_EXPORT fnd::Value metaJsonValue(const RLM_Fantasquadre_Meta& meta);

} // namespace drovo
