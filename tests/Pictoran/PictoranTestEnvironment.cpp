// The data folder of the whole test program: the shared downloader puts its
// disk cache under it.
#include "support/TempDataFolderEnvironment.hpp"

namespace {
[[maybe_unused]] ::testing::Environment* const pictoranDataFolderEnvironment =
    ::testing::AddGlobalTestEnvironment(new drovo::test::TempDataFolderEnvironment);
} // namespace
