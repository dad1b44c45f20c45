#pragma once
#include <optional>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataEvent.h"

namespace Tarvex {

// Owner of the one current profile and its file "userdata" in the data
// folder: creates it on first start, loads it when it wakes, saves it on
// request with the play-time accounting, migrates it and wipes it.
class PlayerDataManager : public Engine::Component {
    ENGINE_COMPONENT(PlayerDataManager)
public:
    void Awake() override;
    void OnDestroy() override;
    // With --test-save-loop (or --test-loop KIND): earns 1 cash and saves
    // (or buys, takes a battle's reward or redeems a code), over and over for
    // most of every frame (for runs that kill the program in the middle).
    void Update() override;

    static PlayerDataManager* Instance() { return m_Instance; }
    // The current profile. Replacing it changes memory only; the next Save
    // writes the new one.
    static PlayerData& SavedData();
    static void SetSavedData(PlayerData data);
    // Replaces the current profile and saves it, keeping the profile file it
    // replaces as a copy next to it first (labelled with reason).
    static void ReplaceSavedData(PlayerData data, std::string_view reason);

    static std::filesystem::path FilePath();
    // Adds the play time since the last accounted instant, stamps the time
    // and writes the file. False when the file could not be written, or may
    // not be (it could not be opened at start-up, see below). When the
    // loaded file had values that could not be kept as they stood, the file
    // is first kept aside as a damaged copy.
    static bool Save();
    // Reads the file into SavedData. False when it is missing, damaged (kept
    // aside) or cannot be opened (left alone); SavedData is then unchanged.
    static bool Load();

    // What went wrong with the profile file when the manager woke.
    struct LoadProblem {
        enum class Kind { None, Damaged, Unopenable };
        Kind kind = Kind::None;
        std::string keptAs;  // file name of the damaged file kept aside (empty when it could not be moved)
        std::string reason;  // why it could not be read or opened
    };
    // The problem of this run's load, handed out once (for telling the
    // player); Kind::None afterwards or when there was none.
    static LoadProblem TakeLoadProblem();

    // True while the current profile is a new one standing in for a profile
    // file that could not be read, and the cloud copy has not been read
    // since: no upload may then write over the cloud copy, which may be the
    // player's only progress.
    static bool IsUnconfirmedFallback();
    // The cloud copy has been read (its conflict rules then decide), or the
    // player chose to go on with the new profile: uploads may go ahead.
    static void ConfirmFallback(std::string_view why);
    // A profile file that could not be opened is left alone for the run:
    // nothing is written over it.
    static bool IsFileLeftAlone();
    // Whether this run's profile was read from its file (not a stand-in).
    static bool LoadedFromFile();
    // Saves the mends the load made, once the account book is in step.
    static void SaveRepairIfPending();
    // The last Save of this run wrote nothing.
    static bool LastSaveFailed();
    // Forgets the state of a load (the flags above; tests).
    static void ResetLoadState();
    // The files of the data folder this program writes (for the clean-up of
    // interrupted writes at start-up).
    static std::vector<std::string> DataFileNames();
    static void Migrate();
    static PlayerData CreateNewPlayerData();
    // The wipe ordered by the maker's service.
    static void ApplyCheat();
    static bool IsSaveFileExists();
    static void RemoveSaveFile();
    static Engine::DateTime GetLastUpdatedTime();

    PlayerDataEvent& OnDataLoaded() { return m_OnDataLoaded; }
    void InvokeDataLoadedEventWithDelay();

    static std::vector<Equipment> CreateInitialOwnedEquipment();
    static PlayableContent CreateInitialPlayableContent();
    static PerkData CreatePerkData(PerkType type);
    static std::vector<PerkData> CreateIntialPerkData();
    static std::vector<PerkEquipment> CreateInitialPerkEquipment();
    static PerkEquipment CreatePerkEquipment(PerkType type);
    static WeaponEquipment CreateInitialWeaponEquipment();
    static std::vector<CharacterUpgrade> CreateInitialCharacterUpgrades();
    static CharacterUpgrade CreateCharacterUpgrade(CharacterUpgradeType type);

    // The play-time clock counts from now (tests).
    static void RestartPlayTimeAccounting();

private:
    void StartWithNewProfile();
    // The perk class the battle's active perk points at, if any; read it
    // before the perk list changes, then point the active perk back into it.
    static std::optional<PerkType> ActivePerkType();
    static void RebindActivePerk(std::optional<PerkType> type);

    static PlayerDataManager* m_Instance;
    static const std::array<PerkType, 15> m_PerkTypes;
    PlayerDataEvent m_OnDataLoaded;
    void RunTestLoopStep();
    bool m_SaveLoop = false;
    std::string m_TestLoop;
};

} // namespace Tarvex
