#pragma once
// The text of a localisation key with its placeholders filled: the key's text
// in the application's table (the key itself when the table has none, noted
// once in the log), used as a printf-style format of the platform with the
// arguments in order. It is always formatted, so "%%" becomes "%".
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/StringFormat.hpp"

namespace drovo {

CORE_EXPORT std::string localizedString(const std::string& key, const std::vector<fnd::StringFormat::Argument>& arguments = {});

} // namespace drovo
