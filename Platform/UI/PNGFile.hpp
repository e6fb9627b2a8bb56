#pragma once
// Pixels written as a PNG file, whole or not at all: the bytes go to a
// temporary file in the same folder, renamed over the target once written, so
// a failure leaves neither a partial file nor the temporary one. The folder
// must exist (it is never made). Failures are errors of the Foundation file
// domain whose description names the file and the reason.
#include <filesystem>

#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "UIExport.hpp"

namespace ui {

UI_EXPORT fnd::VoidResult writePNGFile(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace ui
