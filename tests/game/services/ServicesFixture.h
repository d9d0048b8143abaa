#pragma once
// A fresh run for the services: the strategy fixture's store, clock and statics, and the service
// fakes.
#include <string>
#include <vector>

#include "tests/game/core/StrategyFixture.h"
#include "tests/game/services/ServiceFakes.h"

namespace services_testing {

using platform::RecordedEvent;

// The fakes come first, so they outlive the app and hear its last steps too.
class ServicesTest : public ServiceFakes, public game_testing::StrategyFixture {
  protected:
    // The events the agent received, by name.
    std::vector<std::string> agentEventNames() const {
        std::vector<std::string> names;
        for (const RecordedEvent& e : analytics.flurry->events) names.push_back(e.name);
        return names;
    }
};

}  // namespace services_testing
