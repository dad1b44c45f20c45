// The lobby's four player slots and the local player's colour picker. Each
// slot is drawn from its player's published properties only; a key that is
// missing, of another type or out of range shows a neutral placeholder.
#include <cstdint>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "app/ui/Widgets.h"
#include "app/art/IconArt.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/EnumTable.h"
#include "engine/net/Network.h"
#include "loadout/CharacterPreview.h"
#include "loadout/EquipmentInfo.h"
#include "menus/MenuKit.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/screens/ServerLobbyView.h"
#include "profile/CloudDataManager.h"
#include "profile/PerkEquipment.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Engine::Network;
using UI::Widgets;
namespace PK = PlayerPropertyKeys;

namespace {

// Draws the lobby's four player slots and runs the local player's colour picker. BuildSlots
// creates the slots, and UpdatePlayer gives an actor a free one on first sight and redraws it from
// the published properties on later calls. m_PlayerSlots maps actor numbers to slots, while a
// slot's active Container marks it as taken; the two have to change together. A chosen colour is
// saved and previewed at once, but is published when the picker closes.
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

// Four slots with gaps of 10 between them take 4 * 192 + 3 * 10 = 798 across.
constexpr float SlotWidth = 192, SlotHeight = 392;
constexpr const char* Placeholder = "#3A4654";

// The image lets pointer events through, so an icon does not block what lies beneath it.
Json Icon(const std::string& name, float x, float y, float w, float h) {
    return Node(name, TopLeft(x, y, w, h),
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#FFFFFF"}, {"m_PreserveAspect", true}, {"m_RaycastTarget", false}}}}}));
}

Json Tile(const std::string& name, float x, float y, float w, float h) {
    return Panel(name, TopLeft(x, y, w, h), "#1A2636", 6);
}

// The soldier figure, as the loadout screen lays it out, at a smaller scale.
Json Figure(float x, float y, float scale) {
    // Positions and sizes are in the unscaled figure space of 320 by 270. At a scale of 0.48 the
    // figure takes about 154 by 130, which fits the 132 high panel behind it.
    struct Part {
        const char* name;
        float x, y, w, h;
    };
    // The order is the drawing order, as later children cover earlier ones: the back item lies
    // behind the torso, and the arm lies over the primary weapon.
    const Part parts[] = {{"Back", 40, 62, 64, 80},      {"LegBack", 74, 156, 28, 50}, {"ShinBack", 74, 200, 28, 50},
                          {"LegFront", 88, 156, 28, 50}, {"ShinFront", 90, 200, 28, 50}, {"Torso", 62, 70, 60, 92},
                          {"Secondary", 52, 128, 96, 40}, {"Head", 64, 30, 56, 56},     {"Hat", 62, 10, 60, 46},
                          {"Primary", 30, 104, 220, 92}, {"Arm", 90, 86, 22, 50},       {"Gadget1", 216, 200, 30, 30},
                          {"Gadget2", 278, 200, 30, 30}, {"Gadget3", 216, 236, 30, 30}, {"Gadget4", 278, 236, 30, 30}};
    Json kids = Json::array();
    for (const Part& p : parts) kids.push_back(Icon(p.name, p.x * scale, p.y * scale, p.w * scale, p.h * scale));
    return Node("PreviewCharacter", TopLeft(x, y, 320 * scale, 270 * scale),
                Json::array({Json{{"type", "CharacterPreview"}}}), std::move(kids));
}

// Describes a slot as two siblings, EmptyContainer and Container, of which one is shown at a time.
// UpdatePlayer reaches the parts by path, so a renamed node has to be renamed there too.
Json SlotSpec(int index) {
    Json container = Node("Container", Fill(), Json::array(),
                          Json::array({
                              Panel("FigureBack", TopLeft(6, 64, SlotWidth - 12, 132), "#1A2636", 10),
                              Figure(14, 66, 0.48f),
                              Panel("HostIndicator", TopLeft(8, 8, 74, 24), Color::Gold, 6,
                                    Json::array({Label("Text", Fill(), "", 14, "#1C1400", "MiddleCenter", true)})),
                              Node("Ping", TopLeft(SlotWidth - 32, 8, 24, 24),
                                   Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#FFFFFF"}, {"m_PreserveAspect", true}, {"m_RaycastTarget", false}}}}}),
                                   Json::array({Label("Text", Box{{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-4, 0}, {70, 24}}, "", 14, Color::Text, "MiddleRight")})),
                              Label("PlayerName", TopLeft(8, 34, SlotWidth - 16, 30), "", 20, Color::Text, "MiddleCenter", true),
                              Button("OpenColorPickerButton", TopLeft(SlotWidth - 44, 68, 34, 34), "#2F3B47", "\xE2\x9C\x8E", 20),
                              Node("Perk", Fill(), Json::array(),
                                   Json::array({Tile("Tile", 8, 200, 44, 44), Icon("Image", 10, 202, 40, 40),
                                                Label("Text", TopLeft(58, 198, SlotWidth - 64, 48), "", 14, Color::Text, "MiddleLeft")})),
                              Tile("PrimaryTile", 8, 250, 112, 44),
                              Tile("SecondaryTile", 124, 250, 60, 44),
                              Node("Weapons", Fill(), Json::array(),
                                   Json::array({Icon("PrimaryWeapon", 12, 252, 104, 40), Icon("SecondaryWeapon", 127, 252, 54, 40)})),
                              Node("Equipment", Fill(), Json::array(), [] {
                                  Json icons = Json::array();
                                  const char* names[] = {"Grenade", "HealItem", "Armor", "CharacterGadget1", "CharacterGadget2"};
                                  for (int i = 0; i < 5; ++i) {
                                      // A step of 36 with tiles 32 wide puts them at 8, 44, 80,
                                      // 116 and 152. The last ends at 184, which leaves the same
                                      // margin of 8 on the right; the icons sit 2 inside their
                                      // tiles.
                                      icons.push_back(Tile(std::string(names[i]) + "Tile", 8 + i * 36, 300, 32, 32));
                                      icons.push_back(Icon(names[i], 10 + i * 36, 302, 28, 28));
                                  }
                                  return icons;
                              }()),
                              Panel("Ready", TopLeft(8, SlotHeight - 48, SlotWidth - 16, 38), Color::Accent, 8,
                                    Json::array({Label("Text", Fill(), "", 20, Color::Text, "MiddleCenter", true)})),
                              Panel("ColorPicker", TopLeft(6, 64, SlotWidth - 12, 132), "#0B0E12F2", 10),
                          }));
    Json empty = Node("EmptyContainer", Fill(), Json::array(),
                      Json::array({Label("Plus", At(0.5f, 0.5f, 0, 30, 80, 80), "+", 64, "#3A4654", "MiddleCenter", true),
                                   Label("PlayerName", At(0.5f, 0.5f, 0, -40, SlotWidth - 20, 40), "", 20, Color::Dim)}));
    // Objects are named from 1 while indexes start at 0: index 2 becomes Slot3 at x = 404.
    return Node("Slot" + std::to_string(index + 1), TopLeft(index * (SlotWidth + 10), 0, SlotWidth, SlotHeight),
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#26303A"}, {"m_Rounding", 14}, {"m_RaycastTarget", false}}}}}),
                Json::array({std::move(empty), std::move(container)}));
}

// A published equipment value fit to draw: in the game's list and not "none".
std::optional<Equipment> PublishedEquipment(const Engine::NetPlayer& p, const char* key) {
    // The number comes from another player's properties, so it is checked against the enum before
    // it picks a picture. No value means that nothing is drawn.
    auto v = p.Property<std::int32_t>(key);
    if (!v) return std::nullopt;
    const auto e = static_cast<Equipment>(*v);
    if (!Engine::IsDefinedEnum(e) || e == Equipment::None) return std::nullopt;
    return e;
}

void DrawIcon(Engine::GameObject* image, std::optional<Equipment> item) {
    if (!image) return;
    if (item) {
        SetSprite(image, EquipmentSprites::Icon(*item));
        // The colour is set in both branches because slots are reused: an earlier empty item
        // leaves the image transparent, and the next icon would stay invisible.
        SetColor(image, "#FFFFFF");
    } else {
        SetSprite(image, "");
        SetColor(image, "#00000000");
    }
}

} // namespace

void ServerLobbyView::BuildSlots(Engine::GameObject* parent) {
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* slot = Menus::Kit::Build(SlotSpec(i), &parent->GetTransform());
        // GetEmptyPlayerSlot reads an active Container as a taken slot, so a new slot has to start
        // with it hidden.
        SetActive(Find(slot, "Container"), false);
        SetActive(Find(slot, "Container/ColorPicker"), false);
    }
}

