#pragma once
// Starts the event agent with the build's API key when its object wakes. The start-up puts one on
// the objects kept across scenes, so the agent runs before the first report.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class FlurryHelper final : public engine::Behaviour {
  public:
    FlurryHelper();

    std::string _iOSApiKey;      // not used on this platform
    std::string _androidApiKey;  // from the settings
    bool CrashReporting = true;
    bool LogEnabled = true;
    bool Messaging = true;
    int LogLevel = 2;  // verbose

  protected:
    void awake() override;
};

}  // namespace game
