#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Status of a saved-game request.
enum class SavedGameStatus { Success, AuthenticationError, InternalError, TimeoutError, BadInputError };
enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };
// How two versions of one slot are settled when they meet.
enum class SavedGameConflictPolicy { UseLongestPlaytime };

struct SavedGameMetadata {
    std::string Filename;
    bool IsOpen = false;
    double TotalTimePlayedSeconds = 0;
    std::string Description;
};

struct SavedGameUpdate {
    double PlayedTimeSeconds = 0;
    std::string Description;
};

// Result of a permission request.
enum class PermissionStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
};

// The platform games service, played by a local folder ("the cloud"):
//   account.json                the local account (id, name, e-mail, permissions)
//   achievements.json           progress per achievement id
//   leaderboards.json           best score per board id
//   <slot>, <slot>.meta.json    a saved-game slot's bytes and its metadata
// Every write is atomic. Every request answers on the main thread, in the
// network phase of the next frame (never inside the call).
class GamesService {
public:
    struct Settings {
        std::filesystem::path CloudDir;  // empty: the default folder
        bool Available = true;
    };
    // The operations tests can make fail.
    enum class Operation { SignIn, SignInInteractive, Permission, Achievement, Leaderboard, OpenSlot, ReadSlot, CommitSlot };

    static void Configure(Settings settings);
    static const std::filesystem::path& CloudDir();
    // $XDG_DATA_HOME/tarvex-cloud, else ~/.local/share/tarvex-cloud.
    static std::filesystem::path DefaultCloudDir();
    static bool IsAvailable();
    static bool HasNetworkAccess();
    static void SetNetworkAccess(bool reachable);

    // Sign-in. The silent one succeeds for an account that signed in before
    // and did not sign out; the interactive one creates the account (random
    // id) on first use and signs it in.
    static void SignInSilently(std::function<void(bool)> done);
    static void SignInInteractively(std::function<void(bool)> done);
    static void SignOut();
    static bool IsAuthenticated();
    static std::string UserId();
    static std::string UserName();
    static std::string UserEmail();
    static bool HasPermission(std::string_view permission);
    static void RequestPermission(std::string permission, std::function<void(PermissionStatus)> done);

    // Achievements and leaderboards.
    static void ReportProgress(std::string achievementId, double percent, std::function<void(bool)> done);
    static void ReportScore(std::string boardId, std::int64_t score, std::function<void(bool)> done);
    static double AchievementProgress(const std::string& achievementId);
    static std::optional<std::int64_t> BestScore(const std::string& boardId);

    // Saved games. Slot names are letters, digits, "_" and "-".
    static bool SavedGamesAvailable();
    static void OpenSavedGame(std::string name, SavedGameSource source, SavedGameConflictPolicy policy,
                              std::function<void(SavedGameStatus, SavedGameMetadata)> done);
    static void ReadSavedGame(SavedGameMetadata slot, std::function<void(SavedGameStatus, std::string)> done);
    static void CommitSavedGame(SavedGameMetadata slot, SavedGameUpdate update, std::string bytes,
                                std::function<void(SavedGameStatus, SavedGameMetadata)> done);

    // Removes the temporary files that interrupted writes left in the cloud
    // folder ("<file>.tmp<N>"); returns how many went.
    static int RemoveInterruptedWrites();

    // Tests: make an operation fail until cleared; answer what is queued now.
    static void SetFailing(Operation operation, bool failing);
    static std::size_t PendingAnswers();
    // Forgets the session, failures and queued answers (not the files).
    static void Reset();
};

} // namespace Engine
