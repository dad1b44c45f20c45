// The stronghold's command panel (host): production lines and upgrades
// bought with the resources, and the production lines themselves.
#include <cmath>

#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "modes/warfare/Stronghold.h"
#include "modes/warfare/SinglePlayRespawn.h"
#include "modes/warfare/StrongholdCommandIconArt.h"

namespace Tarvex {

namespace {

const I18N::LanguageSchemeGame& GameTexts() { return I18N::LanguageManager::Data().game; }

// The text of a key of the stronghold's section; empty for an unknown key.
std::string StrongholdText(const std::string& key) {
    std::string found;
    // Visit hands over each entry with its name as text, so a key built from an enumerator's name
    // finds its translation without a separate table.
    I18N::LanguageSchemeStronghold::Visit(I18N::LanguageManager::Data().Stronghold,
                                          [&](const char* name, const std::string& value) {
                                              if (key == name) found = value;
                                          });
    return found;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ClickSound());
}
void PlayCancel() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->CancelSound());
}

// Colours the button's image and its label separately; a missing part is left out without
// complaint.
void Paint(Engine::GameObject* button, Engine::Color image, Engine::Color text) {
    if (!button) return;
    if (auto* g = button->GetComponent<Engine::UI::Image>()) g->SetColor(image);
    if (Engine::GameObject* label = UI::Widgets::ButtonLabel(button))
        if (auto* t = label->GetComponent<Engine::UI::Text>()) t->SetColor(text);
}

void ClearChildren(Engine::GameObject* container) {
    if (!container) return;
    // Walks a copy of the child list, because SetParent changes the real one during the loop.
    // Hiding and detaching come before Destroy so that the container counts as empty at once,
    // whenever the destruction takes effect.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(container->GetTransform().Children())) {
        child->GetGameObject().SetActive(false);
        child->SetParent(nullptr, false);
        Engine::Destroy(&child->GetGameObject());
    }
}

}  // namespace

// Lays out the rows and then the scroll view that is expected on the container's parent. The
// position is read before the scroll view's rebuild and put back after it, so a purchase halfway
// down the list does not throw the player back to the top.
void Stronghold::RebuildRows(bool toTop) {
    UI::Widgets::RebuildLayout(m_CommandPanelItemContainer);
    Engine::Transform* view = m_CommandPanelItemContainer ? m_CommandPanelItemContainer->GetTransform().Parent() : nullptr;
    auto* scroll = view ? view->GetGameObject().GetComponent<Engine::UI::ScrollView>() : nullptr;
    if (!scroll) return;
    const float at = scroll->VerticalNormalizedPosition();
    scroll->RebuildLayout();
    // A normalised position of 1 is the top.
    scroll->SetVerticalNormalizedPosition(toTop ? 1 : at);
}

bool Stronghold::CommandPanelOpened() {
    Stronghold* s = Current();
    return s && s->PanelOpen();
}

// A mode without a panel object counts as closed.
bool Stronghold::PanelOpen() const { return m_CommandPanel && m_CommandPanel->ActiveSelf(); }

// Wires the buttons and, in single player, adds the respawn time upgrade. In multiplayer that
// command is not added here, and PurchaseCommand refuses whatever its tab does not list. The count
// test keeps a second call from listing it twice.
void Stronghold::InitCommandPanel() {
    if (!Net::IsMultiplayer() && !m_CommandLevels.count(StrongholdCommand::UpgradePlayerRespawnTime)) {
        m_CommandLevels[StrongholdCommand::UpgradePlayerRespawnTime] = 0;
        m_Commands[StrongholdCommandType::Upgrades].push_back(StrongholdCommand::UpgradePlayerRespawnTime);
    }
    UI::Widgets::OnClick(m_OpenCommandPanelButton, *this, [this] {
        PlayClick();
        HideErrorPanel();
        ShowCommandPanel();
    });
    UI::Widgets::OnClick(m_CloseCommandPanelButton, *this, [this] {
        PlayCancel();
        HideCommandPanel();
    });
    UI::Widgets::OnClick(m_CloseErrorButton, *this, [this] {
        PlayCancel();
        HideErrorPanel();
    });
    UI::Widgets::OnClick(m_CommandPanelProductionButton, *this, [this] {
        PlayClick();
        SelectCommandType(StrongholdCommandType::Production);
    });
    UI::Widgets::OnClick(m_CommandPanelUpgradesButton, *this, [this] {
        PlayClick();
        SelectCommandType(StrongholdCommandType::Upgrades);
    });
    UpdateCommandPanelResourcesText();
}

