/*
 * Keeps the preferences in one in-memory map that is filled from the file on first use and written
 * back by Save. Getters, setters and Save reach the map through Loaded, which reads the file when
 * the loaded flag is down. Reload lowers that flag, so the next access reads again.
 */
#include "engine/storage/Prefs.h"

#include <chrono>
#include <map>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace Engine {

namespace {
using Entry = std::variant<int, float, std::string>;

struct Store {
    bool loaded = false;
    std::map<std::string, Entry> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Load(Store& s) {
    // Set before reading, so a missing file counts as loaded and gives an empty store instead of a
    // new attempt at each access.
    s.loaded = true;
    s.values.clear();
    const auto path = Prefs::FilePath();
    auto text = FileSystem::Read(path);
    if (!text) return;
    try {
        const Json j = Json::parse(*text);
        // The section gives the type, not the look of the number. A missing section makes at()
        // throw, and the file is then treated as damaged. A key found in two sections keeps the
        // later one: string over float over int.
        for (auto& [key, v] : j.at("int").items()) s.values[key] = v.get<int>();
        for (auto& [key, v] : j.at("float").items()) s.values[key] = v.get<float>();
        for (auto& [key, v] : j.at("string").items()) s.values[key] = v.get<std::string>();
    } catch (const std::exception& e) {
        // Keep the damaged file aside, never lose it silently.
        const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        const auto aside = path.string() + ".damaged-" + std::to_string(stamp);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Error(Str("Preferences file is damaged (", e.what(), "); kept as ", aside, ", starting afresh"));
        // Drops what earlier sections had already put in before the failure.
        s.values.clear();
    }
}

Store& Loaded() {
    Store& s = TheStore();
    if (!s.loaded) Load(s);
    return s;
}

template <class T>
T Get(const std::string& key, T def) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) return def;
    // No conversion between types: a key stored as int 3 and read with GetFloat gives the default,
    // not 3.0.
    if (auto p = std::get_if<T>(&it->second)) return *p;
    return def;
}
} // namespace

std::filesystem::path Prefs::FilePath() { return FileSystem::DataDir() / "prefs.json"; }

// Changes not yet saved are lost.
void Prefs::Reload() {
    TheStore().loaded = false;
    TheStore().values.clear();
}

int Prefs::GetInt(const std::string& key, int d) { return Get<int>(key, d); }
float Prefs::GetFloat(const std::string& key, float d) { return Get<float>(key, d); }
std::string Prefs::GetString(const std::string& key, const std::string& d) { return Get<std::string>(key, d); }
void Prefs::SetInt(const std::string& key, int value) { Loaded().values[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { Loaded().values[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }
bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }
void Prefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }
void Prefs::DeleteAll() { Loaded().values.clear(); }

bool Prefs::Save() {
    // All three sections are written even when empty, because Load requires each of them.
    Json j{{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
    for (auto& [key, v] : Loaded().values) {
        if (auto i = std::get_if<int>(&v)) j["int"][key] = *i;
        else if (auto f = std::get_if<float>(&v)) j["float"][key] = *f;
        else j["string"][key] = std::get<std::string>(v);
    }
    return FileSystem::WriteAtomic(FilePath(), j.dump(1));
}

} // namespace Engine
