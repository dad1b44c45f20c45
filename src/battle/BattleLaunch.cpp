/*
 * Starts an offline battle and, for one asked for on the command line, follows it to a one-line
 * JSON report and an exit status. BattleChoiceFromCommandLine reads the flags, and
 * ArmCommandLineBattle then sets up a lasting CommandLineBattle object and a listener that
 * launches once the game has started. LaunchOfflineBattle writes the choice into GlobalData and
 * loads the scene. From there Update watches for the end, keeps the result in m_Final and prints
 * it. FinishCommandLineBattle belongs after the main loop and covers a battle that never got to
 * report.
 */
#include "battle/BattleLaunch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "app/SceneLoader.h"
#include "app/StartScene.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/ScriptedPlayer.h"
#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "profile/PerkData.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

ENGINE_REGISTER(CommandLineBattle, Engine::Component) {}

namespace {

// A flag that is absent counts as success and leaves the value as it was, so the defaults of
// BattleChoice stay in force. Only a value that does not parse fails, with an error that lists the
// accepted names.
template <class E>
bool ParseFlag(const char* flag, E& value, std::string& error) {
    auto text = Engine::CommandLine::Value(flag);
    if (!text) return true;
    auto parsed = Engine::EnumParse<E>(*text);
    if (!parsed) {
        std::string names;
        for (E v : Engine::AllEnumValues<E>()) names += (names.empty() ? "" : ", ") + Engine::EnumToString(v);
        error = Engine::Str("bad value for ", flag, ": ", *text, " (one of ", names, ")");
        return false;
    }
    value = *parsed;
    return true;
}

// The scene of a mode when it exists, else the error that says which is missing.
std::optional<std::string> SceneOf(GameMode mode, std::string& error) {
    std::string scene;
    try {
        scene = GlobalData::GetSceneNameByGameMode(mode);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!Engine::SceneManager::Exists(scene)) {
        error = Engine::Str("the scene \"", scene, "\" of ", Engine::EnumToString(mode), " does not exist");
        return std::nullopt;
    }
    return scene;
}

// Holds a handle rather than a plain pointer, so Instance gives null once the object is gone.
Engine::Handle<CommandLineBattle>& TheBattle() {
    static Engine::Handle<CommandLineBattle> battle;
    return battle;
}

}  // namespace

// A perk missing from the profile is added on the spot, so the result is not null. It points into
// the profile's own list, and adding or removing perks there can make it invalid.
PerkData* CurrentPerk() {
    auto& perks = PlayerDataManager::SavedData().perks;
    const PerkType type = GlobalData::GetCurrentPerkType();
    for (PerkData& perk : perks)
        if (perk.perkType == type) return &perk;
    perks.push_back(PerkData{type});
    return &perks.back();
}

// An empty result has two meanings: without --battle the error text is left untouched, while a bad
// flag or missing scene fills it. The caller should pass in an empty string to tell them apart.
std::optional<BattleChoice> BattleChoiceFromCommandLine(std::string& error) {
    auto mode = Engine::CommandLine::Value("--battle");
    if (!mode) return std::nullopt;
    BattleChoice choice;
    // The checks stop at the first bad flag, so the error names just that one.
    if (!ParseFlag("--battle", choice.mode, error) || !ParseFlag("--difficulty", choice.difficulty, error) ||
        !ParseFlag("--length", choice.length, error) || !ParseFlag("--spawn-speed", choice.spawnSpeed, error))
        return std::nullopt;
    std::string why;
    if (!SceneOf(choice.mode, why)) {
        error = Engine::Str("--battle ", *mode, ": ", why);
        return std::nullopt;
    }
    return choice;
}

void ApplyTestKit() {
    // The arena tests' soldier: the rifleman in body armour with a
    // first-aid kit and frag grenades, made the active perk.
    PlayerData& data = PlayerDataManager::SavedData();
    PerkData* rifleman = nullptr;
    for (PerkData& perk : data.perks)
        if (perk.perkType == PerkType::Rifleman) rifleman = &perk;
    if (!rifleman) rifleman = &data.perks.emplace_back(PlayerDataManager::CreatePerkData(PerkType::Rifleman));
    // Taken only after a missing rifleman has been added, because the pointer refers to the entry
    // inside the profile's list.
    GlobalData::ActivePerk = rifleman;
    if (data.HasPerkEquipment(PerkType::Rifleman)) {
        PerkEquipment& kit = data.GetPerkEquipment(PerkType::Rifleman);
        kit.Armor = Equipment::Armor_BodyArmor;
        kit.Med = Equipment::Med_FirstAidKit;
        kit.Grenade = Equipment::Grenade_Frag;
    }
}

