#include "profile/CloudDataManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/Encryptor.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/GamesService.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

ENGINE_REGISTER(CloudDataManager, Engine::Component) {}

CloudDataManager* CloudDataManager::m_Instance = nullptr;

namespace {

using Engine::GamesService;
using Engine::SavedGameStatus;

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

bool Ready() { return GamesService::IsAuthenticated() && GamesService::SavedGamesAvailable(); }

} // namespace

void CloudDataManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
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
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [] {};
    // Every upload comes through here: a stand-in profile never replaces a
    // cloud copy that has not been read.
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
    const double playTime = data.totalPlayTime;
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
            update.Description = std::string(description) + Engine::DateTime::Now().ToString();
            Engine::Log::Info(Engine::Str(label, json.size(), " bytes"));
            GamesService::CommitSavedGame(meta, update, Utility::Encryptor::Encrypt(json),
                                          [slot, onSuccess, onFailed](SavedGameStatus committed, Engine::SavedGameMetadata) {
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
    if (!Ready()) {
        onFailed();
        return;
    }
    GamesService::OpenSavedGame(
        slot, Engine::SavedGameSource::ReadCacheOrNetwork, Engine::SavedGameConflictPolicy::UseLongestPlaytime,
        [slot = std::string(slot), label, onSuccess, onFailed](SavedGameStatus status, Engine::SavedGameMetadata meta) {
            if (status != SavedGameStatus::Success) {
                Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " could not be opened: ", StatusName(status)));
                onFailed();
                return;
            }
            GamesService::ReadSavedGame(meta, [slot, label, onSuccess, onFailed](SavedGameStatus read,
                                                                                  std::string bytes) {
                if (read != SavedGameStatus::Success) {
                    Engine::Log::Warning(Engine::Str("Cloud slot ", slot, " could not be read: ", StatusName(read)));
                    onFailed();
                    return;
                }
                if (bytes.empty()) {
                    Engine::Log::Info(Engine::Str(label, "empty slot"));
                    onSuccess(nullptr);
                    return;
                }
                // Decided here; exactly one callback runs below.
                std::shared_ptr<PlayerData> data;
                try {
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
                        throw Utility::CipherPaddingError();
                    }
                    data = std::make_shared<PlayerData>(PlayerData::FromJsonText(json));
                    Engine::Log::Info(Engine::Str(label, json.size(), " bytes"));
                } catch (const std::exception& e) {
                    Engine::Log::Error(Engine::Str("Cloud slot ", slot, " holds ", bytes.size(),
                                                   " bytes that cannot be read: ", e.what()));
                    data.reset();
                }
                if (data)
                    onSuccess(std::move(data));
                else
                    onFailed();
            });
        });
}

} // namespace Tarvex