// The type is stored first because both calls below read m_CommandType.
void Stronghold::SelectCommandType(StrongholdCommandType type) {
    m_CommandType = type;
    UpdateSelectedCommandTypeButton();
    GenerateCommandPanelItems();
}

void Stronghold::ShowCommandPanel() {
    // The panel is the host's alone.
    if (!Net::IsHost()) return;
    // Each opening starts on the production tab with rows built anew, so levels and texts are
    // current. The panel is switched on last, once it is filled.
    m_CommandType = StrongholdCommandType::Production;
    UpdateSelectedCommandTypeButton();
    GenerateCommandPanelItems();
    UpdateCommandPanelResourcesText();
    if (m_CommandPanel) m_CommandPanel->SetActive(true);
}

// The rows stay in the hidden panel and in m_Rows until the next opening replaces them.
void Stronghold::HideCommandPanel() {
    if (m_CommandPanel) m_CommandPanel->SetActive(false);
}

void Stronghold::UpdateSelectedCommandTypeButton() {
    const Engine::Color active{1, 1, 1, 1}, activeText{0x44 / 255.0f, 0x44 / 255.0f, 0x44 / 255.0f, 1};
    // The unselected tab keeps its image but at alpha 0, so only its white label shows. The
    // selected one is a white plate with dark grey text.
    const Engine::Color inactive{1, 1, 1, 0}, inactiveText{1, 1, 1, 1};
    switch (m_CommandType) {
        case StrongholdCommandType::Production:
            Paint(m_CommandPanelProductionButton, active, activeText);
            Paint(m_CommandPanelUpgradesButton, inactive, inactiveText);
            break;
        case StrongholdCommandType::Upgrades:
            Paint(m_CommandPanelProductionButton, inactive, inactiveText);
            Paint(m_CommandPanelUpgradesButton, active, activeText);
            break;
    }
}

// Sets the fixed labels along with the amount and reads the texts anew on each call, so another
// call is enough after a change of either. Unchanged texts are not set again.
void Stronghold::UpdateCommandPanelResourcesText() {
    const auto& t = GameTexts();
    auto set = [](Engine::GameObject* w, const std::string& text) {
        if (w && UI::Widgets::GetText(w) != text) UI::Widgets::SetText(w, text);
    };
    set(UI::Widgets::ButtonLabel(m_OpenCommandPanelButton), t.OpenCommandPanel);
    set(m_CommandPanelTitleText, t.CommandPanel);
    set(m_CommandPanelResourcesText,
        TextFormat::Format("{0}: <color=#008EFF>{1}</color>", {t.AvailableResources, m_Resources}));
    set(UI::Widgets::ButtonLabel(m_CommandPanelProductionButton), t.Production);
    set(UI::Widgets::ButtonLabel(m_CommandPanelUpgradesButton), t.Upgrades);
    set(UI::Widgets::ButtonLabel(m_CloseCommandPanelButton), I18N::LanguageManager::Data().common.close);
    set(UI::Widgets::ButtonLabel(m_CloseErrorButton), I18N::LanguageManager::Data().common.close);
}

