#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "profile/PlayerData.h"

namespace Tarvex {

using CloudDataCallback = std::function<void()>;
// The loaded profile, a copy of its own; null for a slot never written.
using CloudDataLoadCallback = std::function<void(std::shared_ptr<PlayerData>)>;

// Copies the profile to and from the games service's two saved-game slots
// (the main one and a snapshot), holding the same enciphered text as the
// profile file. Each request calls exactly one of its two callbacks, later,
// on the main thread (at once when nobody is signed in). A missing callback
// does nothing. While the profile manager holds a stand-in profile whose
// cloud copy is unconfirmed, every write fails at once. The same while the
// main slot's copy is unread: a read of it failed or found it damaged, at
// this start or an earlier one, and no read has succeeded since.
class CloudDataManager : public Engine::Component {
    ENGINE_COMPONENT(CloudDataManager)
public:
    static constexpr const char* m_CloudSaveKey = "tv_save_1";
    static constexpr const char* m_SnapshotKey = "tv_snapshot_1";

    void Awake() override;
    void OnDestroy() override;
    static CloudDataManager* Instance() { return m_Instance; }

    // The slot's played time is the profile's total play time. The profile
    // is taken as it is at the call.
    static void Save(const PlayerData& data, CloudDataCallback onSuccess = {}, CloudDataCallback onFailed = {});
    static void Load(CloudDataLoadCallback onSuccess, CloudDataCallback onFailed = {});
    static void CreateSnapshot(const PlayerData& data, CloudDataCallback onSuccess = {}, CloudDataCallback onFailed = {});
    static void LoadSnapshot(CloudDataLoadCallback onSuccess, CloudDataCallback onFailed = {});

    // True while the main slot holds a copy nobody could read (kept across
    // restarts until a read succeeds): nothing is uploaded over it.
    static bool IsCopyUnread();
    // Keeps a cloud copy that is about to be replaced next to the profile
    // file ("userdata.<why>-<time>"), pruned as the profile's own copies;
    // false when it could not be written.
    static bool KeepAside(const PlayerData& cloud, std::string_view why);
    // Forgets the unread state (tests).
    static void ResetState();

private:
    static void Write(const char* slot, const PlayerData& data, const char* label, const char* description,
                      CloudDataCallback onSuccess, CloudDataCallback onFailed);
    static void Read(const char* slot, const char* label, CloudDataLoadCallback onSuccess, CloudDataCallback onFailed);
    static void SetCopyUnread(bool unread, std::string_view why);
    // A damaged main slot: its bytes are kept aside; true when they were
    // already kept at an earlier start (the copy is then given up).
    static bool KeepDamagedAside(const std::string& bytes);

    static CloudDataManager* m_Instance;
};

} // namespace Tarvex
