#pragma once
// The camera and the photo library as the program reaches them: camera
// authorisation (status and request), the built-in cameras (back, front or
// none), capture sessions with camera inputs and a photo output, the live
// preview layer, and the photo library's authorisation. The cameras see a
// picture source: a drawn test card, or a picture file the program names;
// the preview shows it while its session runs, and a capture answers with it
// as PNG bytes (or with the bytes the stand-in is given). Requests and
// captures answer later, on the stand-in's own queue. Safe from any thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/ImageLayer.hpp"
#include "ServicesExport.hpp"

namespace services {

enum class CaptureAuthorizationStatus { notDetermined, restricted, denied, authorized, limited };
enum class CaptureDevicePosition { unspecified, back, front };
enum class CaptureDeviceType { wideAngleCamera, dualCamera, telephotoCamera };

// A built-in camera.
struct CaptureDevice {
    std::string uniqueID;
    CaptureDevicePosition position = CaptureDevicePosition::unspecified;
    CaptureDeviceType deviceType = CaptureDeviceType::wideAngleCamera;
    bool operator==(const CaptureDevice&) const = default;
};

class CaptureSession;

class SERVICES_EXPORT CapturePhotoOutput {
public:
    using Completion = std::function<void(const std::optional<fnd::Data>& fileData, const std::optional<fnd::Error>& error)>;
    // Active while its session runs with a camera input.
    bool hasActiveVideoConnection() const;
    // The photo's file data, later, on the stand-in's queue.
    void capturePhoto(Completion completion);

private:
    friend class CaptureSession;
    std::weak_ptr<const CaptureSession> session_;
};

class SERVICES_EXPORT CaptureSession : public std::enable_shared_from_this<CaptureSession> {
public:
    static constexpr const char* presetPhoto = "AVCaptureSessionPresetPhoto";
    std::string sessionPreset;

    bool canAddInput(const CaptureDevice& device) const;
    void addInput(const CaptureDevice& device);
    void removeInput(const CaptureDevice& device);
    std::vector<CaptureDevice> inputs() const;
    bool canAddOutput(const std::shared_ptr<CapturePhotoOutput>& output) const;
    void addOutput(const std::shared_ptr<CapturePhotoOutput>& output);
    void beginConfiguration();
    void commitConfiguration();
    // Configuration transactions opened and not yet committed.
    int openConfigurations() const;
    // Returns once the camera runs (call it off the main thread).
    void startRunning();
    // Returns once the camera has stopped (call it off the main thread).
    void stopRunning();
    bool isRunning() const;

private:
    mutable std::mutex mutex_;
    std::vector<CaptureDevice> inputs_;
    std::vector<std::shared_ptr<CapturePhotoOutput>> outputs_;
    int configurations_ = 0;
    bool running_ = false;
};

// The live picture of a session, as a layer of a view.
// "AVLayerVideoGravityResizeAspect" (videoGravity): the whole picture, fitted,
// black around it. Nothing shows while the session is stopped.
class SERVICES_EXPORT CapturePreviewLayer : public ui::ImageLayer {
public:
    explicit CapturePreviewLayer(std::shared_ptr<CaptureSession> session) : session(std::move(session)) {}
    std::shared_ptr<CaptureSession> session;
    bool isPortrait = false;
    ui::ImagePtr currentContents() const override;
};

class SERVICES_EXPORT CaptureSystem {
public:
    using AccessCompletion = std::function<void(bool granted)>;
    using LibraryCompletion = std::function<void(CaptureAuthorizationStatus status)>;

    CaptureSystem();

    CaptureAuthorizationStatus cameraAuthorizationStatus() const;
    // The answer comes on the stand-in's queue; a grant makes the status authorized, a refusal denied.
    void requestCameraAccess(AccessCompletion completion);
    // The built-in wide-angle cameras, in discovery order.
    std::vector<CaptureDevice> devices() const;
    // Discovery: the cameras of the given types (by the order of the types,
    // then the order of the cameras) at the position (unspecified: any).
    std::vector<CaptureDevice> discoverDevices(const std::vector<CaptureDeviceType>& types, CaptureDevicePosition position) const;
    // An input for the camera; fails as scripted.
    fnd::Result<CaptureDevice> makeDeviceInput(const CaptureDevice& device) const;

    CaptureAuthorizationStatus photoLibraryAuthorizationStatus() const;
    void requestPhotoLibraryAuthorization(LibraryCompletion completion);

    // -- What the stand-in is given --
    void setCameraAuthorizationStatus(CaptureAuthorizationStatus status);
    void setCameraAccessAnswer(bool granted);
    void setDevices(std::vector<CaptureDevice> devices);
    void setDeviceInputFailure(std::optional<fnd::Error> error);
    // The bytes captures answer with (none: the picture the cameras see, as PNG).
    void setPhotoData(std::optional<fnd::Data> data);
    // The picture file the cameras see (PNG or JPEG); none: the drawn test
    // card. A file that cannot be read or decoded is an error, and the
    // source stays as it was.
    fnd::VoidResult setPictureFile(std::optional<std::filesystem::path> file);
    // The picture the cameras see now.
    ui::ImagePtr currentFrame() const;
    // While set, captures answer this error and no data.
    void setCaptureFailure(std::optional<fnd::Error> error);
    void setPhotoLibraryAuthorizationStatus(CaptureAuthorizationStatus status);
    void setPhotoLibraryAnswer(CaptureAuthorizationStatus status);

    // -- What the program did --
    std::size_t cameraAccessRequests() const;
    std::size_t photoLibraryRequests() const;
    std::size_t captures() const;

    dispatch::QueuePtr queue() const { return queue_; }
    // The process-wide instance: a phone's two cameras, access not yet asked.
    static std::shared_ptr<CaptureSystem> shared();
    // Null restores a fresh one.
    static void setShared(std::shared_ptr<CaptureSystem> instance);

private:
    friend class CapturePhotoOutput;
    void answerCapture(CapturePhotoOutput::Completion completion);

    mutable std::mutex mutex_;
    CaptureAuthorizationStatus cameraStatus_ = CaptureAuthorizationStatus::notDetermined;
    bool accessAnswer_ = true;
    std::vector<CaptureDevice> devices_;
    std::optional<fnd::Error> inputFailure_;
    std::optional<fnd::Data> photoData_;
    ui::ImagePtr picture_;
    std::optional<fnd::Error> captureFailure_;
    CaptureAuthorizationStatus libraryStatus_ = CaptureAuthorizationStatus::notDetermined;
    CaptureAuthorizationStatus libraryAnswer_ = CaptureAuthorizationStatus::authorized;
    std::size_t accessRequests_ = 0, libraryRequests_ = 0, captures_ = 0;
    dispatch::QueuePtr queue_;
};

} // namespace services
