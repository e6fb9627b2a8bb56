// The data folder of the whole test program: the library's user defaults
// ("user", "policies", "setShowDialogOnStartup") live under it.
#include "support/TempDataFolderEnvironment.hpp"

namespace {
[[maybe_unused]] ::testing::Environment* const kaveltaDataFolderEnvironment =
    ::testing::AddGlobalTestEnvironment(new drovo::test::TempDataFolderEnvironment);
} // namespace
