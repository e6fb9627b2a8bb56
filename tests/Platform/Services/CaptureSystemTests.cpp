// The capture stand-in: permission requests answered later on its own
// queue, cameras and inputs, sessions whose photo output is active only
// while running with a camera, and captures answered with the given bytes.
#include <gtest/gtest.h>

#include "Platform/Services/CaptureSystem.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;
using services::CaptureAuthorizationStatus;
using services::CaptureDevicePosition;

// The fixture has the same name as the class it tests. Inside this namespace the bare name means
// the fixture, so the class is written as services::CaptureSystem.
class CaptureSystem : public ServiceTest {
protected:
    // Made anew for each test, so the permission status, the devices and the counters start from
    // their defaults.
    std::shared_ptr<services::CaptureSystem> capture = std::make_shared<services::CaptureSystem>();
    void SetUp() override {
        ServiceTest::SetUp();
        services::CaptureSystem::setShared(capture);
    }
    void TearDown() override {
        // Runs callbacks that are still queued while the shared system is in place, and only then
        // removes it.
        dispatch::TestMode::runUntilIdle();
        services::CaptureSystem::setShared(nullptr);
        ServiceTest::TearDown();
    }
};

TEST_F(CaptureSystem, RequestsAnswerLaterOnItsQueueAndSetTheStatus) {
    EXPECT_EQ(capture->cameraAuthorizationStatus(), CaptureAuthorizationStatus::notDetermined);
    std::vector<std::string> answers;
    bool onQueue = true;
    // The answer is chosen before the request is made. Refusing the camera later shows as the
    // status denied.
    capture->setCameraAccessAnswer(false);
    capture->requestCameraAccess([&](bool granted) {
        // One callback on a wrong queue turns the flag false for good, so a single check at the
        // end covers both requests.
        onQueue = onQueue && capture->queue()->isCurrent();
        answers.push_back(granted ? "granted" : "refused");
    });
    capture->setPhotoLibraryAnswer(CaptureAuthorizationStatus::limited);
    capture->requestPhotoLibraryAuthorization([&](CaptureAuthorizationStatus status) {
        onQueue = onQueue && capture->queue()->isCurrent();
        answers.push_back(status == CaptureAuthorizationStatus::limited ? "limited" : "other");
    });
    EXPECT_TRUE(answers.empty()) << "never inline";
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::string>{"refused", "limited"}));
    EXPECT_TRUE(onQueue);
    EXPECT_EQ(capture->cameraAuthorizationStatus(), CaptureAuthorizationStatus::denied);
    EXPECT_EQ(capture->photoLibraryAuthorizationStatus(), CaptureAuthorizationStatus::limited);
    EXPECT_EQ(capture->cameraAccessRequests(), 1u);
}

TEST_F(CaptureSystem, AnOutputIsActiveOnlyWhileItsSessionRunsWithACamera) {
    const auto devices = capture->devices();
    // Without any setup there are two cameras, the back one first. The steps below rely on that
    // order.
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].position, CaptureDevicePosition::back);
    EXPECT_EQ(devices[1].position, CaptureDevicePosition::front);
    auto session = std::make_shared<services::CaptureSession>();
    auto output = std::make_shared<services::CapturePhotoOutput>();
    ASSERT_TRUE(session->canAddOutput(output));
    session->addOutput(output);
    // The same output cannot be added a second time.
    EXPECT_FALSE(session->canAddOutput(output));
    // The session starts before it has a camera. Adding or removing the input later must switch
    // the connection of the output at once, without a restart.
    session->startRunning();
    EXPECT_FALSE(output->hasActiveVideoConnection()) << "no camera input";
    auto input = capture->makeDeviceInput(devices[0]);
    ASSERT_TRUE(input.isSuccess());
    session->addInput(input.value());
    // The question is asked for the device, not for an input object: a camera already in use is
    // refused.
    EXPECT_FALSE(session->canAddInput(devices[0]));
    EXPECT_TRUE(output->hasActiveVideoConnection());
    session->removeInput(devices[0]);
    EXPECT_FALSE(output->hasActiveVideoConnection());

    // Set after an input was made successfully, so it shows that the failure applies to inputs
    // made from then on.
    capture->setDeviceInputFailure(fnd::Error("camera", 3));
    EXPECT_TRUE(capture->makeDeviceInput(devices[1]).isFailure());
}

