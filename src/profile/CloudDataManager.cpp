/*
 * Moves the profile between memory and two saved-game slots as enciphered JSON. Saving and
 * snapshotting share Write, the two loads share Read; both open the slot first and finish in
 * nested callbacks. They are tied together by one flag, mirrored in the preferences: Read sets or
 * clears it by what it finds in the main slot, and Write refuses that slot while it is set. Awake
 * restores the flag, so it has to run before the first write. Damaged bytes of the main slot are
 * stored beside the profile file before the slot is given up.
 */
#include "profile/CloudDataManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/Encryptor.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/GamesService.h"
#include "engine/storage/Prefs.h"
#include "profile/EncipheredFile.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

ENGINE_REGISTER(CloudDataManager, Engine::Component) {}

CloudDataManager* CloudDataManager::m_Instance = nullptr;

namespace {

using Engine::GamesService;
using Engine::SavedGameStatus;

// Used for log texts. A value outside the five cases falls through the switch and gives "Unknown".
const char* StatusName(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success:
        return "Success";
    case SavedGameStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameStatus::InternalError:
        return "InternalError";
    case SavedGameStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameStatus::BadInputError:
        return "BadInputError";
    }
    return "Unknown";
}

// Write and Read ask this before they touch the service; when it is false they call the failure
// callback before they return.
bool Ready() { return GamesService::IsAuthenticated() && GamesService::SavedGamesAvailable(); }

// The unread state outlives the run: a later start that cannot read the
// slot either must not upload over it.
constexpr const char* UnreadKey = "CloudCopyUnread";

// One flag for the whole process. It reads false until Awake has loaded the stored state.
bool& Unread() {
    static bool unread = false;
    return unread;
}

// Compares the text, not the pointer. The snapshot slot neither changes the unread state nor is
// blocked by it.
bool IsMainSlot(const std::string& slot) { return slot == CloudDataManager::m_CloudSaveKey; }

} // namespace