// Replaces all rows with those of the current tab and scrolls to the top.
void Stronghold::GenerateCommandPanelItems() {
    ClearChildren(m_CommandPanelItemContainer);
    // m_Rows holds plain pointers to the rows just destroyed, so it must be emptied together with
    // the container.
    m_Rows.clear();
    if (!m_CommandPanelItemContainer) return;
    for (StrongholdCommand command : CommandsOf(m_CommandType)) {
        Engine::Templates::Placement at;
        at.parent = &m_CommandPanelItemContainer->GetTransform();
        Engine::GameObject* row = Engine::Templates::Instantiate(m_CommandPanelItemTemplate, at);
        if (!row) {
            Engine::Log::Error(Engine::Str("Stronghold: no command row template \"", m_CommandPanelItemTemplate, "\"."));
            // All rows use the same template, so the next one would fail as well; the rows made so
            // far stay.
            break;
        }
        UpdateCommandItem(row, m_CommandType, command);
        m_Rows.emplace_back(command, row);
    }
    RebuildRows(true);
}

// Fills a row fresh from the template. It cannot bring a finished row back, because the last
// branch destroys the button, so PurchaseCommand makes a new row instead of calling this on the
// old one.
void Stronghold::UpdateCommandItem(Engine::GameObject* row, StrongholdCommandType tab, StrongholdCommand command) {
    if (!row) return;
    const auto& t = GameTexts();
    const int level = GetCommandLevel(command);
    const int cost = GetCommandCost(command);
    std::string text, finalText;
    bool possible = false;
    switch (tab) {
        case StrongholdCommandType::Production:
            text = TextFormat::Format("<color=#00FF0A>{0}</color>\n{1}", {GetCommandTitle(command), GetCommandDescription(command)});
            // A production line is bought once: level 0 offers it, and from level 1 on the row
            // reads as in progress.
            possible = level <= 0;
            finalText = t.ProductionInProgress;
            break;
        case StrongholdCommandType::Upgrades: {
            // With a maximum of 5, level 4 still offers a purchase and shows the next level's
            // effect; level 5 shows the final text alone.
            possible = level < m_MaxUpgradeLevel;
            text = TextFormat::Format("<color=#00FF0A>{0} {1}{2}</color>\n{3}: {4}",
                                      {GetCommandTitle(command), t.perkLevel, level, t.Current,
                                       GetUpgradeDescription(command, level)});
            if (possible) text += TextFormat::Format("\n{0}: {1}", {t.Next, GetUpgradeDescription(command, level + 1)});
            finalText = t.MaxLevel;
            break;
        }
        default: throw InvalidEnum("Command Type", tab);
    }
    if (Engine::GameObject* image = row->Find("ImageBackground/Image"))
        if (auto* img = image->GetComponent<Engine::UI::Image>()) img->SetSprite(GetCommandIcon(command));
    UI::Widgets::SetText(row->Find("Description"), text);
    Engine::GameObject* button = row->Find("Button");
    Engine::GameObject* maxUpgrade = row->Find("MaxUpgrade");
    if (possible && button) {
        UI::Widgets::SetText(UI::Widgets::ButtonLabel(button),
                             TextFormat::Format("{0} ({1})", {GetCommandAction(command), cost}));
        UI::Widgets::OnClick(button, *this, [this, command] { PurchaseCommand(command); });
        if (maxUpgrade) maxUpgrade->SetActive(false);
    } else {
        if (maxUpgrade) {
            maxUpgrade->SetActive(true);
            Engine::GameObject* label = maxUpgrade->Find("Text");
            // Falls back to the MaxUpgrade object itself when it has no Text child.
            UI::Widgets::SetText(label ? label : maxUpgrade, finalText);
        }
        if (button) {
            // Detached as well as destroyed, so that Find("Button") stops finding it at once and
            // CommandBuyButton returns null for a finished row.
            button->SetActive(false);
            button->GetTransform().SetParent(nullptr, false);
            Engine::Destroy(button);
        }
    }
}