void ApplyScriptedPlayerPerk(GameMode mode) {
    const auto perk = ScriptedPlayer::PerkFor(mode);
    PlayerData& data = PlayerDataManager::SavedData();
    // With no perk set for the mode, or one the profile does not have, the player's own choice
    // stays active.
    if (!perk || !data.HasPerk(*perk)) return;
    GlobalData::ActivePerk = &data.GetPerkData(*perk);
    PrefsData::SetCachedPerk(*perk);
}

bool LaunchOfflineBattle(const BattleChoice& choice) {
    std::string why;
    // The scene is looked up before anything is changed, so a failed launch leaves the global
    // settings and the network as they were.
    const auto scene = SceneOf(choice.mode, why);
    if (!scene) {
        Engine::Log::Error(Engine::Str("The battle cannot start: ", why, "."));
        return false;
    }
    GlobalData::GameMode = choice.mode;
    GlobalData::Difficulty = choice.difficulty;
    GlobalData::GameLength = choice.length;
    GlobalData::GameSpawnSpeed = choice.spawnSpeed;
    GlobalData::ActivePerk = CurrentPerk();
    using Engine::Network;
    // A live connection is dropped before offline mode goes on, and the room exists before the
    // battle scene is loaded.
    if (Network::IsConnected()) Network::Disconnect();
    Network::SetLocalPlayerProperties(MultiplayerManager::CreatePlayerData());
    Network::SetOfflineMode(true);
    if (!Network::InRoom()) Network::CreateRoom("", Engine::RoomOptions{});
    SceneLoader::LoadScene(*scene);
    return true;
}

std::string BattleReportLine(const BattleReport& r) {
    Engine::Json line = Engine::Json::object();
    line["mode"] = Engine::EnumToString(r.mode);
    line["outcome"] = r.outcome;
    // The fields failure, saved and wave are written only when they have something to tell. A
    // reader has to take a missing "saved" as a successful save.
    if (!r.failure.empty()) line["failure"] = r.failure;
    line["kills"] = r.kills;
    line["score"] = r.score;
    line["extraCash"] = r.extraCash;
    line["extraEXP"] = r.extraEXP;
    // Rounds to one decimal by cutting off after adding a half: 12.36 becomes 124.1, then 124, and
    // is written as 12.4. This holds for times of zero or more.
    line["playSeconds"] = static_cast<double>(static_cast<long long>(r.playSeconds * 10 + 0.5)) / 10;
    line["frames"] = r.frames;
    line["seed"] = r.seed;
    if (!r.saved) line["saved"] = false;
    if (r.wave) line["wave"] = *r.wave;
    return line.dump();
}

void ArmCommandLineBattle(const BattleChoice& choice) {
    std::uint64_t seed = 0;
    if (auto text = Engine::CommandLine::Value("--seed")) {
        seed = static_cast<std::uint64_t>(std::stoll(*text));
    } else {
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        Engine::Random::Seed(seed);
    }
    Engine::GameObject* go = Engine::CreateObject("CommandLineBattle");
    // The object has to outlive the scene changes into and out of the battle, or its counters and
    // result would be lost.
    Engine::Runtime::Get().DontDestroyOnLoad(go);
    auto* battle = go->AddComponent<CommandLineBattle>();
    battle->m_Mode = choice.mode;
    battle->m_Seed = seed;
    TheBattle() = Engine::Handle<CommandLineBattle>(battle);
    // Once: a battle that cannot start must not start again each time the
    // menus come back.
    auto launched = std::make_shared<bool>(false);
    // The choice is captured by value because the event comes after this function has returned.
    // The flag sits behind a shared pointer, so copies of the listener share it.
    StartScene::OnGameStarted().AddListener(*go, [choice, launched](View::ViewBase*) {
        if (*launched) return;
        *launched = true;
        Engine::Log::Info(Engine::Str("Command line: straight into ", Engine::EnumToString(choice.mode), " on ",
                                      Engine::EnumToString(choice.difficulty)));
        // The perk is set before the launch, which reads the current one. The test kit takes
        // precedence over the scripted player's perk, and the latter applies only when the
        // autopilot plays to win, which is also the goal when none is given.
        if (Engine::CommandLine::Value("--test-kit")) ApplyTestKit();
        else if (Engine::CommandLine::Has("--autopilot") &&
                 Engine::CommandLine::Value("--autopilot-goal").value_or("win") == "win")
            ApplyScriptedPlayerPerk(choice.mode);
        if (!LaunchOfflineBattle(choice))
            if (CommandLineBattle* b = CommandLineBattle::Instance())
                b->Fail(Engine::Str("--battle ", Engine::EnumToString(choice.mode), ": the battle could not start"));
    });
}

