/*
 * Builds a game whose root node holds the test root, the cloud settings and the local services.
 * The test server's address travels as the "backend" setting into the engine, where the settings
 * component reads it back as its storage address. The helpers look nodes up on the canvas, tap
 * them after a wait on the virtual clock, and read the analytics from the save folder.
 */
#include "tests/support/services_game.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/utils/strings.h"
#include "platform/local/analytics_file.h"
#include "platform/local/local_services.h"

namespace ombrila {
namespace {

class CloudSettings final : public KPXGameSettings {
public:
    CloudSettings() {
        gameVersionType = KPXVersionType::Release;
        gameName = "Words & more";
    }

    void onCreateStartGameSettings() override { cloudStorageURL = engine().settings().text("backend"); }
};

TestEngineOptions withBackend(TestEngineOptions options, const TestServer& server) {
    // A "backend" that the test has set itself stays; the server's address only fills the gap.
    options.settings.try_emplace("backend", server.url());
    return options;
}

void assemble(Node& root) {
    root.add<TestRoot>();
    root.add<CloudSettings>();
    addLocalServices(root);
}

}  // namespace

ServicesGame::ServicesGame(TestServer& server, TestEngineOptions options)
    : TestGame(withBackend(std::move(options), server), assemble) {}

bool ServicesGame::startAgreeing() {
    const auto isAsked = [this] { return shown("btnAccept") || shown("btnYES"); };
    // Each pass answers one question, "btnYES" first if both are up. The loop ends when the game
    // has started with nothing asked, or when the wait runs out.
    while (run.runUntil([&] { return KPXGameSettings::isGameStarted || isAsked(); }) && isAsked()) {
        if (!tapWhenShown(shown("btnYES") ? "btnYES" : "btnAccept")) return false;
    }
    return start();
}

Node* ServicesGame::shown(const std::string& name) {
    Node* node = engine().scene().canvas().findDeep(name);
    return node && node->isActiveInScene() ? node : nullptr;
}

bool ServicesGame::tapWhenShown(const std::string& name) {
    if (!run.runUntil([&] { return shown(name) != nullptr; })) return false;
    run.runFor(500ms);
    run.tap(*shown(name));
    return true;
}

std::filesystem::path ServicesGame::savedFile(const std::string& name) {
    return engine().saveFolder() / name;
}

std::vector<std::string> ServicesGame::events() {
    // An unreadable file counts as empty and gives no names.
    const std::string lines = readFile(savedFile(AnalyticsFile::kFileName)).value_or("");
    std::vector<std::string> names;
    for (const std::string_view line : strings::split(lines, "\n")) {
        // The parser throws on an empty text, so empty lines are passed over.
        if (!line.empty()) names.push_back(Json::parse(line).at("name"));
    }
    return names;
}

std::string pictureBytes() {
    return readFile(engine().resourceFolder() / "icon.png").value();
}

}  // namespace ombrila
