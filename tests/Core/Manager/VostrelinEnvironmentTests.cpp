// The live-quiz key: production by default, development on request, none
// without the application's own delegate; the configuration file may set both.
#include <gtest/gtest.h>

#include "Core/Manager/VostrelinEnvironment.hpp"
#include "Platform/Foundation/Bundle.hpp"

using namespace drovo;

namespace {

class VostrelinKeyTest : public ::testing::Test {
protected:
    void SetUp() override { previous = *fnd::Bundle::main(); }
    void TearDown() override { fnd::Bundle::setMain(previous); }
    fnd::Bundle previous;
};

TEST_F(VostrelinKeyTest, KeyByEnvironment) {
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{}));
    EXPECT_EQ(VostrelinKeys::appKey(VostrelinEnvironment::prod), "Tq7wXe2LpVn9Rb4=");
    EXPECT_EQ(VostrelinKeys::appKey(VostrelinEnvironment::dev), "Hw7Kp2ZtQm9xVcB");
    EXPECT_NE(VostrelinKeys::appKey(VostrelinEnvironment::dev), VostrelinKeys::appKey(VostrelinEnvironment::prod));
    EXPECT_EQ(VostrelinKeys::appKey(std::nullopt), std::nullopt);

    fnd::Bundle::setMain(fnd::Bundle(
        fnd::Value::Object{{"VOSTRELIN_PROD_APP_KEY", fnd::Value("P-key")}, {"VOSTRELIN_DEV_APP_KEY", fnd::Value(12)}}));
    EXPECT_EQ(VostrelinKeys::appKey(VostrelinEnvironment::prod), "P-key");
    EXPECT_EQ(VostrelinKeys::appKey(VostrelinEnvironment::dev), "Hw7Kp2ZtQm9xVcB") << "not a text: the default";
}

} // namespace
