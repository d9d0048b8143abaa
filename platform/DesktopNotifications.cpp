/*
 * Keeps the planned local notifications as a JSON array in one data-folder file. Scheduling reads
 * the whole plan, drops what has come due, appends the new entry and writes everything back;
 * cancelling writes an empty list. The two converters at the top have to agree on field names and
 * on the form of the colour and due time, or entries would be lost or changed on the next rewrite.
 */
#include "platform/DesktopNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"

namespace platform {
namespace {

using engine::io::json::OrderedJson;

OrderedJson toJson(const DesktopNotifications::Pending& p) {
    const engine::Color& c = p.notification.smallIconColor;
    return OrderedJson{{"due", engine::io::formatDateTime(p.due)},
                       {"title", p.notification.title},
                       {"text", p.notification.text},
                       {"largeIcon", p.notification.largeIcon},
                       {"smallIcon", p.notification.smallIcon},
                       {"smallIconColor", {c.r, c.g, c.b, c.a}}};
}

// An entry needs a readable due time and nothing else; without one it could be neither ordered nor
// expired.
std::optional<DesktopNotifications::Pending> fromJson(const engine::io::json::Json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto due = engine::io::parseDateTime(item.value("due", std::string()));
    if (!due) return std::nullopt;
    DesktopNotifications::Pending p{*due, {}};
    engine::io::json::RecordReader r(item);
    r.read("title", p.notification.title);
    r.read("text", p.notification.text);
    r.read("largeIcon", p.notification.largeIcon);
    r.read("smallIcon", p.notification.smallIcon);
    std::vector<float> color;
    r.readList("smallIconColor", color);
    // A list of any other length is ignored and the notification's default colour stays.
    if (color.size() == 4) p.notification.smallIconColor = {color[0], color[1], color[2], color[3]};
    return p;
}

}  // namespace

std::vector<DesktopNotifications::Pending> DesktopNotifications::plan() {
    const auto text = engine::io::DataFolder::read(kFile);
    // No file yet is the normal first state, so it gives an empty plan without a warning.
    if (!text) return {};
    const auto document = engine::io::json::parse(*text);
    if (!document || !document->is_array()) {
        engine::logWarning(std::string(kFile) + " is not a list of notifications; the plan starts empty");
        return {};
    }
    std::vector<Pending> out;
    for (const auto& item : *document) {
        // One bad entry is skipped and the rest are kept; the next schedule rewrites the file
        // without it.
        if (auto p = fromJson(item))
            out.push_back(std::move(*p));
        else
            engine::logWarning(std::string(kFile) + ": an entry without a readable due time is left out");
    }
    return out;
}

// Replaces the whole file, so callers pass every entry that is to remain. The replace handler
// turns invalid UTF-8 in a text into replacement characters, where the default would throw.
void DesktopNotifications::write(const std::vector<Pending>& pending) {
    OrderedJson list = OrderedJson::array();
    for (const Pending& p : pending) list.push_back(toJson(p));
    if (!engine::io::DataFolder::write(
            kFile, list.dump(1, ' ', false, OrderedJson::error_handler_t::replace) + "\n"))
        engine::logWarning("the notification plan could not be written");
}

void DesktopNotifications::cancelAll() {
    // Leaves a file with an empty array, which plan reads without a warning.
    write({});
}

void DesktopNotifications::schedule(const LocalNotification& notification) {
    // Taken once, so that expiry and the new due time are measured from the same moment.
    const auto now = engine::io::localNow();
    // A delay of -30 is logged as due 30 s ago and leaves the file untouched. A delay of 0 is
    // accepted and is due immediately.
    if (notification.delaySeconds < 0) {
        engine::logInfo("local notification due " + std::to_string(-notification.delaySeconds) +
                        " s ago is dropped: \"" + notification.text + "\"");
        return;
    }
    std::vector<Pending> pending = plan();
    // What came due meanwhile was shown.
    std::erase_if(pending, [&now](const Pending& p) { return p.due <= now; });
    // At 12:00:00 an entry due at 11:59:50 has just been removed, and a delay of 600 adds one due
    // at 12:10:00.
    pending.push_back({engine::io::addSeconds(now, notification.delaySeconds), notification});
    write(pending);
}

}  // namespace platform