void CloudDataManager::Awake() {
    // When this instance is not the persistent one, nothing below runs: the flag is not reloaded
    // and no loaded state is reported.
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    Unread() = Engine::Prefs::GetInt(UnreadKey, 0) == 1;
    if (Unread()) Engine::Log::Info("The cloud copy could not be read at an earlier start; it is not written until it is read.");
    // Interrupted commits of an earlier run leave their temporary files.
    const int removed = GamesService::RemoveInterruptedWrites();
    if (removed > 0)
        Engine::Log::Info(Engine::Str("Removed ", removed, " temporary file(s) left by interrupted cloud writes."));
    // Reported last, so that whoever waits for this component finds the unread state already
    // restored.
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

bool CloudDataManager::IsCopyUnread() { return Unread(); }

// Changes the flag in memory only; the stored preference is left as it is, and Awake reads it
// again.
void CloudDataManager::ResetState() { Unread() = false; }

void CloudDataManager::SetCopyUnread(bool unread, std::string_view why) {
    // Repeated failures in a row end here, so the log and the preferences are touched only when
    // the state changes.
    if (Unread() == unread) return;
    Unread() = unread;
    if (unread) {
        Engine::Prefs::SetInt(UnreadKey, 1);
        Engine::Log::Warning(Engine::Str("The cloud copy is not written until it can be read (", why, ")."));
    } else {
        Engine::Prefs::DeleteKey(UnreadKey);
        Engine::Log::Info(Engine::Str("The cloud copy may be written again (", why, ")."));
    }
    // Written out now rather than at some later save, because the next start depends on it.
    Engine::Prefs::Save();
}

bool CloudDataManager::KeepAside(const PlayerData& cloud, std::string_view why) {
    // Enciphered anew from the parsed profile, so the file need not match the slot byte for byte.
    // KeepDamagedAside stores the raw bytes instead, as there is no parsed profile to write.
    const auto kept = EncipheredFile::StoreAside(PlayerDataManager::FilePath(), why,
                                                 Utility::Encryptor::Encrypt(cloud.ToJsonText()) + "\n");
    if (kept.empty()) {
        Engine::Log::Error("The cloud copy could not be kept aside.");
        return false;
    }
    Engine::Log::Info(Engine::Str("The cloud copy was kept as ", kept.filename().string(), "."));
    return true;
}

bool CloudDataManager::KeepDamagedAside(const std::string& bytes) {
    const auto profile = PlayerDataManager::FilePath();
    // True only if these same bytes were already stored. The first sighting returns false even
    // when storing works, and so does a failed attempt, so the slot is never given up without a
    // kept copy.
    if (EncipheredFile::AsideHolds(profile, "cloud-damaged", bytes)) return true;
    const auto kept = EncipheredFile::StoreAside(profile, "cloud-damaged", bytes);
    if (kept.empty())
        Engine::Log::Error("The damaged cloud copy could not be kept aside.");
    else
        Engine::Log::Warning(Engine::Str("The damaged cloud copy was kept as ", kept.filename().string(), "."));
    return false;
}

void CloudDataManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

void CloudDataManager::Save(const PlayerData& data, CloudDataCallback onSuccess, CloudDataCallback onFailed) {
    Write(m_CloudSaveKey, data, "Saving game data: ", "Saved game at : ", std::move(onSuccess), std::move(onFailed));
}

void CloudDataManager::CreateSnapshot(const PlayerData& data, CloudDataCallback onSuccess, CloudDataCallback onFailed) {
    Write(m_SnapshotKey, data, "Creating snapshot: ", "Snapshot created at : ", std::move(onSuccess),
          std::move(onFailed));
}

void CloudDataManager::Load(CloudDataLoadCallback onSuccess, CloudDataCallback onFailed) {
    Read(m_CloudSaveKey, "Read From Cloud: ", std::move(onSuccess), std::move(onFailed));
}

void CloudDataManager::LoadSnapshot(CloudDataLoadCallback onSuccess, CloudDataCallback onFailed) {
    Read(m_SnapshotKey, "Read Snapshot: ", std::move(onSuccess), std::move(onFailed));
}

void CloudDataManager::Write(const char* slot, const PlayerData& data, const char* label, const char* description,
                             CloudDataCallback onSuccess, CloudDataCallback onFailed) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [] {};
    // Every upload comes through here: a stand-in profile never replaces a
    // cloud copy that has not been read.
    if (IsMainSlot(slot) && Unread()) {
        Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " is not written: its copy could not be read, and may "
                                         "hold progress this profile lacks."));
        onFailed();
        return;
    }
    // Unlike the check above, this one holds for the snapshot slot too.
    if (PlayerDataManager::IsUnconfirmedFallback()) {
        Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " is not written: the profile is a new one standing in "
                                         "for one that could not be read, and the cloud copy has not been read yet."));
        onFailed();
        return;
    }
    if (!Ready()) {
        onFailed();
        return;
    }
    // Taken now: the caller's record may change or go before the slot opens.
    std::string json = data.ToJsonText();
    // Taken together with the text, so that the played time and the content describe the same
    // moment.
    const double playTime = data.totalPlayTime;
    // The slot name is copied into the callback, but label and description are kept as plain
    // pointers, so callers must pass string literals or other text that outlives the request.
    GamesService::OpenSavedGame(
        slot, Engine::SavedGameSource::ReadCacheOrNetwork, Engine::SavedGameConflictPolicy::UseLongestPlaytime,
        [slot = std::string(slot), label, description, json = std::move(json), playTime, onSuccess,
         onFailed](SavedGameStatus status, Engine::SavedGameMetadata meta) {
            if (status != SavedGameStatus::Success) {
                Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " could not be opened: ", StatusName(status)));
                onFailed();
                return;
            }
            Engine::SavedGameUpdate update;
            // The longest-played-time rule of the service keeps the copy with
            // the most play, so the slot carries the profile's total.
            update.PlayedTimeSeconds = playTime;
            // This is the time at which the slot was opened, not the time of the call.
            update.Description = std::string(description) + Engine::DateTime::Now().ToString();
            Engine::Log::Info(Engine::Str(label, json.size(), " bytes"));
            GamesService::CommitSavedGame(meta, update, Utility::Encryptor::Encrypt(json),
                                          [slot, onSuccess, onFailed](SavedGameStatus committed, Engine::SavedGameMetadata) {
                                              // Success is reported only once the commit went
                                              // through; opening the slot alone is not enough.
                                              if (committed == SavedGameStatus::Success) {
                                                  onSuccess();
                                              } else {
                                                  Engine::Log::Warning(Engine::Str("Cloud slot ", slot,
                                                                                   " could not be written: ",
                                                                                   StatusName(committed)));
                                                  onFailed();
                                              }
                                          });
        });
}