// Gives null before the slot container exists and for an index outside its children.
Engine::GameObject* ServerLobbyView::Slot(int index) const {
    if (!m_PlayerSlotContainer) return nullptr;
    const auto& children = m_PlayerSlotContainer->GetTransform().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetGameObject();
}

Engine::GameObject* ServerLobbyView::SlotOf(int actor) const {
    auto it = m_PlayerSlots.find(actor);
    return it == m_PlayerSlots.end() ? nullptr : it->second;
}

// Returns the slots to their empty look and forgets who sat where. Clearing the map alone would
// leave containers active, and GetEmptyPlayerSlot would find those slots taken.
void ServerLobbyView::InitializePlayerSlots() {
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* slot = Slot(i);
        SetActive(Find(slot, "EmptyContainer"), true);
        SetActive(Find(slot, "Container"), false);
        SetColor(slot, "#26303A");
    }
    m_PlayerSlots.clear();
    // These point into a slot that no longer belongs to the local player; the next UpdatePlayer
    // for that player sets them again.
    m_LocalPlayerContainer = nullptr;
    m_PreviewCharacter = nullptr;
}

// Takes the lowest free index, so a gap is filled first: if the player at index 1 leaves, the next
// newcomer goes there and the others stay in place. It throws when the four are taken.
Engine::GameObject* ServerLobbyView::GetEmptyPlayerSlot() {
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* slot = Slot(i);
        Engine::GameObject* container = Find(slot, "Container");
        if (container && !container->ActiveSelf()) return slot;
    }
    throw std::runtime_error("No More Empty Slots.");
}

