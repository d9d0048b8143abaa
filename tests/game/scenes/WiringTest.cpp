// The game wires itself: after the program's own registration every link slot is filled, and every
// panel and scene the code opens by name exists, except the planned gaps of the unbuilt list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/RegisterGameScenes.h"
#include "game/Unbuilt.h"
#include "game/core/GameScenes.h"
#include "game/core/PreLoading.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using namespace game;

class WiringTest : public game_testing::GameTest {
  protected:
    WiringTest() { registerGameScenes(app.engine()); }

    // Every string literal passed to one of `calls` anywhere in game/, with the file it came from.
    static std::map<std::string, std::string> namesPassedTo(const std::string& calls) {
        const std::regex call("(?:" + calls + R"()\(([^;{]*))");
        const std::regex literal(R"lit("([^"\\]+)")lit");
        std::map<std::string, std::string> found;
        const std::filesystem::path root = std::filesystem::path(WORDGAME_SOURCE_DIR) / "game";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
                const std::string args = (*m)[1];
                for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l)
                    found.emplace((*l)[1], entry.path().filename().string());
            }
        }
        return found;
    }
};

TEST_F(WiringTest, EverySlotIsFilledButThePlannedGaps) {
    std::set<std::string> empty;
    std::set<std::string> all;
    visitLinkSlots([&](std::string_view name, bool filled) {
        all.emplace(name);
        if (!filled) empty.emplace(name);
    });
    for (const std::string& slot : empty)
        EXPECT_NE(findUnbuilt(unbuiltSlots(), slot), nullptr) << slot << " is empty after start-up";
    for (const Unbuilt& planned : unbuiltSlots()) {
        EXPECT_TRUE(all.contains(std::string(planned.name))) << planned.name << " is no slot";
        EXPECT_FALSE(planned.fallback.empty()) << planned.name;
        EXPECT_TRUE(empty.contains(std::string(planned.name)))
            << planned.name << " is filled now: take it off the unbuilt list";
    }
}

TEST_F(WiringTest, EveryPanelTheCodeOpensHasATemplate) {
    const auto panels = namesPassedTo(R"(Creat|Available|ScenePreAdd|GlobalandTimeAdd|preload)");
    ASSERT_GT(panels.size(), 10u) << "the source scan found the panel openers";
    const auto& templates = app.engine().templates();
    for (const auto& [name, file] : panels) {
        const bool provided = templates.has(PreLoading::templatePath(name));
        const bool planned = findUnbuilt(unbuiltPanels(), name) != nullptr;
        EXPECT_TRUE(provided || planned) << "\"" << name << "\" (" << file << ") has no template";
        EXPECT_FALSE(provided && planned) << name << " is built now: take it off the unbuilt list";
    }
    for (const Unbuilt& planned : unbuiltPanels())
        EXPECT_TRUE(panels.contains(std::string(planned.name))) << planned.name << " is opened nowhere";
}

TEST_F(WiringTest, EverySceneOfTheGameIsRegisteredButThePlannedGaps) {
    std::set<std::string> names(scenes::kAll.begin(), scenes::kAll.end());
    for (const auto& [name, file] : namesPassedTo(R"(loadScene|loadAsync)")) names.insert(name);
    for (const std::string& name : names) {
        const bool registered = app.scenes().hasScene(name);
        const bool planned = findUnbuilt(unbuiltScenes(), name) != nullptr;
        EXPECT_TRUE(registered || planned) << "scene \"" << name << "\" is not registered";
        EXPECT_FALSE(registered && planned) << name << " is built now: take it off the unbuilt list";
    }
}

}  // namespace
