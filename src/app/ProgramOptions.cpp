/*
 * Declares the command-line flags and turns the general ones into engine settings such as folders,
 * random seed, language, log level and web service address. Define fills the table in CommandLine,
 * ParseAndApply checks the arguments against it, and LockDataFolder locks the folder ParseAndApply
 * may have changed, so they belong in that order. Flags not applied here, such as --scene, stay in
 * CommandLine, where other code asks for them by name.
 */
#include "app/ProgramOptions.h"

#include "app/StartScene.h"
#include "app/Difficulty.h"
#include "app/GameLength.h"
#include "app/GameSpawnSpeed.h"
#include "app/i18n/Language.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/net/WebClient.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Resources.h"

namespace Tarvex {

using Engine::CommandLine;

namespace {

// The names of an enumeration a player may choose, without "None" (not chosen).
template <class E>
std::vector<std::string> Choices() {
    // The result serves both the help text and the accepted values of a flag, so a value added to
    // the enumeration shows up in both without a change here.
    std::vector<std::string> names;
    for (E v : Engine::AllEnumValues<E>())
        if (v != E::None) names.push_back(Engine::EnumToString(v));
    return names;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string out;
    // The separator goes before every name but the first: Easy and Hard give "Easy, Hard", and an
    // empty list gives an empty text.
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// A step the clock can take: a number that is a float and not below the
// shortest fixed step.
bool IsFrameStep(const std::string& v) {
    // This test comes first because std::stod throws on text that is no number. After it, 0.00005
    // is refused as too short and 2 as too long, while both limits themselves are accepted.
    if (!CommandLine::IsPositiveNumber(v)) return false;
    const double d = std::stod(v);
    return d >= ProgramOptions::MinFrameDt && d <= ProgramOptions::MaxFrameDt;
}

}  // namespace

void ProgramOptions::Define() {
    // Starts from an empty table, so that a repeated call does not add to the flags of the one
    // before.
    CommandLine::Clear();
    const auto onOff = CommandLine::OneOf({"on", "off"});
    CommandLine::Define({"--help", "", "print this help and exit", {}});
    CommandLine::Define({"--headless", "", "run without window and sound device", {}});
    CommandLine::Define({"--frames", "N", "stop cleanly after N frames", CommandLine::IsInteger});
    // The help text repeats MinFrameDt and MaxFrameDt by hand; change them together.
    CommandLine::Define({"--frame-dt", "S", "step S simulated seconds per frame (0.0001 to 1), as fast as possible",
                         IsFrameStep});
    CommandLine::Define({"--seed", "N", "seed of the shared random source", CommandLine::IsInteger});
    CommandLine::Define({"--scene", "NAME", "load the named scene directly after boot", {}});
    CommandLine::Define({"--screenshot", "FILE", "write a PNG of the last rendered frame", {}});
    CommandLine::Define({"--data-dir", "DIR", "the app's data folder", {}});
    CommandLine::Define({"--assets-dir", "DIR", "the folder of the game's data files", {}});
    CommandLine::Define({"--cache-dir", "DIR", "the folder of the drawn art kept between runs", {}});
    CommandLine::Define({"--cloud-dir", "DIR", "the folder that plays the cloud of the games service", {}});
    CommandLine::Define({"--games-service", "on|off", "make the games service available or not", onOff});
    CommandLine::Define({"--ads", "on|off", "make rewarded adverts available or not", onOff});
    CommandLine::Define({"--servers", "FILE", "settings file mapping online regions to servers", {}});
    CommandLine::Define({"--view", "NAME", "open the named menu screen or popup once the menus start", {}});
    CommandLine::Define({"--web-service", "URL", "base address of the maker's web service", {}});
    CommandLine::Define({"--verbose", "", "log debug lines too", {}});
    CommandLine::Define({"--battle", "MODE", "boot straight into the mode's battle with the stored profile (testing aid)", {}});
    // Taken from the enumerations rather than typed out, so the names must be given exactly as the
    // enumerators are spelled.
    const auto difficulties = Choices<Difficulty>(), lengths = Choices<GameLength>(), speeds = Choices<GameSpawnSpeed>();
    CommandLine::Define({"--difficulty", "D",
                         "difficulty of the --battle or of a test scene's unit list (" + Listed(difficulties) + ")",
                         CommandLine::OneOf(difficulties)});
    CommandLine::Define({"--length", "L", "game length of the --battle (" + Listed(lengths) + ")",
                         CommandLine::OneOf(lengths)});
    CommandLine::Define({"--spawn-speed", "S", "spawn speed of the --battle (" + Listed(speeds) + ")",
                         CommandLine::OneOf(speeds)});
    CommandLine::Define({"--hold-result", "S", "with --battle: stay S seconds on the result screen before stopping",
                         CommandLine::IsInteger});
    CommandLine::Define({"--autopilot", "", "a scripted player plays every battle through the input (testing aid)", {}});
    CommandLine::Define({"--autopilot-goal", "win|lose", "what the --autopilot plays for (win by default)",
                         CommandLine::OneOf({"win", "lose"})});
    CommandLine::Define({"--test-kit", "armoured",
                         "test hook: the --battle's soldier is the rifleman in body armour with a first-aid kit and "
                         "frag grenades",
                         CommandLine::OneOf({"armoured"})});
    CommandLine::Define({"--test-save-loop", "", "test hook: earn 1 cash and save the profile over and over", {}});
    CommandLine::Define({"--test-loop", "KIND", "test hook: buy, take a battle's reward or redeem a code over and over",
                         CommandLine::OneOf({"purchase", "reward", "code"})});
    CommandLine::Define({"--timing", "", "print the clock at the end of the first and last frames (benchmarks)", {}});
    // ParseAndApply hands the accepted code straight to LanguageFromCode, so a code added here has
    // to be known there too.
    CommandLine::Define({"--language", "CODE", "start in this language (ko-kr, ja-jp, ...) without storing the choice (testing aid)",
                         CommandLine::OneOf({"us-en", "ko-kr", "tr-tr", "zh-tw", "ja-jp", "ru-ru", "zh-cn", "de-de",
                                             "es-es", "pt-pt"})});
    CommandLine::Define({"--until-menus", "", "stop after the first frame that shows the menus in full (benchmarks)", {}});
    CommandLine::Define({"--draw-every-frame", "", "headless: draw every frame, not only the screenshot's", {}});
}

// Settings are applied one after another as they are read, so a false return for a bad web service
// address comes after the folders, seed and language have already been set.
bool ProgramOptions::ParseAndApply(const std::vector<std::string>& args, std::string& error) {
    if (!CommandLine::Parse(args, error)) return false;
    // The flag's own check accepts any integer, including a negative one, so the sign is tested
    // here: -5 is refused and 0 passes.
    if (auto frames = CommandLine::Value("--frames"); frames && std::stoll(*frames) < 0) {
        error = "bad value for --frames: " + *frames;
        return false;
    }
    // The data folder has to be set before webservice.json is looked for further down, or the file
    // would be read from the default folder.
    if (auto dir = CommandLine::Value("--data-dir")) Engine::FileSystem::SetDataDir(*dir);
    if (auto dir = CommandLine::Value("--cache-dir")) Engine::FileSystem::SetCacheDir(*dir);
    if (auto dir = CommandLine::Value("--assets-dir")) Engine::Resources::SetAssetDir(*dir);
    // A negative seed is allowed and wraps around in the unsigned type: -1 becomes
    // 18446744073709551615, the same on every run.
    if (auto seed = CommandLine::Value("--seed")) Engine::Random::Seed(static_cast<std::uint64_t>(std::stoll(*seed)));
    if (auto code = CommandLine::Value("--language")) I18N::LanguageManager::ForceLanguage(I18N::LanguageFromCode(*code));
    // Called with false as well when the flag is absent, unlike the settings around it, which are
    // left alone without their flag.
    StartScene::SetQuitOnceShown(CommandLine::Has("--until-menus"));
    if (CommandLine::Has("--verbose")) Engine::Log::SetLevel(Engine::LogLevel::Debug);
    // The flag takes precedence: when it is given, webservice.json is not even read. A refused
    // address on the command line stops the start, whereas a file of the wrong form only leaves a
    // warning.
    if (auto url = CommandLine::Value("--web-service")) {
        if (!Engine::WebClient::SetBaseUrl(*url)) {
            error = "bad value for --web-service: it must be an https address (http only to this machine)";
            return false;
        }
    } else if (auto text = Engine::FileSystem::Read(Engine::FileSystem::DataDir() / "webservice.json")) {
        // The data folder may name the service: {"baseUrl": "https://..."}.
        const auto json = Engine::Json::parse(*text, nullptr, false);
        // The parse was told not to throw, so malformed text gives a discarded value. That is no
        // object, and it ends in the warning like a missing or non-text baseUrl.
        if (json.is_object() && json.contains("baseUrl") && json["baseUrl"].is_string())
            Engine::WebClient::SetBaseUrl(json["baseUrl"].get<std::string>());
        else
            Engine::Log::Warning("webservice.json in the data folder is not {\"baseUrl\": \"https://...\"}; ignored.");
    }
    return true;
}

bool ProgramOptions::Headless() { return CommandLine::Has("--headless"); }

// Uses the data folder as it stands at the time of the call, so a lock taken before ParseAndApply
// could be on a different folder from the one the game then saves to.
bool ProgramOptions::LockDataFolder(std::string& error) {
    const auto& dir = Engine::FileSystem::DataDir();
    std::string reason;
    switch (Engine::FolderLock::Acquire(dir, "tarvex.lock", reason)) {
    case Engine::FolderLock::Result::Locked: return true;
    case Engine::FolderLock::Result::HeldElsewhere:
        error = "the game is already running with the data folder " + dir.string() +
                "; close it first (two games on one folder would save over each other's progress)";
        return false;
    case Engine::FolderLock::Result::Failed:
        // Here no other game is known to hold the folder, so the run goes on; only HeldElsewhere
        // turns the player away.
        Engine::Log::Warning("The data folder could not be locked (" + reason + "); going on without the lock.");
        return true;
    }
    // Each result named above returns by itself; this covers the path after the switch, which the
    // language still allows for.
    return true;
}

} // namespace Tarvex
