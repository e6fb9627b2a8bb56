/*
 * Checks how a key is turned into text: the key's entry in the process-wide table is used as a
 * printf-like format and filled with the arguments. Each test works on that shared table, and the
 * fixture empties it afterwards.
 */
#include <gmock/gmock.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "support/RecordingServices.hpp"

namespace drovo {
namespace {

class LocalizedString : public test::RecordingServices {
protected:
    void TearDown() override {
        // Texts left in the shared table would be found by later tests, so it is emptied here.
        fnd::LocalizationTable::main().removeAll();
        RecordingServices::TearDown();
    }
};

TEST_F(LocalizedString, FillsTheKeysTextAndAlwaysFormats) {
    auto& table = fnd::LocalizationTable::main();
    table.setText("credits", "%@ ha %d crediti (%.1f%%)");
    table.setText("plain", "Nessun risultato");
    table.setText("percent", "100%% sicuro");
    EXPECT_EQ(localizedString("credits", {"Mario", 250, 12.5}), "Mario ha 250 crediti (12.5%)");
    EXPECT_EQ(localizedString("plain"), "Nessun risultato");
    EXPECT_EQ(localizedString("percent"), "100% sicuro"); // formatted even without arguments
}

TEST_F(LocalizedString, AMissingKeyIsItsOwnFormatAndIsLoggedOnce) {
    EXPECT_EQ(localizedString("missing.key_%d", {7}), "missing.key_7");
    // The key itself is the format, so 7 and 8 give different texts, but the log names the
    // unformatted key and therefore counts both calls as one.
    EXPECT_EQ(localizedString("missing.key_%d", {8}), "missing.key_8");
    EXPECT_THAT(crash->lines(), testing::ElementsAre("[LocalizedString] Missing localisation key: missing.key_%d"));
}

} // namespace
} // namespace drovo
