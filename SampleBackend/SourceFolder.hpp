#pragma once
// The back-end's folder in the checkout, where its fixtures are.
#include <filesystem>

namespace drovo::sample {

std::filesystem::path sourceFolder();

} // namespace drovo::sample
