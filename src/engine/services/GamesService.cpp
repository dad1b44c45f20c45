/*
 * Plays accounts, permissions, achievements, leaderboards and saved games from JSON and slot files
 * in one folder. Requests that take a callback are posted to the answer queue, and their checks
 * and file work happen when the answer runs, so they see the session, network and failure switches
 * of that moment. Sign-in loads the account into the shared State, and the later requests depend
 * on it through IsAuthenticated. Saved games go in order: OpenSavedGame hands out metadata marked
 * open, which ReadSavedGame and CommitSavedGame require. The plain getters and SignOut work at
 * once, without the queue.
 */
#include "engine/services/GamesService.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/AnswerQueue.h"
#include "engine/storage/FileSystem.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Account {
    std::string Id, Name, Email;
    bool SignedIn = false;
    std::vector<std::string> Permissions;
};

struct State {
    GamesService::Settings settings;
    fs::path dir;
    bool configured = false;
    // Sign-in, permission requests and opening a slot look at this flag; progress, scores, slot
    // reads and commits go on without it.
    bool networkAccess = true;
    bool authenticated = false;
    std::optional<Account> account;  // the signed-in one
    std::set<GamesService::Operation> failing;
    AnswerQueue answers;
};

State& S() {
    static State state;
    return state;
}

bool Failing(GamesService::Operation op) { return S().failing.count(op) > 0; }

fs::path AccountPath() { return GamesService::CloudDir() / "account.json"; }

// Gives nothing without a log when the file cannot be read, as before its first write. Text that
// does not parse, or parses to something other than an object such as a list, is logged and then
// treated the same way, so callers need only one fallback.
std::optional<Json> ReadJson(const fs::path& path) {
    auto text = FileSystem::Read(path);
    if (!text) return std::nullopt;
    try {
        auto json = Json::parse(*text);
        if (json.is_object()) return json;
    } catch (const std::exception&) {
    }
    Log::Warning(Str("Games service: ", path.filename().string(), " is unreadable and is ignored."));
    return std::nullopt;
}

bool WriteJson(const fs::path& path, const Json& json) { return FileSystem::WriteAtomic(path, json.dump(2) + "\n"); }

std::optional<Account> LoadAccount() {
    auto json = ReadJson(AccountPath());
    if (!json) return std::nullopt;
    Account a;
    a.Id = json->value("id", "");
    // A file without an id counts as no account, so an interactive sign-in then creates a new one.
    if (a.Id.empty()) return std::nullopt;
    a.Name = json->value("name", "");
    a.Email = json->value("email", "");
    a.SignedIn = json->value("signedIn", false);
    if (auto it = json->find("permissions"); it != json->end() && it->is_array())
        for (auto& p : *it)
            if (p.is_string()) a.Permissions.push_back(p.get<std::string>());
    return a;
}

bool SaveAccount(const Account& a) {
    Json json = {{"id", a.Id}, {"name", a.Name}, {"email", a.Email}, {"signedIn", a.SignedIn},
                 {"permissions", a.Permissions}};
    return WriteJson(AccountPath(), json);
}

Account NewAccount() {
    std::random_device rd;
    std::ostringstream id;
    // The width applies to one output only, so it is set again for the second number, while hex
    // and the fill stay. Each number is padded to eight digits, 0x1f becoming 0000001f, which
    // gives an id of sixteen characters.
    id << std::hex << std::setfill('0') << std::setw(8) << rd() << std::setw(8) << rd();
    Account a;
    a.Id = id.str();
    const char* user = std::getenv("USER");
    // USER may be unset or empty; both give Player, and so Player@localhost below.
    a.Name = user && *user ? user : "Player";
    a.Email = a.Name + "@localhost";
    return a;
}

// Accepts 1 to 100 characters. Refusing dots and slashes keeps a slot inside the cloud folder and
// apart from account.json, the other JSON files and the .meta.json file of another slot. The slot
// requests call this before they build a path from the name.
bool ValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    // isalnum is undefined for negative values other than EOF, and char may be signed, hence the
    // cast.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

