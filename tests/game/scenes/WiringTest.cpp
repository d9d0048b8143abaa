// The game wires itself: after the program's own registration every link slot is filled, and every
// panel and scene the code opens by name exists, except the planned gaps of the unbuilt list.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/RegisterGameScenes.h"
#include "game/Unbuilt.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using namespace game;

// Compares what registration really provides with the names found in the source text. The unbuilt
// lists are checked both ways, so a gap must be listed and a listed gap must still be one.
class WiringTest : public game_testing::GameTest {
  protected:
    WiringTest() { registerGameScenes(app.engine()); }

    // Every string literal passed to one of `calls` anywhere in game/, with the file it came from.
    static std::map<std::string, std::string> namesPassedTo(std::initializer_list<std::string_view> calls) {
        // Keyed by the literal. emplace keeps the first file a name was met in, so a failure
        // message points to one user of the name, not to all of them.
        std::map<std::string, std::string> found;
        const std::filesystem::path root = std::filesystem::path(WORDGAME_SOURCE_DIR) / "game";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::string_view call : calls) {
                // The bracket is part of the search text, so a longer name that merely begins with
                // the call, such as "CreatAll(", does not match.
                const std::string opening = std::string(call) + "(";
                for (std::size_t at = source.find(opening); at != std::string::npos;
                     at = source.find(opening, at + 1)) {
                    // A letter, digit or underscore in front means this is the tail of another
                    // name: "PreCreat(" is skipped, while "PreLoading::Creat(" counts.
                    if (at > 0 &&
                        (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
                        continue;
                    // The arguments run to the end of the statement (or a lambda's body).
                    const std::size_t end = source.find_first_of(";{", at);
                    // With no quote left, q becomes npos and the loop ends. A semicolon or brace
                    // inside a literal also ends the range, so such a name is not collected.
                    for (std::size_t q = source.find('"', at); q < end; q = source.find('"', q + 1)) {
                        const std::size_t close = source.find('"', q + 1);
                        // A closing quote beyond the range means that the literal was cut by the
                        // end mark, so it is dropped.
                        if (close > end) break;
                        if (close > q + 1)
                            found.emplace(source.substr(q + 1, close - q - 1), entry.path().filename());
                        // Continue from the closing quote, or it would be taken for the next
                        // opening one. For ("A", "B") the text between the two literals would then
                        // be collected as a name.
                        q = close;
                    }
                }
            }
        }
        return found;
    }
};

TEST_F(WiringTest, EverySlotIsFilledButThePlannedGaps) {
    std::set<std::string> empty;
    std::set<std::string> all;
    // Both sets are needed: empty finds gaps nobody planned, and all exposes a planned name that
    // is no slot.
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
    const auto panels = namesPassedTo({"Creat", "Available", "ScenePreAdd", "GlobalandTimeAdd", "preload"});
    // Without a lower bound, a scan that found nothing would let the loop below pass without
    // checking a panel.
    ASSERT_GT(panels.size(), 10u) << "the source scan found the panel openers";
    const auto& templates = app.engine().templates();
    for (const auto& [name, file] : panels) {
        // The code passes a bare panel name, whereas templates are looked up by path, so the name
        // is converted first.
        const bool provided = templates.has(PreLoading::templatePath(name));
        const bool planned = findUnbuilt(unbuiltPanels(), name) != nullptr;
        EXPECT_TRUE(provided || planned) << "\"" << name << "\" (" << file << ") has no template";
        // Together with the line above, this demands exactly one of the two: a template or an
        // entry on the unbuilt list.
        EXPECT_FALSE(provided && planned) << name << " is built now: take it off the unbuilt list";
    }
    for (const Unbuilt& planned : unbuiltPanels())
        EXPECT_TRUE(panels.contains(std::string(planned.name))) << planned.name << " is opened nowhere";
}

TEST_F(WiringTest, EverySceneOfTheGameIsRegisteredButThePlannedGaps) {
    // The declared scenes are joined with the names found in calls, so a scene loaded by a literal
    // that is absent from kAll is checked too. The set drops duplicates.
    std::set<std::string> names(scenes::kAll.begin(), scenes::kAll.end());
    for (const auto& [name, file] : namesPassedTo({"loadScene", "loadAsync"})) names.insert(name);
    for (const std::string& name : names) {
        const bool registered = app.scenes().hasScene(name);
        const bool planned = findUnbuilt(unbuiltScenes(), name) != nullptr;
        EXPECT_TRUE(registered || planned) << "scene \"" << name << "\" is not registered";
        EXPECT_FALSE(registered && planned) << name << " is built now: take it off the unbuilt list";
    }
}

}  // namespace
