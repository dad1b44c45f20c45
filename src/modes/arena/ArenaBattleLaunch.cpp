/*
 * Starts an offline battle from a BattleChoice and, for one asked for on the command line, prints
 * its result and quits. The flags are parsed into a choice, ArmCommandLineBattle holds it until
 * StartScene reports that the game has started, and LaunchOfflineBattle then copies it into
 * GlobalData and loads the scene. From there CommandLineBattle polls for the InGameManager,
 * listens for its game over and times the battle. GlobalData carries the choice across the scene
 * change, so it has to be filled before the load.
 */
#include "modes/arena/ArenaBattleLaunch.h"

#include <cstdio>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/StartScene.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "profile/PerkData.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::Arena {

ENGINE_REGISTER(CommandLineBattle, Engine::Component) {}

namespace {

// An absent flag counts as success and leaves value alone, so without --length the choice keeps
// Standard. On a bad name value is also unchanged, and error lists the accepted names.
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

}  // namespace

// Returns a pointer into the saved list, not a copy: changes through it reach the profile, and it
// is valid only while that element stays where it is.
PerkData* CurrentPerk() {
    auto& perks = PlayerDataManager::SavedData().perks;
    const PerkType type = GlobalData::GetCurrentPerkType();
    for (PerkData& perk : perks)
        if (perk.perkType == type) return &perk;
    perks.push_back(PerkData{type});
    return &perks.back();
}

// An empty result has two meanings: without --battle error is left untouched, while a bad flag
// fills it. Callers should pass in an empty string to tell them apart.
std::optional<BattleChoice> BattleChoiceFromCommandLine(std::string& error) {
    auto mode = Engine::CommandLine::Value("--battle");
    if (!mode) return std::nullopt;
    BattleChoice choice;
    // The chain stops at the first flag that fails, so error describes that one.
    if (!ParseFlag("--battle", choice.mode, error) || !ParseFlag("--difficulty", choice.difficulty, error) ||
        !ParseFlag("--length", choice.length, error) || !ParseFlag("--spawn-speed", choice.spawnSpeed, error))
        return std::nullopt;
    // The scene name is thrown away; the call is made for its exception, so that a mode without a
    // scene is reported now and not at launch.
    try {
        GlobalData::GetSceneNameByGameMode(choice.mode);
    } catch (const std::exception& e) {
        error = Engine::Str("--battle ", *mode, ": ", e.what());
        return std::nullopt;
    }
    return choice;
}

void LaunchOfflineBattle(const BattleChoice& choice) {
    GlobalData::GameMode = choice.mode;
    GlobalData::Difficulty = choice.difficulty;
    GlobalData::GameLength = choice.length;
    GlobalData::GameSpawnSpeed = choice.spawnSpeed;
    GlobalData::ActivePerk = CurrentPerk();
    using Engine::Network;
    // A live connection is dropped before offline mode is switched on, and a room is created only
    // if none is open.
    if (Network::IsConnected()) Network::Disconnect();
    Network::SetLocalPlayerProperties(MultiplayerManager::CreatePlayerData());
    Network::SetOfflineMode(true);
    if (!Network::InRoom()) Network::CreateRoom("", Engine::RoomOptions{});
    SceneLoader::LoadScene(GlobalData::GetSceneNameByGameMode(choice.mode));
}

std::string BattleReportLine(GameMode mode, bool clear, int kills, int score, double playSeconds, long long frames) {
    Engine::Json line = Engine::Json::object();
    line["mode"] = Engine::EnumToString(mode);
    line["outcome"] = clear ? "clear" : "fail";
    line["kills"] = kills;
    line["score"] = score;
    // Rounds to one decimal by adding a half before the cut: 12.36 becomes 124.1, then 124, then
    // 12.4. This holds for times of zero or more.
    line["playSeconds"] = static_cast<double>(static_cast<long long>(playSeconds * 10 + 0.5)) / 10;
    line["frames"] = frames;
    return line.dump();
}

void ArmCommandLineBattle(const BattleChoice& choice) {
    Engine::GameObject* go = Engine::CreateObject("CommandLineBattle");
    Engine::Runtime::Get().DontDestroyOnLoad(go);
    go->AddComponent<CommandLineBattle>()->m_Mode = choice.mode;
    // The choice is captured by value because the listener runs after this function has returned.
    StartScene::OnGameStarted().AddListener(*go, [choice](View::ViewBase*) {
        Engine::Log::Info(Engine::Str("Command line: straight into ", Engine::EnumToString(choice.mode), " on ",
                                      Engine::EnumToString(choice.difficulty)));
        LaunchOfflineBattle(choice);
    });
}

void CommandLineBattle::Update() {
    InGameManager* manager = InGameManager::Instance();
    // m_InBattle latches at the first sight of a manager, so the listener is added once and the
    // clock starts once.
    if (manager && !m_InBattle) {
        m_InBattle = true;
        m_PlaySeconds = 0;
        // m_Reported keeps a repeated game over from printing a second line. A missing manager
        // gives zeros, and a missing mode counts as "fail".
        m_GameOverListener = manager->OnGameOver().AddListener(*this, [this] {
            if (m_Reported) return;
            m_Reported = true;
            InGameManager* m = InGameManager::Instance();
            GameModeBase* mode = GameModeBase::Instance();
            const std::string line = BattleReportLine(m_Mode, mode && mode->Clear(), m ? m->Bodycount() : 0,
                                                      m ? m->Score() : 0, m_PlaySeconds, Engine::Time::FrameCount());
            std::fprintf(stdout, "%s\n", line.c_str());
            // Output to a pipe is buffered, so the flush lets a reading program see the line at
            // once.
            std::fflush(stdout);
        });
    }
    if (m_InBattle && !m_Reported) m_PlaySeconds += Engine::Time::UnscaledDeltaTime();
    if (m_Reported) {
        const std::string& scene = Engine::SceneManager::ActiveSceneName();
        if (scene == "GameResult" || scene == "Start") Engine::Runtime::Get().RequestQuit();
    }
}

}  // namespace Tarvex::Arena
