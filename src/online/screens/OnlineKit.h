#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/PerkType.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/NetworkCallbacks.h"
#include "menus/MenuKit.h"
#include "online/OnlineModes.h"

namespace Tarvex::View {
class ViewBase;
}

namespace Tarvex::Online {

using Engine::Json;
using Menus::Kit::Box;

// ---- widgets the online screens add to the menus' kit ----
// A text entry over a dark field; limit in characters (0: none).
Json TextField(const std::string& name, const Box& box, float fontSize, int limit, bool password = false);
// A choice list with its caption (built on its own so that its references
// resolve: BuildWidget).
Json ChoiceList(const std::string& name, const Box& box, float fontSize);
// An on/off switch with its check mark.
Json Switch(const std::string& name, const Box& box);
// A list entry: a flat button with its text in "Text".
Json EntryButton(const std::string& name, float height, float fontSize);
// Builds one of the widgets above under parent.
Engine::GameObject* BuildWidget(const Json& spec, Engine::GameObject* parent);

// Reads and writes of those widgets (nothing for a null object).
void SetChoices(Engine::GameObject* dropdown, std::vector<std::string> options);  // keeps the index
int Choice(Engine::GameObject* dropdown);
void SetChoice(Engine::GameObject* dropdown, int index);
bool SwitchOn(Engine::GameObject* toggle);
void SetSwitch(Engine::GameObject* toggle, bool on);
void SetField(Engine::GameObject* field, const std::string& text);
std::string FieldText(Engine::GameObject* field);
// Removes every child at once (they stop counting before the frame ends).
void RemoveAllChildren(Engine::GameObject* parent);

// ---- room values ----
using Tarvex::IsOnlineMode;
using Tarvex::OnlineModeIndex;
using Tarvex::OnlineModes;
bool IsDifficulty(Difficulty difficulty);
// The mode's or difficulty's name, "Unknown" for a value outside the game's.
std::string ModeName(std::int32_t mode);
std::string DifficultyName(std::int32_t difficulty);
// Difficulty colours: the room list's and the lobby's (Normal differs);
// "#444444" with a warning for any other value.
std::string ListDifficultyColor(std::int32_t difficulty);
std::string LobbyDifficultyColor(std::int32_t difficulty);
// The ping icon's sprite name; a negative ping counts as unknown (very bad).
std::string PingSprite(int ping);
// "<perk> <level label><level><separator><tier>" of published values; a
// perk outside the game's gives "?".
std::string PerkLine(std::int32_t perkType, int level, int tier, const std::string& betweenNameAndLevel,
                     const std::string& beforeTier);
// "{0}", "{1}", ... of a format replaced by the values in one pass, so a
// value that holds "{1}" stays as it is.
std::string Format(const std::string& format, std::initializer_list<std::string> values);
// Peer text made safe for the rich-text labels.
std::string Escaped(const std::string& text);
// A device id this game makes: 32 lowercase hex digits.
bool IsDeviceUid(const std::string& uid);

// ---- list entries with one selection ----
// The selected entry gets the selected colours, the one before gets the
// normal ones back.
struct EntryColors {
    std::string normal = "#EEEEEE";
    std::string selected = "#009FFF";
    std::string text = "#444444";
    std::string selectedText = "#FFFFFF";
};
void PaintEntry(Engine::GameObject* entry, const EntryColors& colors, bool selected);
// Makes entry the selected one of its list (held in selected): the screen's
// click sound, the selected colours, the entry before back to normal.
void SelectEntry(View::ViewBase& view, Engine::GameObject* entry, Engine::GameObject*& selected,
                 const EntryColors& colors);
// Fills container with an entry for each player in the room but this
// device's, in the normal colours; a click selects it (SelectEntry) and
// hands onSelect the player's actor.
void FillUserEntries(View::ViewBase& view, Engine::GameObject* container, const EntryColors& colors,
                     Engine::GameObject*& selected, std::function<void(int actor)> onSelect);

// ---- network callbacks held while a screen listens ----
class CallbackScope {
public:
    ~CallbackScope() { Clear(); }
    template <class... A, class F>
    void Add(Engine::Event<A...>& event, const Engine::Object& owner, F fn) {
        const int id = event.AddListener(owner, std::move(fn));
        m_Removers.push_back([&event, id] { event.RemoveListener(id); });
    }
    void Clear() {
        for (auto& r : m_Removers) r();
        m_Removers.clear();
    }
    bool Active() const { return !m_Removers.empty(); }

private:
    std::vector<std::function<void()>> m_Removers;
};

// ---- alerts ----
// An alert whose closing plays the screen's click or cancel sound.
enum class CloseSound { Click, Cancel };
void Alert(View::ViewBase& view, const std::string& message, CloseSound sound = CloseSound::Cancel);

// ---- kick and ban, shared by the lobby's host panel and the battle's ----
// Asks, closes the player's connection and tells the answer; a ban is also
// written to the host's list and the room's "BannedUsers" whatever the answer.
void KickPlayer(View::ViewBase& view, const Engine::NetPlayer* target);
void BanPlayer(View::ViewBase& view, const Engine::NetPlayer* target);
// The text of a user entry: nickname, perk, level and tier.
std::string UserEntryText(const Engine::NetPlayer& player);

} // namespace Tarvex::Online