// An actor without a slot is ignored, so a repeated call does no harm. The slot keeps its old
// contents while hidden, and UpdatePlayer overwrites them for the next player.
void ServerLobbyView::RemovePlayerSlot(int actor) {
    Engine::GameObject* slot = SlotOf(actor);
    if (!slot) return;
    SetActive(Find(slot, "EmptyContainer"), true);
    SetActive(Find(slot, "Container"), false);
    SetColor(slot, "#26303A");
    m_PlayerSlots.erase(actor);
}

void ServerLobbyView::UpdatePlayer(const Engine::NetPlayer& player) {
    Engine::GameObject* slot = SlotOf(player.ActorNumber);
    if (!slot) {
        try {
            slot = GetEmptyPlayerSlot();
        } catch (const std::exception& e) {
            // With no slot left the player is logged and not drawn, and the map stays unchanged,
            // so a later update tries again.
            Engine::Log::Error(e.what());
            return;
        }
        // The entry must exist before the drawing below, because UpdateCharacterWeapons looks the
        // slot up again by actor number.
        m_PlayerSlots[player.ActorNumber] = slot;
        SetActive(Find(slot, "EmptyContainer"), false);
        SetActive(Find(slot, "Container"), true);
    }
    Engine::GameObject* c = Find(slot, "Container");
    const auto& l = Texts();
    SetActive(Find(c, "HostIndicator"), player.IsHost);
    Widgets::SetText(Find(c, "HostIndicator/Text"), l.ServerLobbyView.Host);
    if (player.IsLocal) m_LocalPlayerContainer = c;
    SetColor(slot, player.IsLocal ? "#FF4808" : "#444444");
    // The name comes from the player and the label reads markup, so it is escaped to show as
    // typed.
    Widgets::SetText(Find(c, "PlayerName"), Online::Escaped(player.NickName));

    // Ping; a negative or missing one is unknown.
    const auto ping = player.Property<std::int32_t>(PK::Ping);
    // Zero counts as known and shows 0ms, while -5 or a missing value shows a dash.
    const bool pingKnown = ping && *ping >= 0;
    SetSprite(Find(c, "Ping"), Online::PingSprite(pingKnown ? *ping : -1));
    Widgets::SetText(Find(c, "Ping/Text"), pingKnown ? std::to_string(*ping) + "ms" : "-");

    UpdateCharacterWeapons(player);

    // Perk: a type outside the fifteen shows no picture and "?".
    const auto perk = player.Property<std::int32_t>(PK::PerkType);
    // The range is tested before the cast to PerkType; -1 stands for unknown in the text line
    // below.
    const bool perkKnown = perk && *perk >= 0 && *perk <= 14;
    // The level and tier are read as bytes, unlike the 32-bit perk type. A value published with
    // another type counts as missing and shows as 0.
    const int level = player.Property<std::uint8_t>(PK::PerkLevel).value_or(0);
    const int tier = player.Property<std::uint8_t>(PK::PerkTier).value_or(0);
    if (perkKnown) {
        SetSprite(Find(c, "Perk/Image"), Art::IconArt::PerkIcon(static_cast<PerkType>(*perk)));
        SetColor(Find(c, "Perk/Image"), "#FFFFFF");
    } else {
        SetSprite(Find(c, "Perk/Image"), "");
        // An unknown perk leaves a grey box here, where DrawIcon makes an empty item fully
        // transparent.
        SetColor(Find(c, "Perk/Image"), Placeholder);
    }
    Widgets::SetText(Find(c, "Perk/Text"), Online::PerkLine(perkKnown ? *perk : -1, level, tier, "\n", " | T"));

    DrawIcon(Find(c, "Weapons/PrimaryWeapon"), PublishedEquipment(player, PK::PrimaryWeapon));
    DrawIcon(Find(c, "Weapons/SecondaryWeapon"), PublishedEquipment(player, PK::SecondaryWeapon));
    DrawIcon(Find(c, "Equipment/Grenade"), PublishedEquipment(player, PK::Grenade));
    DrawIcon(Find(c, "Equipment/HealItem"), PublishedEquipment(player, PK::HealItem));
    DrawIcon(Find(c, "Equipment/Armor"), PublishedEquipment(player, PK::Armor));
    DrawIcon(Find(c, "Equipment/CharacterGadget1"), PublishedEquipment(player, PK::CharacterGadget1));
    DrawIcon(Find(c, "Equipment/CharacterGadget2"), PublishedEquipment(player, PK::CharacterGadget2));

    SetActive(Find(c, "ColorPicker"), false);
    Engine::GameObject* open = Find(c, "OpenColorPickerButton");
    if (player.IsLocal) {
        m_PreviewCharacter = Find(c, "PreviewCharacter");
        // When the local player has moved to another slot, the old slot's button loses its
        // listeners, so it cannot go on toggling a picker that is now elsewhere.
        if (m_ToggleColorPickerButton && m_ToggleColorPickerButton != open)
            if (auto* b = m_ToggleColorPickerButton->GetComponent<Engine::UI::Button>()) b->OnClick.RemoveAllListeners();
        m_ToggleColorPickerButton = open;
        m_ColorPicker = Find(c, "ColorPicker");
        // Runs after the button, the picker and the preview members are set, since it uses all
        // three.
        InitColorPicker();
    }
    SetActive(open, player.IsLocal);

    Widgets::SetText(Find(c, "Ready/Text"), l.ServerLobbyView.Ready);
    SetActive(Find(c, "Ready"), player.Property<bool>(PK::Ready).value_or(false));
}

