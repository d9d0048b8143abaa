/*
 * Answers the game's device requests with what a POSIX desktop offers. Links go to an external
 * opener program, mails are composed as MIME text and stored under a free name in the data folder,
 * and screenshots are passed to a callback set from outside. Country, model and language come from
 * the settings first and fall back to the system locale or a fixed name. Links and written mails
 * are also remembered in lists, which other code can read back.
 */
#include "platform/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "engine/io/Text.h"
#include "platform/Locale.h"

// POSIX leaves this declaration to the program. It stands outside the namespace so that it names
// the C library's variable.
extern char** environ;

namespace platform {
namespace {

// Header values come from settings and fixed texts; a line break would still start a new header.
std::string headerValue(std::string_view v) {
    // Dropping the breaks joins the lines: "Hi\r\nCc: x" becomes "HiCc: x" and stays one header.
    std::string out;
    for (char c : v)
        if (c != '\r' && c != '\n') out.push_back(c);
    return out;
}

// MIME allows at most 76 characters on a base64 line. A text of 100 characters becomes lines of 76
// and 24, each ended by CRLF; an empty text gives no line at all.
std::string wrapped(const std::string& base64) {
    std::string out;
    for (std::size_t i = 0; i < base64.size(); i += 76) out += base64.substr(i, 76) + "\r\n";
    return out;
}

}  // namespace

bool DesktopDevice::isSafeUrl(std::string_view url) {
    if (url.empty() || url.front() == '-') return false;
    // Read as unsigned, the bytes of UTF-8 letters are 0x80 and above and pass; as signed
    // characters they could be negative and fail the test against 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<std::filesystem::path> DesktopDevice::findExecutable(std::string_view name) {
    // A name with a slash would be resolved as a path of its own and could leave the PATH
    // directories.
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        // Shells read an empty PATH entry as the current directory; here it is skipped.
        // "/usr/bin::/bin" thus searches /usr/bin and then /bin.
        if (dir.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        // Directories usually carry the execute permission too, so access alone would accept a
        // folder of that name.
        if (::access(candidate.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(candidate))
            return candidate;
    }
    return std::nullopt;
}

void DesktopDevice::openUrl(const std::string& url) {
    if (!isSafeUrl(url)) {
        engine::logWarning(
            "refused to open a link that is empty, holds control characters or starts with '-'");
        return;
    }
    // Recorded before the opener is looked up, so the list also holds links that no program was
    // started for.
    opened_.push_back(url);
    const auto opener = findExecutable(options_.opener);
    if (!opener) {
        engine::logInfo("no link opener on this desktop; link recorded: " + url);
        return;
    }
    // No shell: the link is one argument whatever it holds.
    std::string program = opener->string();
    // argv takes pointers to writable characters, hence the local copies; they have to live until
    // posix_spawn returns.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of -1, so anything but 0 is a failure.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::logWarning("could not start " + program);
        return;
    }
    // The child has to be waited for, or it stays a zombie as long as the app runs. A detached
    // thread does this, so a slow opener does not hold up the caller.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
}

bool DesktopDevice::isPackageInstalled(const std::string& package) const {
    return engine::io::Settings::current().isInstalled(package);
}

std::string DesktopDevice::networkCountryCode() const {
    // A desktop has no network country; the locale's territory is the closest it knows.
    const std::string set = engine::io::toLowerInvariant(engine::io::Settings::current().device.countryCode);
    return set.empty() ? parseLocaleName(systemLocaleName()).territory : set;
}

// Stops at the first interface that qualifies. A local network without internet access counts as
// connected, and a failed query counts as not connected.
bool DesktopDevice::isNetworkConnected() const {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool connected = false;
    for (const ifaddrs* a = list; a != nullptr && !connected; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        // Entries may come without an address, so the pointer is tested. The result is a plain
        // bool and outlives the list, which is freed after the loop.
        connected =
            a->ifa_addr != nullptr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return connected;
}

bool DesktopDevice::captureScreenshot(const std::filesystem::path& file) {
    if (!screenSource_) {
        engine::logInfo("no screen to capture on this run");
        return false;
    }
    return screenSource_(file);
}

// Builds the headers, a text part, an optional image part and the closing boundary, which differs
// from the others by its trailing "--". The empty line after each block of headers is what
// separates them from the content.
std::string DesktopDevice::composeMime(const MailMessage& message,
                                       const std::optional<std::string>& attachment) {
    static constexpr std::string_view kBoundary = "wordgame-mail-part";
    std::string out;
    out += "To: " + headerValue(message.recipient) + "\r\n";
    out += "Subject: " + headerValue(message.subject) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "X-Content-Kind: " + headerValue(message.mimeType) + "\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + std::string(kBoundary) + "\"\r\n\r\n";
    out += "--" + std::string(kBoundary) + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
    out += message.body + "\r\n";
    // An attachment that is present but empty still gets its part, with no base64 lines in it.
    if (attachment) {
        const std::string name = headerValue(message.attachment.filename().string());
        out += "--" + std::string(kBoundary) + "\r\n";
        out += "Content-Type: image/png; name=\"" + name + "\"\r\n";
        out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += wrapped(engine::io::base64Encode(*attachment));
    }
    out += "--" + std::string(kBoundary) + "--\r\n";
    return out;
}

void DesktopDevice::sendMail(const MailMessage& message) {
    std::optional<std::string> attachment;
    if (!message.attachment.empty()) {
        // A missing file costs the mail its attachment but not its text: the message is still
        // composed below.
        attachment = engine::io::readWholeFile(message.attachment);
        if (!attachment) engine::logWarning("mail attachment missing: " + message.attachment.string());
    }
    std::string name;
    // Takes the lowest free number, so existing mails are not overwritten. With mail-1 and mail-3
    // present, the new one becomes mail-2.
    for (int n = 1;; ++n) {
        name = "Outbox/mail-" + std::to_string(n) + ".eml";
        if (!engine::io::DataFolder::exists(name)) break;
    }
    if (!engine::io::DataFolder::write(name, composeMime(message, attachment))) {
        engine::logWarning("could not write the mail " + name);
        return;
    }
    // Reached after a successful write only, so each listed name was really written.
    mails_.push_back(name);
    engine::logInfo("mail composed in the data folder: " + name);
}

std::string DesktopDevice::osVersion() const {
    utsname info{};
    if (::uname(&info) != 0) return "unknown";
    return std::string(info.sysname) + " " + info.release;
}

std::string DesktopDevice::deviceModel() const {
    const std::string& model = engine::io::Settings::current().device.model;
    return model.empty() ? "Desktop" : model;
}

// The fallback is the whole locale name, not a part of it as for the country.
std::string DesktopDevice::systemLanguage() const {
    const std::string& set = engine::io::Settings::current().device.language;
    return set.empty() ? systemLocaleName() : set;
}

}  // namespace platform
