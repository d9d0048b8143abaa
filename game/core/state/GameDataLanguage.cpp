// The first run's language: which of the game's languages a device language selects.
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "platform/Locale.h"

namespace game {
namespace {

struct DeviceLanguage {
    std::string_view name;                  // English name, as phones report it, lower case
    std::array<std::string_view, 3> codes;  // ISO 639-1; unused places empty
};

// In language-index order. Norwegian has a code of its own besides those of its two written forms.
constexpr std::array<DeviceLanguage, ShareClass::kLanguageCount> kDeviceLanguages = {{
    {"english", {"en"}},
    {"german", {"de"}},
    {"french", {"fr"}},
    {"italian", {"it"}},
    {"spanish", {"es"}},
    {"dutch", {"nl"}},
    {"danish", {"da"}},
    {"portuguese", {"pt"}},
    {"polish", {"pl"}},
    {"swedish", {"sv"}},
    {"hungarian", {"hu"}},
    {"czech", {"cs"}},
    {"norwegian", {"nb", "nn", "no"}},
    {"finnish", {"fi"}},
    {"japanese", {"ja"}},
    {"russian", {"ru"}},
    {"thai", {"th"}},
}};

}  // namespace

int GameData::languageForDevice(const std::string& deviceLanguage) {
    // A name and a locale code both end up as the lower-case first part: "swedish", "sv".
    const std::string language = platform::parseLocaleName(deviceLanguage).language;
    if (language.empty()) {
        engine::logInfo("the device names no language: the game starts in English");
        return 0;
    }
    for (std::size_t index = 0; index < kDeviceLanguages.size(); ++index) {
        const auto& entry = kDeviceLanguages[index];
        if (entry.name == language) return static_cast<int>(index);
        for (std::string_view code : entry.codes)
            if (code == language) return static_cast<int>(index);
    }
    engine::logInfo("the device language \"" + deviceLanguage +
                    "\" is none of the game's: it starts in English");
    return 0;
}

}  // namespace game