// Dresses the slot's figure from the published items and does nothing if the actor has no slot or
// the slot no preview. It fills a temporary PerkEquipment, so the local player's own loadout is
// not touched.
void ServerLobbyView::UpdateCharacterWeapons(const Engine::NetPlayer& player) {
    Engine::GameObject* slot = SlotOf(player.ActorNumber);
    Engine::GameObject* figure = Find(slot, "Container/PreviewCharacter");
    auto* preview = figure ? figure->GetComponent<CharacterPreview>() : nullptr;
    if (!preview) return;
    auto item = [&player](const char* key) {
        auto e = PublishedEquipment(player, key);
        // Missing and invalid items become None, so the figure is drawn without them and the other
        // items still show.
        return e ? *e : Equipment::None;
    };
    PerkEquipment shown;
    // An unknown perk type leaves the field at its default instead of casting a number outside the
    // range.
    if (auto perk = player.Property<std::int32_t>(PK::PerkType); perk && *perk >= 0 && *perk <= 14)
        shown.PerkType = static_cast<PerkType>(*perk);
    WeaponEquipment& w = shown.Equipment;
    w.primaryWeapon = item(PK::PrimaryWeapon);
    w.primaryWeaponGadget1 = item(PK::PrimaryWeaponGadget[0]);
    w.primaryWeaponGadget2 = item(PK::PrimaryWeaponGadget[1]);
    w.primaryWeaponGadget3 = item(PK::PrimaryWeaponGadget[2]);
    w.primaryWeaponGadget4 = item(PK::PrimaryWeaponGadget[3]);
    w.secondaryWeapon = item(PK::SecondaryWeapon);
    w.secondaryWeaponGadget1 = item(PK::SecondaryWeaponGadget[0]);
    w.secondaryWeaponGadget2 = item(PK::SecondaryWeaponGadget[1]);
    w.secondaryWeaponGadget3 = item(PK::SecondaryWeaponGadget[2]);
    w.secondaryWeaponGadget4 = item(PK::SecondaryWeaponGadget[3]);
    shown.Hat = item(PK::Hat);
    shown.Back = item(PK::Back);
    shown.Grenade = item(PK::Grenade);
    shown.Med = item(PK::HealItem);
    shown.Armor = item(PK::Armor);
    shown.CharacterGadget1 = item(PK::CharacterGadget1);
    shown.CharacterGadget2 = item(PK::CharacterGadget2);
    const std::string color = player.Property<std::string>(PK::PlayerColor).value_or("");
    // The local figure uses the saved colour, which may be newer than the published one while the
    // picker is open. Other players' colours are text from their properties and go through
    // ShowPublished.
    if (player.IsLocal)
        preview->Show(shown, PlayerDataManager::SavedData().playerColor);
    else
        preview->ShowPublished(shown, color);
}