// Tests everything before it changes anything: a false return leaves resources and levels as they
// were. After that the order is level, payment, effect, texts, row.
bool Stronghold::PurchaseCommand(StrongholdCommand command) {
    // A row of the tab shown, bought by the host, within its purchases.
    const auto& rows = CommandsOf(m_CommandType);
    // Membership in the shown tab also guarantees that the command suits m_CommandType, on which
    // the ApplyUpgrade call and the row update below rely.
    if (!Net::IsHost() || std::find(rows.begin(), rows.end(), command) == rows.end()) {
        Engine::Log::Warning(Engine::Str("Stronghold: refused to buy ", Engine::EnumName(command), " here."));
        return false;
    }
    const StrongholdCommandInfo& info = StrongholdCommandInfoOf(command);
    // This limit comes from the command table, while UpdateCommandItem decides on the button by
    // level 0 or m_MaxUpgradeLevel. The two must agree, or a row would offer a purchase that is
    // refused here.
    if (GetCommandLevel(command) >= info.purchases) return false;
    const int cost = info.cost;
    // An exact amount is enough: 500 resources buy a command costing 500 and leave 0.
    if (m_Resources < cost) {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ErrorSound());
        ShowErrorPanel(GameTexts().NotEnoughResources);
        return false;
    }
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PurchasedSound());
    // A command without an entry starts from 0 here and becomes 1. This has to precede
    // ApplyUpgrade, so that whatever it calls finds the new level.
    ++m_CommandLevels[command];
    SetResources(m_Resources - cost);
    ++m_CommandsBought;
    Engine::Log::Info(Engine::Str("Stronghold: bought ", Engine::EnumName(command), " (level ", m_CommandLevels[command],
                                  ") for ", cost));
    // Production needs no such step, since CoProduceUnits looks up the level on each pass.
    if (m_CommandType == StrongholdCommandType::Upgrades) ApplyUpgrade(command);
    UpdateCommandPanelResourcesText();
    for (auto& [c, row] : m_Rows)
        if (c == command && row) {
            const std::vector<Engine::Transform*> children = row->GetTransform().Children();
            (void)children;
            Engine::GameObject* fresh = nullptr;
            Engine::Templates::Placement at;
            at.parent = &m_CommandPanelItemContainer->GetTransform();
            // The row is filled again in place: the old one goes, a fresh one takes its slot.
            fresh = Engine::Templates::Instantiate(m_CommandPanelItemTemplate, at);
            if (fresh) {
                const auto& kids = m_CommandPanelItemContainer->GetTransform().Children();
                // The old row must still be a child here, as its place is the one looked up. With
                // rows A, B, C and the fresh F at the end, buying B gives A, F, B, C, and removing
                // B below leaves A, F, C.
                const auto index = std::find(kids.begin(), kids.end(), &row->GetTransform()) - kids.begin();
                fresh->GetTransform().SetSiblingIndex(static_cast<int>(index));
                UpdateCommandItem(fresh, m_CommandType, command);
            }
            row->SetActive(false);
            row->GetTransform().SetParent(nullptr, false);
            Engine::Destroy(row);
            // row refers to the entry in m_Rows, so later lookups find the new row. If the
            // template failed, the entry becomes null, which the loops over m_Rows test for.
            row = fresh;
            // Keeps the scroll position, unlike a change of tab.
            RebuildRows(false);
            break;
        }
    return true;
}

// Passes a newly bought level on to the part of the mode it affects. A new upgrade needs a case
// here even when nothing has to be pushed, or buying it ends in the exception after resources have
// been spent.
void Stronghold::ApplyUpgrade(StrongholdCommand command) {
    using C = StrongholdCommand;
    switch (command) {
        case C::UpgradeBarricade: UpdateBarricadeUpgrade(); return;
        case C::UpgradeSentryGun: UpdateSentryGunUpgrade(); return;
        case C::UpgradeRocketSentryGun: UpdateRocketSentryGunUpgrade(); return;
        // Nothing to do at the moment of purchase; the raised level in m_CommandLevels is all that
        // changes.
        case C::UpgradeAutoRepair: return;
        case C::UpgradeMachineGunner: UpdateMachineGunnerUpgrade(); return;
        case C::UpgradeHQHealth: UpdateHQHealthUpgrade(); return;
        case C::UpgradeHQAutoRepair: UpdateHQAutoRepairUpgrade(); return;
        case C::UpgradeMoreResources: UpdateResourceProducing(); return;
        case C::UpgradePlayerRespawnTime:
            // The upgrade may be bought without a respawn object; the level is kept either way.
            if (m_Respawn) m_Respawn->SetWait(GetPlayerRespawnTime());
            return;
        default: break;
    }
    throw InvalidEnum("Command", command);
}

