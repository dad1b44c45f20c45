/*
 * Supplies the online screens with widget specs, null-tolerant access to the built widgets,
 * display texts for room and player values, selectable user lists, and the kick and ban dialogs.
 * Specs are plain JSON until BuildWidget turns them into objects. A user list is filled from the
 * network's player list, and its click handlers keep references into the screen that owns it. Kick
 * and ban run in steps: confirm, request the disconnection, wait for the network's answer, tell
 * the user. Those steps hold the screen through a handle, as it may be gone before the answer
 * comes.
 */
#include "online/screens/OnlineKit.h"

#include "app/SpriteManager.h"
#include "app/art/IconArt.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewBase.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Sprites.h"
#include "engine/gfx/text/RichText.h"
#include "engine/net/Network.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuScreen.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::Online {

using namespace Menus::Kit;
using UI::Widgets;
using View::Dialog;

Json TextField(const std::string& name, const Box& box, float fontSize, int limit, bool password) {
    Json fields{{"m_FontSize", fontSize},
                {"m_TextColor", "#FFFFFF"},
                {"m_PlaceholderColor", "#7D8A96"},
                {"m_CharacterLimit", limit}};
    // Without a password the content type is left out, so the input field keeps its default.
    if (password) fields["m_ContentType"] = "Password";
    return Node(name, box,
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#0E1114"}, {"m_Rounding", 8}, {"m_RaycastTarget", true}}}},
                             Json{{"type", "Outline"}, {"fields", {{"m_EffectColor", "#3A4654"}, {"m_EffectDistance", {1, -1}}}}},
                             Json{{"type", "InputField"}, {"fields", fields}}}));
}

// The dropdown finds its caption through the "Caption" reference, so that child's name must match
// it. Row height follows the font: size 20 gives rows of 34.
Json ChoiceList(const std::string& name, const Box& box, float fontSize) {
    return Node(name, box,
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#E8EEF5"}, {"m_Rounding", 8}, {"m_RaycastTarget", true}}}},
                             Json{{"type", "Dropdown"},
                                  {"fields",
                                   {{"m_ItemHeight", fontSize + 14},
                                    {"m_FontSize", fontSize},
                                    {"m_CaptionText", {{"$ref", "Caption"}}}}}}}),
                Json::array({Label("Caption", Box{{0, 0}, {1, 1}, {0, 0.5f}, {14, 0}, {-48, 0}}, "", fontSize, "#1A1A1A", "MiddleLeft"),
                             Label("Arrow", Box{{1, 0}, {1, 1}, {1, 0.5f}, {-8, 0}, {26, 0}}, "\xE2\x96\xBC", fontSize * 0.7f,
                                   "#1A1A1A", "MiddleCenter")}));
}

Json Switch(const std::string& name, const Box& box) {
    // The switch starts off, and its "Check" child is the graphic the toggle refers to; renaming
    // one means renaming the other.
    return Node(name, box,
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#E8EEF5"}, {"m_Rounding", 8}, {"m_RaycastTarget", true}}}},
                             Json{{"type", "Toggle"}, {"fields", {{"m_IsOn", false}, {"m_Graphic", {{"$ref", "Check"}}}}}}}),
                Json::array({Panel("Check", Fill(7), Color::Accent, 5)}));
}

Json EntryButton(const std::string& name, float height, float fontSize) {
    return Node(name, Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}},
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#EEEEEE"}, {"m_Rounding", 8}, {"m_RaycastTarget", true}}}},
                             Json{{"type", "Button"}, {"fields", Json::object()}}}),
                Json::array({Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {16, 0}, {-28, -6}}, "", fontSize, "#444444", "MiddleLeft")}));
}

Engine::GameObject* BuildWidget(const Json& spec, Engine::GameObject* parent) {
    return Menus::Kit::Build(spec, parent ? &parent->GetTransform() : nullptr);
}