fs::path SlotPath(const std::string& name) { return GamesService::CloudDir() / name; }
fs::path MetaPath(const std::string& name) { return GamesService::CloudDir() / (name + ".meta.json"); }

void Post(std::function<void()> answer) { S().answers.Post(std::move(answer)); }

} // namespace

void GamesService::Configure(Settings settings) {
    auto& s = S();
    s.settings = std::move(settings);
    // Only the path is chosen here; CloudDir creates the folder when it is first needed.
    s.dir = s.settings.CloudDir.empty() ? DefaultCloudDir() : s.settings.CloudDir;
    s.configured = true;
}

// Works out the targets from the folder itself: account.json.tmp123 yields account.json. This pass
// is loose, since notes.tmpx also yields notes, but RemoveTemporaryFiles then deletes just the
// names whose ending after .tmp is a number.
int GamesService::RemoveInterruptedWrites() {
    std::error_code ec;
    std::vector<std::string> targets;
    for (fs::directory_iterator it(CloudDir(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto dot = name.rfind(".tmp");
        // A name that begins with its only .tmp would leave an empty target, so it is passed over.
        if (dot != std::string::npos && dot > 0) targets.push_back(name.substr(0, dot));
    }
    return targets.empty() ? 0 : FileSystem::RemoveTemporaryFiles(CloudDir(), targets);
}

fs::path GamesService::DefaultCloudDir() { return FileSystem::DefaultDataDir("tarvex-cloud"); }

const fs::path& GamesService::CloudDir() {
    auto& s = S();
    // A first use without Configure takes the default settings.
    if (!s.configured) Configure({});
    std::error_code ec;
    // Runs on each call, so a folder deleted meanwhile comes back. An error is dropped here and
    // shows up as a failed read or write later.
    fs::create_directories(s.dir, ec);
    return s.dir;
}

bool GamesService::IsAvailable() {
    if (!S().configured) Configure({});
    return S().settings.Available;
}

bool GamesService::HasNetworkAccess() { return S().networkAccess; }
void GamesService::SetNetworkAccess(bool reachable) { S().networkAccess = reachable; }

void GamesService::SignInSilently(std::function<void(bool)> done) {
    Post([done = std::move(done)] {
        auto& s = S();
        bool ok = false;
        if (IsAvailable() && !Failing(Operation::SignIn) && s.networkAccess) {
            auto account = LoadAccount();
            // SignOut stores false in the file, so an account that exists but was signed out needs
            // the interactive sign-in.
            if (account && account->SignedIn) {
                s.account = account;
                ok = true;
            }
        }
        // The outcome replaces the earlier one: a failed attempt ends a session that was already
        // running.
        s.authenticated = ok;
        if (done) done(ok);
    });
}

void GamesService::SignInInteractively(std::function<void(bool)> done) {
    Post([done = std::move(done)] {
        auto& s = S();
        bool ok = false;
        if (IsAvailable() && !Failing(Operation::SignInInteractive) && s.networkAccess) {
            auto account = LoadAccount();
            // A known account is reused with its id and permissions; a new one is made just when
            // none could be loaded.
            const bool created = !account;
            if (created) account = NewAccount();
            account->SignedIn = true;
            // The session starts only after the signed-in mark is on disk, where the next silent
            // sign-in looks for it.
            if (SaveAccount(*account)) {
                if (created) Log::Info("Games service: a new local account was created.");
                s.account = account;
                ok = true;
            }
        }
        s.authenticated = ok;
        if (done) done(ok);
    });
}

void GamesService::SignOut() {
    auto& s = S();
    if (s.account) {
        // The mark is saved before the account is forgotten; without it the next silent sign-in
        // would succeed again. Requests still queued will find no session when they run.
        s.account->SignedIn = false;
        SaveAccount(*s.account);
    }
    s.account.reset();
    s.authenticated = false;
}

// Both parts count: a failed sign-in clears the flag but can leave the earlier account loaded.
bool GamesService::IsAuthenticated() { return S().authenticated && S().account.has_value(); }
std::string GamesService::UserId() { return IsAuthenticated() ? S().account->Id : std::string(); }
std::string GamesService::UserName() { return IsAuthenticated() ? S().account->Name : std::string(); }
std::string GamesService::UserEmail() { return IsAuthenticated() ? S().account->Email : std::string(); }

bool GamesService::HasPermission(std::string_view permission) {
    if (!IsAuthenticated()) return false;
    for (auto& p : S().account->Permissions)
        if (p == permission) return true;
    return false;
}

// The checks go in order, so without network even a permission granted earlier answers
// NetworkError. Otherwise a permission already held answers Success with no write, and a new one
// is added to the account and saved, which keeps it for later sessions.
void GamesService::RequestPermission(std::string permission, std::function<void(PermissionStatus)> done) {
    Post([permission = std::move(permission), done = std::move(done)] {
        PermissionStatus status = PermissionStatus::Success;
        if (!IsAuthenticated())
            status = PermissionStatus::NotAuthenticated;
        else if (Failing(Operation::Permission))
            status = PermissionStatus::Failed;
        else if (!S().networkAccess)
            status = PermissionStatus::NetworkError;
        else if (!HasPermission(permission)) {
            S().account->Permissions.push_back(permission);
            if (!SaveAccount(*S().account)) status = PermissionStatus::InternalError;
        }
        if (done) done(status);
    });
}

void GamesService::ReportProgress(std::string achievementId, double percent, std::function<void(bool)> done) {
    Post([id = std::move(achievementId), percent, done = std::move(done)] {
        bool ok = IsAuthenticated() && !Failing(Operation::Achievement) && !id.empty();
        if (ok) {
            const auto path = CloudDir() / "achievements.json";
            // The whole file is read, changed and written back, so the other achievements keep
            // their values.
            Json json = ReadJson(path).value_or(Json::object());
            const double before = json.contains(id) && json[id].is_number() ? json[id].get<double>() : 0.0;
            // Progress never goes down and stays within 0 to 100: with 40 stored, a report of 25
            // keeps 40 and a report of 140 stores 100.
            json[id] = std::max(before, std::clamp(percent, 0.0, 100.0));
            ok = WriteJson(path, json);
        }
        if (done) done(ok);
    });
}

void GamesService::ReportScore(std::string boardId, std::int64_t score, std::function<void(bool)> done) {
    Post([id = std::move(boardId), score, done = std::move(done)] {
        bool ok = IsAuthenticated() && !Failing(Operation::Leaderboard) && !id.empty();
        if (ok) {
            const auto path = CloudDir() / "leaderboards.json";
            Json json = ReadJson(path).value_or(Json::object());
            // Higher is better: with 900 stored, 700 changes nothing and 950 replaces it. A
            // missing or non-integer entry takes the new score whatever it is, so a first score
            // may be negative.
            if (!json.contains(id) || !json[id].is_number_integer() || json[id].get<std::int64_t>() < score)
                json[id] = score;
            // The answer tells whether the file was written, not whether the score was a new best.
            ok = WriteJson(path, json);
        }
        if (done) done(ok);
    });
}

// Reads the file directly and needs no sign-in. An unknown id gives 0, the same as an achievement
// without progress.
double GamesService::AchievementProgress(const std::string& achievementId) {
    auto json = ReadJson(CloudDir() / "achievements.json");
    if (!json || !json->contains(achievementId) || !(*json)[achievementId].is_number()) return 0;
    return (*json)[achievementId].get<double>();
}

// An empty result means no score is stored, which a plain 0 could not tell from a real score of 0.
std::optional<std::int64_t> GamesService::BestScore(const std::string& boardId) {
    auto json = ReadJson(CloudDir() / "leaderboards.json");
    if (!json || !json->contains(boardId) || !(*json)[boardId].is_number_integer()) return std::nullopt;
    return (*json)[boardId].get<std::int64_t>();
}

bool GamesService::SavedGamesAvailable() { return IsAvailable(); }

void GamesService::OpenSavedGame(std::string name, SavedGameSource, SavedGameConflictPolicy,
                                 std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
    // One local copy per slot: there is never a second version to settle.
    Post([name = std::move(name), done = std::move(done)] {
        // The answer carries metadata even on failure, but then IsOpen stays false and the slot is
        // refused by reads and commits.
        SavedGameMetadata meta;
        meta.Filename = name;
        SavedGameStatus status = SavedGameStatus::Success;
        if (!IsAuthenticated())
            status = SavedGameStatus::AuthenticationError;
        else if (!ValidSlotName(name))
            status = SavedGameStatus::BadInputError;
        else if (Failing(Operation::OpenSlot) || !S().networkAccess)
            status = SavedGameStatus::InternalError;
        if (status == SavedGameStatus::Success) {
            // A slot that was never committed has no metadata file and still opens with Success,
            // zero played time and an empty description. Opening creates nothing on disk.
            if (auto json = ReadJson(MetaPath(name))) {
                if (auto it = json->find("playedTimeSeconds"); it != json->end() && it->is_number())
                    meta.TotalTimePlayedSeconds = it->get<double>();
                if (auto it = json->find("description"); it != json->end() && it->is_string())
                    meta.Description = it->get<std::string>();
            }
            meta.IsOpen = true;
        }
        if (done) done(status, meta);
    });
}

// A slot without a file answers Success with empty bytes, so a new slot is no error. InternalError
// is left for a file that exists but cannot be read, and for a failure that was switched on.
void GamesService::ReadSavedGame(SavedGameMetadata slot, std::function<void(SavedGameStatus, std::string)> done) {
    Post([slot = std::move(slot), done = std::move(done)] {
        std::string bytes;
        SavedGameStatus status = SavedGameStatus::Success;
        if (!IsAuthenticated())
            status = SavedGameStatus::AuthenticationError;
        else if (!slot.IsOpen || !ValidSlotName(slot.Filename))
            status = SavedGameStatus::BadInputError;
        else if (Failing(Operation::ReadSlot))
            status = SavedGameStatus::InternalError;
        else if (FileSystem::Exists(SlotPath(slot.Filename))) {
            auto content = FileSystem::Read(SlotPath(slot.Filename));
            if (content)
                bytes = std::move(*content);
            else
                status = SavedGameStatus::InternalError;
        }
        if (done) done(status, std::move(bytes));
    });
}

void GamesService::CommitSavedGame(SavedGameMetadata slot, SavedGameUpdate update, std::string bytes,
                                   std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
    // The lambda is mutable because it updates its own copy of the slot before handing it to the
    // callback.
    Post([slot = std::move(slot), update = std::move(update), bytes = std::move(bytes), done = std::move(done)]() mutable {
        SavedGameStatus status = SavedGameStatus::Success;
        if (!IsAuthenticated())
            status = SavedGameStatus::AuthenticationError;
        else if (!slot.IsOpen || !ValidSlotName(slot.Filename))
            status = SavedGameStatus::BadInputError;
        else if (Failing(Operation::CommitSlot))
            status = SavedGameStatus::InternalError;
        else {
            Json meta = {{"playedTimeSeconds", update.PlayedTimeSeconds}, {"description", update.Description}};
            // The bytes go first, and the metadata is written only once they are in place. Success
            // needs both writes.
            if (!FileSystem::WriteAtomic(SlotPath(slot.Filename), bytes) || !WriteJson(MetaPath(slot.Filename), meta))
                status = SavedGameStatus::InternalError;
        }
        // On failure the caller gets its metadata back unchanged. IsOpen stays set either way, so
        // the same slot can be committed again without a new open.
        if (status == SavedGameStatus::Success) {
            slot.TotalTimePlayedSeconds = update.PlayedTimeSeconds;
            slot.Description = update.Description;
        }
        if (done) done(status, slot);
    });
}

void GamesService::SetFailing(Operation operation, bool failing) {
    if (failing)
        S().failing.insert(operation);
    else
        S().failing.erase(operation);
}

std::size_t GamesService::PendingAnswers() { return S().answers.Size(); }

// The settings and the chosen folder stay. Callbacks of dropped requests are never called.
void GamesService::Reset() {
    auto& s = S();
    s.failing.clear();
    s.answers.Clear();
    s.authenticated = false;
    s.account.reset();
    s.networkAccess = true;
}

} // namespace Engine
