#pragma once

#include <string>
#include <vector>

#include "platform/json/EnumNames.h"
#include "platform/numeric/Decimal.h"

namespace Tessaly::Platform {

// The engine's internet-reachability values.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// The engine's screen-orientation values.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The phone platform the game runs as, by the engine's names. It decides the platform-only
// paths (Apple's purchase restore); the headless runner picks it with --platform.
enum class RuntimePlatform { Android = 11, IPhonePlayer = 8, OSXPlayer = 1 };
TESSALY_ENUM_NAMES(RuntimePlatform, Android, IPhonePlayer, OSXPlayer)

// How the phone writes numbers: the decimal separator of its language ('.' for en-US, ','
// for de-DE).
struct NumberFormat {
    char decimalSeparator = '.';
    char groupSeparator = ',';

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

// A rectangle of the screen in pixels, origin at the bottom left.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A mail the game asked the mail client to open.
struct MailRequest {
    std::string address;
    std::string subject;
    std::string body;
};

// What the game asks of the phone it runs on, as one process-wide state that tests, the
// headless runner and the window set: app and device facts, network reachability, the
// clipboard, links and mails opened (recorded, never opened here), the quit request the
// frame loop reads, frame settings and the screen. Main thread only.
class Device {
public:
    // The app's version text, compared with the backend's minimum version. Default "1.0.0".
    static const std::string& AppVersion();
    static void SetAppVersion(const std::string& version);

    // Facts of this machine by default ("Linux 6.1.0", host name, processor); settable.
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(const std::string& text);
    static const std::string& DeviceName();
    static void SetDeviceName(const std::string& text);
    static const std::string& DeviceModel();
    static void SetDeviceModel(const std::string& text);
    // 32 lower-case hex digits, stable for this machine across launches by default.
    static const std::string& UniqueDeviceId();
    static void SetUniqueDeviceId(const std::string& id);

    // Default: Android.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    static const NumberFormat& GetNumberFormat();
    static void SetNumberFormat(const NumberFormat& format);
    // A decimal's text in the phone's number format: its digits as it keeps them (4.90 stays
    // "4.90", no thousands grouping), the phone's decimal separator ("4,90" in de-DE).
    static std::string FormatDecimal(const Decimal& value);
    // A whole number with its thousands grouped in the phone's number format: 5500 is "5,500"
    // ("5.500" in de-DE).
    static std::string FormatWhole(long long value);

    // Default: reachable through a local network.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    // Any kind of reachability counts.
    static bool IsInternetReachable() { return InternetReachability() != NetworkReachability::NotReachable; }

    static const std::string& ClipboardText();
    static void SetClipboardText(const std::string& text);

    // Recorded in order and logged.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void OpenMail(const std::string& address, const std::string& subject, const std::string& body);
    static const std::vector<MailRequest>& OpenedMails();

    // Asks the app to end; the frame loop stops when it sees the flag.
    static void Quit();
    static bool QuitRequested();

    // Frame settings as the game sets them: vertical-sync count (default 0) and target
    // frame rate (default -1, the platform's own rate).
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Screen in pixels; default 1920 x 1080, landscape-left. Non-positive sizes are refused.
    // The safe area follows the full screen until it is set on its own.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static PixelRect SafeArea();
    static void SetSafeArea(const PixelRect& area);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Every value back to its default; records and the quit request cleared. For tests.
    static void Reset();
};

}  // namespace Tessaly::Platform