TEST_F(CaptureSystem, CapturesAnswerWithTheGivenBytes) {
    capture->setPhotoData(fnd::Data{1, 2, 3});
    std::vector<std::optional<fnd::Data>> photos;
    services::CapturePhotoOutput output;
    output.capturePhoto([&](const std::optional<fnd::Data>& data, const std::optional<fnd::Error>&) { photos.push_back(data); });
    // Changed before the first capture has been answered. That capture still delivers 1, 2, 3, so
    // the bytes are fixed when capturePhoto is called and not when the answer arrives.
    capture->setPhotoData(std::nullopt);
    output.capturePhoto([&](const std::optional<fnd::Data>& data, const std::optional<fnd::Error>&) { photos.push_back(data); });
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(photos[0], (fnd::Data{1, 2, 3}));
    // Given no bytes, a capture answers the picture the cameras see, as PNG.
    ASSERT_TRUE(photos[1]);
    // Checked first because the next line reads four bytes from the start, which would run past
    // the end of shorter data.
    ASSERT_GE(photos[1]->size(), 8u);
    EXPECT_EQ((fnd::Data(photos[1]->begin(), photos[1]->begin() + 4)), (fnd::Data{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(capture->captures(), 2u);

    capture->setPhotoData(fnd::Data{4});
    // Bytes and a failure are now both set, and the failure wins: the callback gets the error and
    // no data.
    capture->setCaptureFailure(fnd::Error("capture", 7));
    std::optional<fnd::Error> failure;
    std::optional<fnd::Data> failedData;
    output.capturePhoto([&](const std::optional<fnd::Data>& data, const std::optional<fnd::Error>& error) {
        failedData = data;
        failure = error;
    });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), 7);
    EXPECT_FALSE(failedData) << "an error comes without data";
}

TEST_F(CaptureSystem, DiscoveryFollowsTheTypesThenThePosition) {
    using services::CaptureDevice;
    using services::CaptureDeviceType;
    // The order here differs on purpose from the order of the types asked for below, so the result
    // shows which of the two counts.
    capture->setDevices({CaptureDevice{"wide.back", CaptureDevicePosition::back, CaptureDeviceType::wideAngleCamera},
                         CaptureDevice{"tele.back", CaptureDevicePosition::back, CaptureDeviceType::telephotoCamera},
                         CaptureDevice{"wide.front", CaptureDevicePosition::front, CaptureDeviceType::wideAngleCamera}});
    auto ids = [](const std::vector<CaptureDevice>& devices) {
        std::vector<std::string> out;
        for (const auto& d : devices) out.push_back(d.uniqueID);
        return out;
    };
    const std::vector<CaptureDeviceType> all{CaptureDeviceType::telephotoCamera, CaptureDeviceType::dualCamera,
                                             CaptureDeviceType::wideAngleCamera};
    // The list of types comes first: the telephoto camera leads although it was given second, the
    // dual type matches nothing, and the two wide cameras follow in the order they were given. An
    // unspecified position lets both sides through.
    EXPECT_EQ(ids(capture->discoverDevices(all, CaptureDevicePosition::unspecified)),
              (std::vector<std::string>{"tele.back", "wide.back", "wide.front"}));
    EXPECT_EQ(ids(capture->discoverDevices(all, CaptureDevicePosition::front)), (std::vector<std::string>{"wide.front"}));
    // A type that no device has gives an empty list rather than some other camera.
    EXPECT_TRUE(capture->discoverDevices({CaptureDeviceType::dualCamera}, CaptureDevicePosition::unspecified).empty());
}

TEST_F(CaptureSystem, ASessionStopsAndStartsAgain) {
    auto session = std::make_shared<services::CaptureSession>();
    EXPECT_FALSE(session->isRunning()) << "made stopped";
    session->startRunning();
    EXPECT_TRUE(session->isRunning());
    session->stopRunning();
    EXPECT_FALSE(session->isRunning());
    // Stopping is not final: the same session object can be started again.
    session->startRunning();
    EXPECT_TRUE(session->isRunning());
}

} // namespace