template <class T>
static T* As(Engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

void SetChoices(Engine::GameObject* dropdown, std::vector<std::string> options) {
    if (auto* d = As<Engine::UI::Dropdown>(dropdown)) {
        // The index is read before the options are replaced and written back without notifying, so
        // new labels neither move the choice nor run the change handlers.
        const int index = d->Value();
        d->SetOptions(std::move(options));
        d->SetValueWithoutNotify(index);
        d->RefreshShownValue();
    }
}

int Choice(Engine::GameObject* dropdown) {
    auto* d = As<Engine::UI::Dropdown>(dropdown);
    // A missing dropdown reads as 0, which a caller cannot tell from the first option being
    // chosen.
    return d ? d->Value() : 0;
}

void SetChoice(Engine::GameObject* dropdown, int index) {
    if (auto* d = As<Engine::UI::Dropdown>(dropdown)) {
        d->SetValueWithoutNotify(index);
        d->RefreshShownValue();
    }
}

bool SwitchOn(Engine::GameObject* toggle) {
    auto* t = As<Engine::UI::Toggle>(toggle);
    return t && t->IsOn();
}

void SetSwitch(Engine::GameObject* toggle, bool on) {
    if (auto* t = As<Engine::UI::Toggle>(toggle)) t->SetIsOnWithoutNotify(on);
}

void SetField(Engine::GameObject* field, const std::string& text) {
    if (auto* f = As<Engine::UI::InputField>(field)) f->SetTextWithoutNotify(text);
}

std::string FieldText(Engine::GameObject* field) {
    auto* f = As<Engine::UI::InputField>(field);
    return f ? f->GetText() : std::string();
}

void RemoveAllChildren(Engine::GameObject* parent) {
    if (!parent) return;
    // This is a copy of the child list: detaching a child changes the parent's own list, which
    // must not happen to the one being walked.
    const auto children = parent->GetTransform().Children();
    for (Engine::Transform* child : children) {
        // Detaching comes first because the destruction may take effect later; the parent's child
        // count is right as soon as this function returns, and new entries can be added at once.
        child->SetParent(nullptr, false);
        child->GetGameObject().SetActive(false);
        Engine::Destroy(&child->GetGameObject());
    }
}

// The valid values are 0 to 4, the same ones DifficultyColor has a colour for.
bool IsDifficulty(Difficulty d) { return static_cast<int>(d) >= 0 && static_cast<int>(d) <= 4; }

namespace {
const std::string& Unknown() {
    static const std::string unknown = "Unknown";
    return unknown;
}

// Only value 1 takes the caller's colour; the others look the same in the room list and the lobby.
std::string DifficultyColor(std::int32_t value, const char* normal) {
    switch (value) {
        case 0: return "#00D3FF";
        case 1: return normal;
        case 2: return "#EA431C";
        case 3: return "#FF0005";
        case 4: return "#B5001C";
        default:
            Engine::Log::Warning(Engine::Str("Invalid Difficulty: ", Engine::EnumName(static_cast<Difficulty>(value))));
            return "#444444";
    }
}
} // namespace

std::string ModeName(std::int32_t mode) {
    const auto m = static_cast<GameMode>(mode);
    // The value is a bare number, so it is checked before the language manager is asked for a
    // name.
    if (!IsOnlineMode(m)) return Unknown();
    return I18N::LanguageManager::GetGameModeName(m);
}

std::string DifficultyName(std::int32_t difficulty) {
    const auto d = static_cast<Difficulty>(difficulty);
    if (!IsDifficulty(d)) return Unknown();
    return I18N::LanguageManager::GetDifficultyName(d);
}

std::string ListDifficultyColor(std::int32_t d) { return DifficultyColor(d, "#00CD36"); }
std::string LobbyDifficultyColor(std::int32_t d) { return DifficultyColor(d, "#43FF6F"); }

std::string PingSprite(int ping) {
    // An unknown ping becomes 1000, beyond the last limit below, so it falls into the worst group.
    if (ping < 0) ping = 1000;
    // An icon from the sprite manager takes precedence; the limits below serve only when it has
    // none. They include their upper value: 50 is good, 51 and 100 are normal, 150 is bad, 151 is
    // very bad.
    if (const auto* sprite = SpriteManager::GetPingIcon(ping)) return sprite->name;
    if (ping <= 50) return Art::IconArt::PingGood;
    if (ping <= 100) return Art::IconArt::PingNormal;
    if (ping <= 150) return Art::IconArt::PingBad;
    return Art::IconArt::PingVeryBad;
}

// The two separators let each list choose its own layout. Level 12 and tier 3 with " " and " | T"
// give the perk's name, a space, the level label, then "12 | T3".
std::string PerkLine(std::int32_t perkType, int level, int tier, const std::string& betweenNameAndLevel,
                     const std::string& beforeTier) {
    const auto perk = static_cast<PerkType>(perkType);
    // The name is looked up only for a defined perk; level and tier are still written after the
    // "?" of an unknown one.
    const bool known = Engine::IsDefinedEnum(perk);
    const std::string name = known ? I18N::LanguageManager::GetPerkName(perk) : "?";
    return name + betweenNameAndLevel + I18N::LanguageManager::Data().game.perkLevel + std::to_string(level) + beforeTier +
           std::to_string(tier);
}

std::string Format(const std::string& format, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(format.size());
    const std::vector<std::string> v(values);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const auto close = format.find('}', i);
            // At least one and at most two characters may stand between the braces: "{}" and
            // "{123}" are copied as they are, "{12}" is accepted. The limit also keeps the number
            // small enough for stoul, which throws on overflow.
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                const std::string digits = format.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    const std::size_t n = std::stoul(digits);
                    // An index without a value leaves its placeholder in the text: "{0} of {2}"
                    // with the single value "a" gives "a of {2}".
                    if (n < v.size()) {
                        out += v[n];
                        // Moves to the closing brace, and the loop's own step then passes it. The
                        // inserted value goes straight to the output and is not scanned for
                        // placeholders.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string Escaped(const std::string& text) { return Engine::UI::EscapeRichText(text); }

bool IsDeviceUid(const std::string& uid) {
    // The length is exact, so an empty id, as BanPlayer has for a player who published none, is
    // refused here. Upper-case digits and dashes are refused by the loop.
    if (uid.size() != 32) return false;
    for (char c : uid)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void PaintEntry(Engine::GameObject* entry, const EntryColors& colors, bool selected) {
    // SelectEntry may pass null when the button behind a handle is gone.
    if (!entry) return;
    SetColor(entry, selected ? colors.selected : colors.normal);
    SetColor(Find(entry, "Text"), selected ? colors.selectedText : colors.text);
}

void SelectEntry(View::ViewBase& view, Engine::GameObject* entry, Engine::GameObject*& selected,
                 const EntryColors& colors) {
    // The old entry is repainted before the new one, so a click on the entry already selected ends
    // with it in the selected colours.
    if (selected) PaintEntry(selected, colors, false);
    view.PlayClickSound();
    selected = entry;
    PaintEntry(entry, colors, true);
}

// The handlers refer to colors, selected and view after this call returns, so all three must
// outlive the entries. The caller must also clear selected beforehand, because the button it
// points to is removed here.
void FillUserEntries(View::ViewBase& view, Engine::GameObject* container, const EntryColors& colors,
                     Engine::GameObject*& selected, std::function<void(int actor)> onSelect) {
    RemoveAllChildren(container);
    if (!container) return;
    static const Json entry = EntryButton("User", 56, 20);
    for (const Engine::NetPlayer* p : Engine::Network::PlayerList()) {
        // The local player is left out, so the host cannot pick himself for a kick or ban.
        if (p->IsLocal) continue;
        Engine::GameObject* button = BuildWidget(entry, container);
        Widgets::SetText(Find(button, "Text"), UserEntryText(*p));
        PaintEntry(button, colors, false);
        // The handler keeps the actor number and not the player pointer, as the player may leave
        // while the entry is still shown.
        const int actor = p->ActorNumber;
        Engine::Handle<Engine::GameObject> me(button);
        Widgets::OnClick(button, view, [&view, &colors, &selected, onSelect, actor, me] {
            SelectEntry(view, me.Get(), selected, colors);
            onSelect(actor);
        });
    }
}

std::string UserEntryText(const Engine::NetPlayer& p) {
    namespace K = PlayerPropertyKeys;
    // A player's properties may not have been published yet; the defaults are perk -1, level 0 and
    // tier 0, so the entry still gets a full line.
    const int perk = p.Property<std::int32_t>(K::PerkType).value_or(-1);
    const int level = p.Property<std::uint8_t>(K::PerkLevel).value_or(0);
    const int tier = p.Property<std::uint8_t>(K::PerkTier).value_or(0);
    // The nickname comes from another device and is escaped before it joins the rich text. "Ann"
    // at level 5, tier 2 reads "Ann | ", the perk with its level label, then "5 | T2".
    return Escaped(p.NickName) + " | " + PerkLine(perk, level, tier, " ", " | T");
}

void Alert(View::ViewBase& view, const std::string& message, CloseSound sound) {
    // The dialog can outlast the screen that opened it; closing it then plays no sound.
    Engine::Handle<View::ViewBase> self(&view);
    Dialog::Alert({message, "", [self, sound] {
                       if (auto* v = self.Get()) sound == CloseSound::Click ? v->PlayClickSound() : v->PlayCancelSound();
                   }});
}

namespace {

const I18N::LanguageSchemeServerLobbyView& LobbyTexts() { return I18N::LanguageManager::Data().ServerLobbyView; }

// Closes the player's connection and calls back once with the answer.
void CloseConnection(int actor, std::function<void(bool)> answered) {
    auto& event = Engine::Network::Callbacks().CloseConnectionAnswered;
    // The listener must know its own id to remove itself, but the id exists only once AddListener
    // has returned; the shared integer carries it in. The shared flag makes sure the answer is
    // passed on once.
    auto id = std::make_shared<int>(0);
    auto done = std::make_shared<bool>(false);
    *id = event.AddListener([&event, id, done, actor, answered](int who, bool accepted) {
        // Answers about other players are ignored, so several requests can wait side by side.
        if (who != actor || *done) return;
        *done = true;
        event.RemoveListener(*id);
        answered(accepted);
    });
    // When the request cannot be made, no answer is awaited: the listener is removed and the
    // caller hears false. The flag is tested too, in case the answer already came during the call
    // itself.
    if (!Engine::Network::CloseConnection(actor) && !*done) {
        *done = true;
        event.RemoveListener(*id);
        answered(false);
    }
}

void Tell(Engine::Handle<View::ViewBase> view, const std::string& message, bool good) {
    auto* v = view.Get();
    // With the screen gone there is nobody to tell, so neither sound nor alert follows.
    if (!v) return;
    good ? v->PlayClickSound() : v->PlayErrorSound();
    Alert(*v, message, CloseSound::Click);
}

void NothingSelected(View::ViewBase& view, const std::string& message) {
    view.PlayErrorSound();
    Alert(view, message);
}

} // namespace

void KickPlayer(View::ViewBase& view, const Engine::NetPlayer* target) {
    const auto& l = LobbyTexts();
    if (!target) return NothingSelected(view, l.SelectToKick);
    view.PlayClickSound();
    Engine::Handle<View::ViewBase> self(&view);
    // Number and name are copied because the target may have left the room, and its object with
    // it, by the time the dialog is answered.
    const int actor = target->ActorNumber;
    const std::string nickname = target->NickName;
    Dialog::Confirm({Online::Format(l.AskKick, {Escaped(nickname)}), "", "", [self, actor, nickname](bool yes) {
                         if (!yes) {
                             if (auto* v = self.Get()) v->PlayCancelSound();
                             return;
                         }
                         CloseConnection(actor, [self, nickname](bool accepted) {
                             // The texts are fetched again when the answer arrives, so the
                             // dialog's closures hold no reference to the language data of the
                             // first call.
                             const auto& t = LobbyTexts();
                             Tell(self, accepted ? Online::Format(t.PlayerKicked, {Escaped(nickname)}) : t.FailedToKick, accepted);
                         });
                     }});
}

void BanPlayer(View::ViewBase& view, const Engine::NetPlayer* target) {
    const auto& l = LobbyTexts();
    if (!target) return NothingSelected(view, l.SelectToBan);
    view.PlayClickSound();
    Engine::Handle<View::ViewBase> self(&view);
    const int actor = target->ActorNumber;
    const std::string nickname = target->NickName;
    // The id as the player published it, taken now: a player who leaves
    // while the host confirms is still banned.
    const std::string uid = target->Property<std::string>(PlayerPropertyKeys::DeviceUID).value_or("");
    Dialog::Confirm({Online::Format(l.AskBan, {Escaped(nickname)}), "", "", [self, actor, nickname, uid](bool yes) {
                         if (!yes) {
                             if (auto* v = self.Get()) v->PlayCancelSound();
                             return;
                         }
                         CloseConnection(actor, [self, nickname, uid](bool accepted) {
                             const auto& t = LobbyTexts();
                             Tell(self, accepted ? Online::Format(t.PlayerBanned, {Escaped(nickname)}) : t.FailedToBan, accepted);
                             // This runs whether or not the disconnection was accepted, and also
                             // when the screen is gone. Only a well-formed id is recorded, since
                             // it is what identifies the banned device.
                             if (IsDeviceUid(uid)) {
                                 MultiplayerManager::AddBannedUser(nickname, uid);
                             } else {
                                 Engine::Log::Warning("A ban was not recorded: the player's device id is not one this game makes.");
                             }
                             // Checked only now, as the host role may have passed to another
                             // player while the dialog or the request was pending. The list is
                             // serialized after the new entry was added, so the room receives it
                             // too.
                             if (Engine::Network::IsHost())
                                 Engine::Network::SetRoomProperties(
                                     {{RoomPropertyKeys::BannedUsers,
                                       Engine::Value(PlayerDataManager::SavedData().GetSerializedBannedUsers())}});
                         });
                     }});
}

} // namespace Tarvex::Online
