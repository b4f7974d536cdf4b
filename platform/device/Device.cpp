/*
 * Answers the game's questions about its device from one process-wide state, which is built on
 * first use and then read and overwritten through the static methods. Its defaults come partly
 * from the machine, read once through uname and /etc/machine-id. Links, mails and the quit request
 * are only logged and recorded there, and the number formatting takes its separators from the same
 * state. Reset replaces the whole state and is registered with ProcessReset. Nothing is locked.
 */
#include "platform/device/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

// The values here stand when uname fails; uniqueId is always filled in by Machine.
struct MachineFacts {
    std::string operatingSystem = "Linux";
    std::string deviceName = "localhost";
    std::string deviceModel = "PC";
    std::string uniqueId;
};

// FNV-1a: xor in a byte, then multiply, with unsigned overflow wrapping modulo 2^64. The bytes are
// read as unsigned char so that those above 127 are not sign-extended into the upper bits. The
// starting hash is a parameter, so one text can give unrelated values.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Read once: these do not change while the game runs.
const MachineFacts& Machine() {
    static const MachineFacts facts = [] {
        MachineFacts result;
        utsname names{};
        if (::uname(&names) == 0) {
            result.operatingSystem = std::string(names.sysname) + " " + names.release;
            result.deviceName = names.nodename;
            result.deviceModel = std::string(names.machine) + " PC";
        }
        // Takes the first word of the file. If it cannot be read the string stays empty and the
        // host name is hashed instead, so the id then changes with the host name. The two hashes
        // differ in prefix and starting value, and each is zero-padded to 16 digits to keep the
        // length fixed.
        std::string machineId;
        std::ifstream("/etc/machine-id") >> machineId;
        if (machineId.empty()) machineId = result.deviceName;
        // A hash, so the machine's own id never leaves it.
        result.uniqueId =
            fmt::format("{:016x}{:016x}", Fnv1a("swishvale:" + machineId, 0xCBF29CE484222325ull),
                        Fnv1a("device:" + machineId, 0x84222325CBF29CE4ull));
        return result;
    }();
    return facts;
}

struct DeviceState {
    std::string appVersion = "1.0.0";
    std::string operatingSystem = Machine().operatingSystem;
    std::string deviceName = Machine().deviceName;
    std::string deviceModel = Machine().deviceModel;
    std::string uniqueDeviceId = Machine().uniqueId;
    RuntimePlatform platform = RuntimePlatform::Android;
    NumberFormat numberFormat;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string clipboard;
    std::vector<std::string> urls;
    std::vector<MailRequest> mails;
    bool quitRequested = false;
    int vSyncCount = 0;
    int targetFrameRate = -1;
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::optional<PixelRect> safeArea;  // none: the full screen
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

// A function-local static, so code running during static initialisation can use it whatever the
// order of the files. The first call also triggers the read in Machine.
DeviceState& State() {
    static DeviceState state;
    return state;
}

const ProcessReset::Registrar resetDevice{"Device", [] { Device::Reset(); }};

}  // namespace

RuntimePlatform Device::Platform() {
    return State().platform;
}
void Device::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

const NumberFormat& Device::GetNumberFormat() {
    return State().numberFormat;
}
void Device::SetNumberFormat(const NumberFormat& format) {
    State().numberFormat = format;
}

// Swaps each '.' in the decimal's text for the current separator; the group separator plays no
// part.
std::string Device::FormatDecimal(const Decimal& value) {
    std::string text = value.ToString();
    std::replace(text.begin(), text.end(), '.', State().numberFormat.decimalSeparator);
    return text;
}

std::string Device::FormatWhole(long long value) {
    // Digits of the magnitude, grouped from the right; unsigned so the lowest value has one.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
        // at i = 1 (six left) and at i = 4 (three left). The i > 0 test keeps 123456 from starting
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += State().numberFormat.groupSeparator;
        text += digits[i];
    }
    // The sign is added after grouping so it never counts as a digit: -123 stays "-123", not
    // "-,123".
    return value < 0 ? "-" + text : text;
}

// The reference points into the shared state, so a later SetAppVersion or Reset changes the text
// seen through it. Copy it to keep the old value; the other getters that return references behave
// alike.
const std::string& Device::AppVersion() {
    return State().appVersion;
}
void Device::SetAppVersion(const std::string& version) {
    State().appVersion = version;
}

const std::string& Device::OperatingSystem() {
    return State().operatingSystem;
}
void Device::SetOperatingSystem(const std::string& text) {
    State().operatingSystem = text;
}
const std::string& Device::DeviceName() {
    return State().deviceName;
}
void Device::SetDeviceName(const std::string& text) {
    State().deviceName = text;
}
const std::string& Device::DeviceModel() {
    return State().deviceModel;
}
void Device::SetDeviceModel(const std::string& text) {
    State().deviceModel = text;
}
const std::string& Device::UniqueDeviceId() {
    return State().uniqueDeviceId;
}
void Device::SetUniqueDeviceId(const std::string& id) {
    State().uniqueDeviceId = id;
}

NetworkReachability Device::InternetReachability() {
    return State().reachability;
}
void Device::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

const std::string& Device::ClipboardText() {
    return State().clipboard;
}
void Device::SetClipboardText(const std::string& text) {
    State().clipboard = text;
}

void Device::OpenUrl(const std::string& url) {
    Log::Info("[Device] - OpenUrl: (Url: {0})", url);
    State().urls.push_back(url);
}

// This is the live list: another OpenUrl may reallocate it, so don't hold iterators or element
// references across one.
const std::vector<std::string>& Device::OpenedUrls() {
    return State().urls;
}

// The body is recorded but left out of the log line.
void Device::OpenMail(const std::string& address, const std::string& subject, const std::string& body) {
    Log::Info("[Device] - OpenMail: (Address: {0}) (Subject: {1})", address, subject);
    State().mails.push_back(MailRequest{address, subject, body});
}

const std::vector<MailRequest>& Device::OpenedMails() {
    return State().mails;
}

// Only raises the flag and returns, so the caller keeps running. The flag stays up until Reset.
void Device::Quit() {
    Log::Info("[Device] - Quit");
    State().quitRequested = true;
}

bool Device::QuitRequested() {
    return State().quitRequested;
}

int Device::VSyncCount() {
    return State().vSyncCount;
}
void Device::SetVSyncCount(int count) {
    State().vSyncCount = count;
}
int Device::TargetFrameRate() {
    return State().targetFrameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

int Device::ScreenWidth() {
    return State().screenWidth;
}
int Device::ScreenHeight() {
    return State().screenHeight;
}

void Device::SetScreenSize(int width, int height) {
    // Both sides are checked before either is stored, so 800 x 0 leaves the previous width and
    // height in place.
    if (width <= 0 || height <= 0) {
        Log::Warning("[Device] - SetScreenSize: refused {0} x {1}", width, height);
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
}

PixelRect Device::SafeArea() {
    const DeviceState& state = State();
    // Without an area of its own the rectangle is worked out on each call and follows
    // SetScreenSize. Once set, it stays as given through size changes until Reset.
    if (state.safeArea) return *state.safeArea;
    return PixelRect{0, 0, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)};
}

void Device::SetSafeArea(const PixelRect& area) {
    State().safeArea = area;
}

ScreenOrientation Device::Orientation() {
    return State().orientation;
}
void Device::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

// Assigns into the existing object, so references to its members stay valid but show the defaults.
// The machine facts come from the cached copy, not from a second read.
void Device::Reset() {
    State() = DeviceState();
}

}  // namespace Tessaly::Platform