void CloudDataManager::Read(const char* slot, const char* label, CloudDataLoadCallback onSuccess,
                            CloudDataCallback onFailed) {
    if (!onSuccess) onSuccess = [](std::shared_ptr<PlayerData>) {};
    if (!onFailed) onFailed = [] {};
    // Being signed out says nothing about the copy in the slot, so the unread state stays as it
    // was.
    if (!Ready()) {
        onFailed();
        return;
    }
    GamesService::OpenSavedGame(
        slot, Engine::SavedGameSource::ReadCacheOrNetwork, Engine::SavedGameConflictPolicy::UseLongestPlaytime,
        [slot = std::string(slot), label, onSuccess, onFailed](SavedGameStatus status, Engine::SavedGameMetadata meta) {
            if (status != SavedGameStatus::Success) {
                Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " could not be opened: ", StatusName(status)));
                // Set before the failure callback, so that a save started from within that
                // callback is already refused.
                if (IsMainSlot(slot)) SetCopyUnread(true, "it could not be opened");
                onFailed();
                return;
            }
            GamesService::ReadSavedGame(meta, [slot, label, onSuccess, onFailed](SavedGameStatus read,
                                                                                  std::string bytes) {
                if (read != SavedGameStatus::Success) {
                    Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " could not be read: ", StatusName(read)));
                    if (IsMainSlot(slot)) SetCopyUnread(true, "it could not be read");
                    onFailed();
                    return;
                }
                // An empty slot counts as a successful read: there is no progress to lose, so
                // writing is allowed again and the caller receives null.
                if (bytes.empty()) {
                    Engine::Log::Info(Engine::Str(label, "empty slot"));
                    if (IsMainSlot(slot)) SetCopyUnread(false, "the slot is empty");
                    onSuccess(nullptr);
                    return;
                }
                // Decided here; exactly one callback runs below.
                std::shared_ptr<PlayerData> data;
                try {
                    // There are three outcomes. Deciphered text is used as it is; a format error
                    // means the bytes may be plain JSON from before encryption and are parsed
                    // directly; any other error counts as damage.
                    auto deciphered = Utility::Encryptor::TryDecrypt(bytes);
                    std::string json;
                    if (deciphered.Ok()) {
                        json = std::move(deciphered.Text);
                    } else if (deciphered.Error == Utility::CipherError::Format) {
                        Engine::Log::Warning("FormatException Catched, possible old data format, pass Decryption. "
                                             "This data will overwriten next saves");
                        Engine::Log::Warning(Utility::CipherFormatError().what());
                        json = bytes;
                    } else {
                        // Thrown so that a padding error ends in the same handler as JSON that
                        // cannot be parsed.
                        throw Utility::CipherPaddingError();
                    }
                    data = std::make_shared<PlayerData>(PlayerData::FromJsonText(json));
                    Engine::Log::Info(Engine::Str(label, json.size(), " bytes"));
                } catch (const std::exception& e) {
                    Engine::Log::Error(Engine::Str("Cloud slot ", slot, " holds ", bytes.size(),
                                                   " bytes that cannot be read: ", e.what()));
                    // Null is what marks the copy as damaged for the steps below, even if the
                    // exception came after the profile was built.
                    data.reset();
                }
                // The callbacks run outside the try block, so an exception thrown by a caller's
                // callback is not mistaken for a damaged copy.
                if (data) {
                    if (IsMainSlot(slot)) SetCopyUnread(false, "it was read");
                    onSuccess(std::move(data));
                    return;
                }
                // A damaged snapshot just fails: its bytes are not kept aside and uploads stay
                // allowed.
                if (!IsMainSlot(slot)) {
                    onFailed();
                    return;
                }
                // Damaged: kept aside first. Found the same at a later start,
                // the copy is given up (it is kept) and the slot counts as empty.
                if (KeepDamagedAside(bytes)) {
                    Engine::Log::Warning("The cloud copy is still damaged as at an earlier start, where it was kept "
                                         "aside; it may now be replaced.");
                    SetCopyUnread(false, "the damaged copy was kept aside");
                    onSuccess(nullptr);
                    return;
                }
                SetCopyUnread(true, "it is damaged");
                onFailed();
            });
        });
}

} // namespace Tarvex
