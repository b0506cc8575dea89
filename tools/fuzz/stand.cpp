/*
 * Builds a game in a folder of its own, with seeds as its data files and a part of that folder as
 * its backend, and then keeps it running for one input after another. The constructor writes the
 * files, creates the engine, wakes the root and runs frames until a session has started. Waiting
 * for the game goes through runUntil, which moves a virtual clock, so game time does not depend on
 * the machine's speed. Errors that the engine reports gather under a mutex until takeErrors
 * collects them.
 */
#include "tools/fuzz/stand.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "app/installation.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/text/text.h"
#include "framework/core/interface_root.h"
#include "framework/core/log/console.h"
#include "game/model/loading/data_loader.h"
#include "platform/http/curl_client.h"
#include "platform/http/http_cloud.h"
#include "services/game/cloud.h"
#include "services/game/game_settings.h"
#include "tools/pilot/screenless_root.h"

namespace ombrila::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Day 166 of the year, which the seeds rely on.
constexpr CalendarTime kNoon = std::chrono::sys_days{std::chrono::year{2025} / 6 / 15} + 12h;
constexpr Duration kFrame = 10ms;
constexpr Duration kPatience = 10s;
constexpr float kLabelWidth = 300;

}  // namespace

std::vector<std::string> seedsOf(std::string_view target) {
    // A directory is listed in no particular order. The set sorts the paths, so that `front` in
    // `install` picks the same seed on each run.
    const std::set<fs::path> files{fs::directory_iterator{fs::path{OMBRILA_FUZZ_SEEDS} / target}, {}};
    std::vector<std::string> seeds;
    // A seed that cannot be read throws here instead of being left out.
    for (const fs::path& file : files) seeds.push_back(readFile(file).value());
    return seeds;
}

void require(bool holds, std::string_view claim) {
    if (!holds) throw std::logic_error("It is not so that " + std::string(claim));
}

Stand::Stand(fs::path folder) : folder_(std::move(folder)), clock_(kNoon) {
    // Comes first, because the engine and the root find their data in these files.
    install();
    Settings settings = Settings::load(installedResources() / "settings.json");
    settings.set("backend", "file://" + (folder_ / "backend").string());
    // The engine is optional so that it can be created this late, after the files and settings.
    // The clock, device and codec are declared before it and therefore outlive it.
    engine_.emplace(Machine{.clock = clock_,
                            .device = device_,
                            .pictureCodec = codec_,
                            .resourceFolder = folder_ / "resources",
                            .saveFolder = folder_ / "saves",
                            .settings = std::move(settings)});
    console::switchOff();
    // Must come before setErrorHandler, or the root's handler would take the place of the one set
    // below.
    wakeRoot();
    // In place of the root's handler, which only logs.
    setErrorHandler([this](std::string_view what) {
        const std::lock_guard lock{errorsMutex_};
        errors_.emplace_back(what);
    });
    label_ = &engine_->scene().panelLayer().addChild("Label").add<Text>();
    runUntil([this] { return root_->sessionsStarted > 0; });
}

void Stand::install() {
    write(kLevels, seedsOf("level_text").front());
    write(kDictionary, seedsOf("dictionary").front());
    write(kZones, seedsOf("zones").front());
    write(kTexts, seedsOf("text_table").front());
    write(kRemoteConfiguration, seedsOf("remote_configuration").front());
    // Needs the "resources" folder that the writes above have created, and throws if the link
    // already exists, which is why the stand wants an empty folder.
    fs::create_directory_symlink(installedResources() / "Fonts", folder_ / "resources/Fonts");
    fs::create_directory(folder_ / "saves");
}

void Stand::wakeRoot() {
    engine_->scene().panelLayer().add<VelqoRoot>();
    // The node stays inactive until all its components are added, so that none of them starts
    // without the others.
    Node& node = engine_->scene().objects().addChild("Game", /*isActive=*/false);
    root_ = &node.add<ScreenlessRoot>();
    node.add<GCGameSettings>();
    node.add<GCCloud>([] {
        return std::make_unique<HttpCloud>(std::make_shared<CurlClient>(),
                                           engine().settings().text("backend"));
    });
    node.setActive(true);
}

void Stand::write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((folder_ / name).parent_path());
    // Opening the file empties it, so nothing of a longer earlier input remains behind a shorter
    // one.
    require(std::ofstream{folder_ / name, std::ios::binary}.write(bytes.data(), std::ssize(bytes)).good(),
            "the input can be written");
}

void Stand::settle() {
    root_->waitUntilSaved();
    engine_->workers().joinEnded();
}

void Stand::forgetPlayer() {
    for (const auto& entry : fs::directory_iterator{engine_->saveFolder()}) fs::remove_all(entry);
    engine_->preferences().clear();
    // Each input begins with the same random state, so what it causes does not depend on the
    // inputs before it.
    engine_->random() = Random{0};
    root_->messages.clear();
    root_->tutorialSteps.clear();
    GameRoot::startVersionOfData = GameRoot::kBuiltInDataVersion;
}

void Stand::loadPlayer() {
    GameData::setOldLvlModel(nullptr);
    KPXGameSettings::isFirstOpen = root_->loadConfig();
    GameRoot::game()->recountGameConfigTimes();
}

// Success means that the root holds no message. One left from earlier would count as a failure, so
// forgetPlayer clears them.
bool Stand::loadData() {
    await(JSONUtils::reloadLevelsForCurrentLanguage);
    return root_->messages.empty();
}

void Stand::await(const std::function<void(Action done)>& start) {
    // Shared with the callback, which may be kept longer than this call lasts: if runUntil throws,
    // a late call still writes to a living flag.
    const auto isDone = std::make_shared<bool>(false);
    start([isDone] { *isDone = true; });
    runUntil([&] { return *isDone; });
}

// Tests the condition before the first frame, so one that already holds runs none. At 10 ms a
// frame, the 10 s of patience allow 1000 frames, and then `require` throws. A game that hangs
// inside a single frame is not noticed here.
void Stand::runUntil(const std::function<bool()>& isReached) {
    for (const Duration end = clock_.now() + kPatience; !isReached(); engine_->runFrame()) {
        require(clock_.now() < end, "the game goes on");
        clock_.advance(kFrame);
    }
}

void Stand::show(std::string_view text) {
    label_->setText(text);
    // The size is not used; asking for it makes the label measure the text at this width.
    label_->preferredSize(kLabelWidth);
}

std::vector<std::string> Stand::takeErrors() {
    const std::lock_guard lock{errorsMutex_};
    // Hands the list over and leaves an empty one, so each error is returned once.
    return std::exchange(errors_, {});
}

}  // namespace ombrila::fuzz