// ---- lookups ----

int Stronghold::GetCommandLevel(StrongholdCommand command) const {
    // Uses find, not the index operator, so a mere question adds no entry. InitCommandPanel takes
    // the presence of an entry to mean that the command is already listed.
    auto it = m_CommandLevels.find(command);
    return it == m_CommandLevels.end() ? 0 : it->second;
}

const std::vector<StrongholdCommand>& Stronghold::CommandsOf(StrongholdCommandType type) const {
    // A static empty list, because the method returns a reference that must outlive the call.
    static const std::vector<StrongholdCommand> none;
    auto it = m_Commands.find(type);
    return it == m_Commands.end() ? none : it->second;
}

int Stronghold::GetCommandCost(StrongholdCommand command) const { return StrongholdCommandInfoOf(command).cost; }

// The enumerator's name is the translation key, so renaming a command means renaming its text
// entries too.
std::string Stronghold::GetCommandTitle(StrongholdCommand command) const {
    StrongholdCommandInfoOf(command);
    return StrongholdText(std::string(Engine::EnumName(command)));
}

// The text's key is the command's name plus "Description", as in "ProduceInfantryDescription". Its
// placeholders take the interval first and the unit limit second.
std::string Stronghold::GetCommandDescription(StrongholdCommand command) const {
    if (!IsProductionCommand(command)) throw InvalidEnum("Command", command);
    const std::string key = std::string(Engine::EnumName(command)) + "Description";
    return TextFormat::Format(StrongholdText(key), {ProduceCooltime(command), MaxProduceUnits(command)},
                              "Stronghold." + key);
}

// Gives the total effect at a level, not the step from the one before: UpgradeBarricade reads 300
// and 30 at level 1, 600 and 60 at level 2. Level 0 gives zeros, which the row shows as the
// current effect before the first purchase. The figures are for display only, so a change to an
// upgrade's real effect has to be repeated here.
std::string Stronghold::GetUpgradeDescription(StrongholdCommand command, int level) const {
    if (!IsUpgradeCommand(command)) throw InvalidEnum("Command", command);
    using C = StrongholdCommand;
    const std::string key = std::string(Engine::EnumName(command)) + "Description";
    const std::string format = StrongholdText(key);
    const int l = level;
    // Whole percent of the rate times the level, rounded down: 0.05 at level 2 gives 10.
    const auto pct = [l](float rate) { return static_cast<int>(std::floor(rate * static_cast<float>(l) * 100.0f)); };
    const std::string name = "Stronghold." + key;
    switch (command) {
        case C::UpgradeBarricade: return TextFormat::Format(format, {300 * l, 30 * l}, name);
        case C::UpgradeSentryGun: return TextFormat::Format(format, {100 * l, 10 * l, pct(0.1f)}, name);
        case C::UpgradeRocketSentryGun: return TextFormat::Format(format, {250 * l, 25 * l, pct(0.1f)}, name);
        case C::UpgradeAutoRepair: return TextFormat::Format(format, {15 * l}, name);
        case C::UpgradeMachineGunner: return TextFormat::Format(format, {25 * l, 25 * l, 5 * l, pct(0.15f)}, name);
        case C::UpgradeHQHealth: return TextFormat::Format(format, {1000 * l}, name);
        case C::UpgradeHQAutoRepair: return TextFormat::Format(format, {100 * l}, name);
        case C::UpgradeMoreResources: return TextFormat::Format(format, {pct(0.05f)}, name);
        case C::UpgradePlayerRespawnTime: {
            // Half a second a level, in tenths ("0.5", "1", "1.5"): whole
            // seconds would read 0 after the first purchase.
            const int tenths = 5 * l;
            // Level 3 makes 15 tenths and reads "1.5"; level 4 makes 20 and reads "2", without a
            // decimal.
            const std::string seconds = tenths % 10 == 0 ? std::to_string(tenths / 10)
                                                        : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            return TextFormat::Format(format, {seconds}, name);
        }
        default: break;
    }
    throw InvalidEnum("Command", command);
}