// ---- colour picker ----

void ServerLobbyView::InitColorPicker() {
    Online::RemoveAllChildren(m_ColorPicker);
    // The mark was a child of one of the removed swatches, so the reference must go with them.
    m_CurrentColorMark = nullptr;
    if (m_ToggleColorPickerButton)
        if (auto* b = m_ToggleColorPickerButton->GetComponent<Engine::UI::Button>()) {
            // This runs again on each update of the local player. If listeners piled up, one click
            // would toggle the picker twice and leave it as it was.
            b->OnClick.RemoveAllListeners();
            b->OnClick.AddListener(*this, [this] {
                PlayClickSound();
                ToggleColorPicker();
            });
        }
    if (!m_ColorPicker) return;
    const std::string& current = PlayerDataManager::SavedData().playerColor;
    constexpr int Columns = 6;
    constexpr float Cell = 25, Gap = 3.0f;
    int i = 0;
    for (std::string_view colorView : GameSettings::PlayerColors) {
        const std::string color(colorView);
        // Swatches fill rows of six at a step of 28. Number 8 falls in column 2 of row 1, at x = 4
        // + 2 * 28 = 60 and y = 4 + 28 = 32. Four rows end at 113 inside the picker's height of
        // 132, so up to 24 colours fit.
        const float x = 4 + (i % Columns) * (Cell + Gap);
        const float y = 4 + (i / Columns) * (Cell + Gap);
        Json spec = Node("Color" + std::to_string(i), TopLeft(x, y, Cell, Cell),
                         Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", color}, {"m_Rounding", 5}, {"m_RaycastTarget", true}}}},
                                      Json{{"type", "Button"}, {"fields", Json::object()}}}),
                         Json::array({Label("Check", Fill(), "\xE2\x9C\x93", 20, "#FFFFFF", "MiddleCenter", true)}));
        Engine::GameObject* button = Menus::Kit::Build(spec, &m_ColorPicker->GetTransform());
        Engine::GameObject* mark = Find(button, "Check");
        const bool isCurrent = color == current;
        SetActive(mark, isCurrent);
        // If the saved colour matches no swatch, the mark stays null and the first choice has
        // nothing to switch off.
        if (isCurrent) m_CurrentColorMark = mark;
        Engine::Handle<Engine::GameObject> markHandle(mark);
        Widgets::OnClick(button, *this, [this, color, markHandle] {
            ChooseColor(color);
            // The old mark goes off before the new one comes on, so clicking the current colour
            // again still leaves it marked.
            if (m_CurrentColorMark) SetActive(m_CurrentColorMark, false);
            m_CurrentColorMark = markHandle.Get();
            SetActive(m_CurrentColorMark, true);
        });
        ++i;
    }
    // Redraws the figure in the saved colour and keeps the equipment it already shows.
    if (auto* preview = m_PreviewCharacter ? m_PreviewCharacter->GetComponent<CharacterPreview>() : nullptr)
        preview->Show(preview->Shown(), current);
}

// Stores the colour on the device and through CloudDataManager, then repaints the local figure.
// The room is not told here; ToggleColorPicker does that on closing.
void ServerLobbyView::ChooseColor(const std::string& color) {
    PlayerDataManager::SavedData().playerColor = color;
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
    if (auto* preview = m_PreviewCharacter ? m_PreviewCharacter->GetComponent<CharacterPreview>() : nullptr)
        preview->Show(preview->Shown(), color);
    // Without the clip the colour is still changed, just silently.
    if (auto clip = Engine::Audio::ClipLibrary::Get("SpraySound")) AudioManager::PlaySoundOneShot(clip);
}

bool ServerLobbyView::ColorPickerShown() const { return m_ColorPicker && m_ColorPicker->ActiveSelf(); }

// Opening just shows the swatches. Closing publishes the local player, so trying five colours in a
// row sends one update rather than five.
void ServerLobbyView::ToggleColorPicker() {
    if (!m_ColorPicker) return;
    if (!m_ColorPicker->ActiveSelf()) {
        m_ColorPicker->SetActive(true);
        return;
    }
    PublishLocalPlayer();
    m_ColorPicker->SetActive(false);
}

} // namespace Tarvex::View