int FinishCommandLineBattle(int loopStatus) {
    CommandLineBattle* battle = CommandLineBattle::Instance();
    // Without a command-line battle the loop's own status passes through unchanged.
    if (!battle) return loopStatus;
    if (!battle->Reported() && battle->Status() == 0) {
        // The frames ran out before the battle ended.
        const std::string line = BattleReportLine(battle->Snapshot());
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
        // An unfinished battle counts as a failure even if the loop ended normally: 0 becomes 1,
        // while a loop status such as 3 stays 3.
        return loopStatus != 0 ? loopStatus : 1;
    }
    return loopStatus != 0 ? loopStatus : battle->Status();
}

CommandLineBattle* CommandLineBattle::Instance() { return TheBattle().Get(); }

void CommandLineBattle::Fail(const std::string& error) {
    std::fprintf(stderr, "tarvex: %s\n", error.c_str());
    m_Status = 1;
    // Marked as reported so that FinishCommandLineBattle prints no result line for a battle that
    // never started.
    m_Reported = true;
    Engine::Runtime::Get().RequestQuit();
}

BattleReport CommandLineBattle::Snapshot() const {
    BattleReport r;
    r.mode = m_Mode;
    r.seed = m_Seed;
    r.playSeconds = m_PlaySeconds;
    r.frames = Engine::Time::FrameCount();
    // Either manager may be absent, for instance before the battle scene is up; the fields it
    // would fill then keep their defaults.
    if (const InGameManager* manager = InGameManager::Instance()) {
        r.kills = manager->Bodycount();
        r.score = manager->Score();
    }
    if (const GameModeBase* mode = GameModeBase::Instance()) {
        r.extraCash = mode->ExtraCashReward();
        r.extraEXP = mode->ExtraEXPReward();
        r.wave = mode->ReportedWave();
        // While the battle is still running, the outcome keeps its default value.
        if (m_Ended || mode->IsGameOver()) r.outcome = mode->Clear() ? "clear" : "fail";
        if (r.outcome == "fail") {
            // The player's death is named ahead of any other failure type, and a type without an
            // enum name is written as "MissionFailed".
            if (mode->LostByPlayerDeath()) r.failure = "PlayerDead";
            else if (const auto type = mode->FailureType())
                r.failure = std::string(Engine::FindEnumName(*type).value_or("MissionFailed"));
        }
    } else if (m_Ended) {
        r.outcome = "fail";
    }
    return r;
}

void CommandLineBattle::Update() {
    InGameManager* manager = InGameManager::Instance();
    // Runs once, on the first frame that finds a manager, so the listener is not added again on
    // later frames.
    if (manager && !m_InBattle) {
        m_InBattle = true;
        m_PlaySeconds = 0;
        manager->OnGameOver().AddListener(*this, [this] {
            if (m_Ended) return;
            // Set before the snapshot, which looks at this flag to decide that there is an
            // outcome. Further game-over events are ignored, so the first result stands.
            m_Ended = true;
            m_Final = Snapshot();
        });
    }
    // Unscaled time keeps counting at the real rate when the game is slowed or paused.
    if (m_InBattle && !m_Ended) m_PlaySeconds += Engine::Time::UnscaledDeltaTime();
    // The line comes a frame after the end, once the profile has been saved.
    if (m_Ended && !m_Reported) Report();
    if (m_Reported && m_Status == 0) {
        const std::string& scene = Engine::SceneManager::ActiveSceneName();
        // With --hold-result the result screen stays up that long first.
        const double hold = std::atof(Engine::CommandLine::Value("--hold-result").value_or("0").c_str());
        // The condition also advances the timer, and only while the result screen is active. With
        // a hold of 3 it returns each frame until the sum reaches 3 seconds; with the default 0
        // the first frame goes on to quit. Arriving in "Start" quits without any hold.
        if (scene == "GameResult" && (m_ResultSeconds += Engine::Time::UnscaledDeltaTime()) < hold) return;
        if (scene == "GameResult" || scene == "Start") Engine::Runtime::Get().RequestQuit();
    }
}

void CommandLineBattle::Report() {
    m_Reported = true;
    // Asked here and not in Snapshot, because the save happens only after the game-over event. A
    // failed save turns the exit status into 1 even for a battle that was won.
    m_Final.saved = !PlayerDataManager::LastSaveFailed();
    if (!m_Final.saved) m_Status = 1;
    const std::string line = BattleReportLine(m_Final);
    std::fprintf(stdout, "%s\n", line.c_str());
    // Flushed at once, since output to a pipe or file is usually buffered and the line would
    // otherwise appear late.
    std::fflush(stdout);
}

}  // namespace Tarvex