std::string Stronghold::GetCommandIcon(StrongholdCommand command) const {
    StrongholdCommandInfoOf(command);
    return StrongholdCommandIconSprite(command);
}

std::string Stronghold::GetCommandAction(StrongholdCommand command) const {
    StrongholdCommandInfoOf(command);
    return IsProductionCommand(command) ? GameTexts().Produce : GameTexts().Upgrade;
}

Engine::GameObject* Stronghold::CommandTabButton(StrongholdCommandType type) const {
    return type == StrongholdCommandType::Production ? m_CommandPanelProductionButton : m_CommandPanelUpgradesButton;
}

// Returns null for a command outside the rows last built and for a row whose button is gone
// because nothing more can be bought.
Engine::GameObject* Stronghold::CommandBuyButton(StrongholdCommand command) const {
    for (const auto& [c, row] : m_Rows)
        if (c == command && row) return row->Find("Button");
    return nullptr;
}

// ---- production ----

int Stronghold::Produced(StrongholdCommand command) const {
    // Counts living units, not all ever built: CoProduceUnits takes one off at each death.
    auto it = m_Produced.find(command);
    return it == m_Produced.end() ? 0 : it->second;
}

// Only commands with a production line have a limit; an upgrade throws.
int Stronghold::MaxProduceUnits(StrongholdCommand command) const {
    for (const StrongholdProductionLine& line : StrongholdProductionLines())
        if (line.command == command) return line.limit;
    throw InvalidEnum("Command", command);
}

float Stronghold::ProduceCooltime(StrongholdCommand command) const {
    for (const StrongholdProductionLine& line : StrongholdProductionLines())
        if (line.command == command) return line.interval;
    throw InvalidEnum("Command", command);
}

// Starts a routine for each line, bought or not; an unbought one just waits. The routines never
// end by themselves, so a second call would double the output.
void Stronghold::ProduceUnits() {
    for (const StrongholdProductionLine& line : StrongholdProductionLines())
        StartRoutine(CoProduceUnits(line.command, line.interval));
}

// Can return null when a spawn brings no unit, which the caller tests. Upgrade commands throw.
BaseCharacterController* Stronghold::ProduceOne(StrongholdCommand command, Engine::Vector3 at) {
    using C = StrongholdCommand;
    switch (command) {
        case C::ProduceInfantry: return SpawnAllyInfantry(at);
        case C::ProduceAntiTank: return SpawnAllyAntiTank(at);
        case C::ProduceHMGV: return SpawnHMGV(UnitTeam::Ally, at);
        case C::ProduceIFV: return SpawnIFV(UnitTeam::Ally, at);
        case C::ProduceMBT: return SpawnMBT(UnitTeam::Ally, at);
        default: break;
    }
    throw InvalidEnum("Command", command);
}

Engine::Routine Stronghold::CoProduceUnits(StrongholdCommand command, float interval) {
    // The spawn position is read once, before the loop, so moving the spawn point later has no
    // effect on a running line.
    const Engine::Vector3 at = m_AllySpawnPoint ? m_AllySpawnPoint->Position() : GetTransform().Position();
    while (true) {
        // Below the line's limit: at most that many of its units live at once.
        if (m_WaveInProgress && GetCommandLevel(command) > 0 && m_Produced[command] < MaxProduceUnits(command)) {
            // After a unit the line rests for its full interval. In every other case, be it no
            // wave, not bought, limit reached or failed spawn, it looks again after a second. A
            // line held at its limit for longer than its interval thus replaces a lost unit within
            // about a second.
            if (BaseCharacterController* unit = ProduceOne(command, at)) {
                ++m_Produced[command];
                // Pairs each increment with one decrement at the unit's death; without it the line
                // would stop for good once its limit had been built.
                WatchDeath(*unit, [this, command](Health&) { --m_Produced[command]; });
                co_await Engine::WaitForSeconds(interval);
                continue;
            }
        }
        co_await Engine::WaitForSeconds(1);
    }
}

}  // namespace Tarvex
