/*
 * Gets the text out of a zipped word resource: the path overload loads the bytes and passes a view
 * of them to the memory overload, which unpacks them with the password from the settings.
 */
#include "game/core/words/ZipCompress.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"
#include "game/core/state/ShareClass.h"
#include "game/core/debug/testEvent.h"

namespace game {

namespace {

constexpr std::string_view kLogPrefix = "[ZipUtility.UnzipFile]: ";

}  // namespace

bool ZipCompress::UnzipFile(std::string_view path, std::string& text) {
    if (path.empty()) return false;
    const std::optional<std::string> bytes = engine::io::Resources::read(path);
    if (!bytes) {
        engine::logWarning(std::string(kLogPrefix) + "no such resource: " + std::string(path));
        return false;
    }
    // The span only points into the loaded string, which must stay alive until the inner call
    // returns.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    return UnzipFile(std::span<const std::uint8_t>(data, bytes->size()), text);
}

bool ZipCompress::UnzipFile(std::span<const std::uint8_t> bytes, std::string& text) {
    if (bytes.empty()) return false;
    // engine::io reads every entry to its recorded end and checks its CRC, so a short read never
    // passes for a whole file.
    engine::io::ZipTextResult result =
        engine::io::readZipText(bytes, engine::io::Settings::current().archivePassword);
    if (!result.ok) {
        engine::logWarning("get file faild");
        testEvent::Gaevent(std::string(kLogPrefix) + result.error);
        return false;
    }
    // An archive without text still counts as success and leaves the caller's string alone, so a
    // caller that reuses a string must empty it beforehand to tell the two apart.
    if (!result.text.empty()) text = std::move(result.text);
    return true;
}

}  // namespace game
