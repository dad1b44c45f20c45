/*
 * Keeps the chosen language and its texts, and swaps both when the choice changes. On waking, the
 * surviving instance prepares the stored settings, reads the language, then loads its texts and
 * font. A change saves first, loads next and raises the event last, so listeners receive the new
 * texts. Texts are built as a fresh record, English first and the chosen language over it, and
 * replace the old record in one assignment. The static getters read through the instance and still
 * work when there is none.
 */
#include "app/i18n/LanguageManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/InvalidEnum.h"
#include "app/i18n/LanguageFont.h"
#include "app/i18n/LanguageSchemeJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"

namespace Tarvex::I18N {

using Engine::Log;
using Engine::Prefs;
using Engine::Str;

ENGINE_REGISTER(LanguageManager, Engine::Component) {
    c.Method("SetLanguage", &LanguageManager::SetLanguage);
}

LanguageManager* LanguageManager::m_Instance = nullptr;
// Read by Load alone, so it has to be set before the manager wakes to affect the start.
std::optional<Language> LanguageManager::m_ForcedLanguage;

namespace {

const char* const kLanguageKey = "Language";
const char* const kLanguageSetKey = "LanguageSet";
const char* const kBaseResource = "Texts/us-en";

bool IsSupported(Language language) { return LanguageResource(language).has_value(); }

// Falls back to the number for a value with no name, so log lines about a bad stored language
// still show what it was.
std::string LanguageText(Language language) {
    const std::string name{Engine::EnumName(language)};
    return name.empty() ? std::to_string(static_cast<int>(language)) : name;
}

// Reads one text resource onto scheme; false when it is missing or broken.
bool Overlay(const std::string& resource, LanguageScheme& scheme, bool warnMissingTexts) {
    const auto text = Engine::Resources::LoadText(resource);
    // A missing resource is not logged here; the caller words that message.
    if (!text) return false;
    // Parsing is asked not to throw; bad input comes back as a discarded value, which is checked
    // next. Both failure paths leave scheme untouched.
    const Engine::Json json = Engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error(Str("The texts ", resource, " are not a valid JSON object; they are not used."));
        return false;
    }
    const LanguageSchemeReadResult result = LanguageSchemeJson::Read(json, scheme);
    for (const std::string& problem : result.problems) Log::Warning(Str("Texts ", resource, ": ", problem, "."));
    // Used for the layer over English, where a missing text keeps the value already in scheme.
    if (warnMissingTexts && result.missing > 0)
        Log::Warning(Str("Texts ", resource, " lack ", result.missing, " texts; they are shown in English."));
    return true;
}

} // namespace

// The reference is good only while the record is current: Apply replaces it on a language change.
// Code that keeps texts across a change should hold DataPtr instead.
const LanguageScheme& LanguageManager::Data() { return *DataPtr(); }

std::shared_ptr<const LanguageScheme> LanguageManager::DataPtr() {
    // One shared empty record, so callers get a valid object before the manager wakes and after it
    // is gone.
    static const std::shared_ptr<const LanguageScheme> empty = std::make_shared<LanguageScheme>();
    return m_Instance ? m_Instance->m_Data : empty;
}

Language LanguageManager::Language() { return m_Instance ? m_Instance->m_Language : Language::English; }

void LanguageManager::Awake() {
    // A duplicate instance stops here, before it touches the stored settings or loads texts.
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    Init();
    Load();
    Apply();
    // Reported last, so whoever waits for this dependency finds the texts in place.
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

void LanguageManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

// The new value replaces a forced language too, since Load is not run again. The event must follow
// Apply, which is what puts the new record into m_Data.
void LanguageManager::SetLanguage(Tarvex::I18N::Language language) {
    m_Language = language;
    Save();
    Apply();
    m_OnLanguageChanged.Invoke(*m_Data);
}

// Stores English as the language on the first run only; once the marker is set, later starts leave
// the choice alone.
void LanguageManager::Init() {
    if (Prefs::GetInt(kLanguageSetKey, 0) == 0) {
        Prefs::SetInt(kLanguageKey, 0);
        Prefs::SetInt(kLanguageSetKey, 1);
    }
}

// The forced language wins without being written to the store. A stored number is cast unchecked,
// so it may lie outside the enum until Apply tests it.
void LanguageManager::Load() {
    m_Language = m_ForcedLanguage ? *m_ForcedLanguage : static_cast<Tarvex::I18N::Language>(Prefs::GetInt(kLanguageKey, 0));
}

void LanguageManager::ForceLanguage(std::optional<Tarvex::I18N::Language> language) { m_ForcedLanguage = language; }

std::optional<Language> LanguageManager::ForcedLanguage() { return m_ForcedLanguage; }

void LanguageManager::Save() {
    Prefs::SetInt(kLanguageKey, static_cast<int>(m_Language));
    Prefs::SetInt(kLanguageSetKey, 1);
    if (!Prefs::Save()) Log::Error("The language choice could not be saved.");
}

// Replaces an unsupported language with English in memory; the fallback itself is not written to
// the store. For example, a stored 12 has no resource and becomes English here.
void LanguageManager::Apply() {
    if (!IsSupported(m_Language)) {
        Log::Warning(Str("Language ", LanguageText(m_Language), " doesn't support; English is used."));
        m_Language = Tarvex::I18N::Language::English;
    }
    // Assigns a new record rather than editing the old one, so holders of an earlier DataPtr keep
    // consistent texts.
    m_Data = LoadTexts(m_Language);
    LanguageFont::Apply(m_Language);
}

// Never returns null. The worst case, with no usable English file, is a record of default texts,
// over which the chosen language is still laid.
std::shared_ptr<LanguageScheme> LanguageManager::LoadTexts(Tarvex::I18N::Language language) {
    auto scheme = std::make_shared<LanguageScheme>();
    if (!Overlay(kBaseResource, *scheme, false))
        Log::Error(Str("The English texts (", kBaseResource, ") are missing or broken; texts stay empty."));
    if (language == Tarvex::I18N::Language::English) return scheme;
    const auto resource = LanguageResource(language);
    if (!resource) {
        Log::Warning(Str("Language ", LanguageText(language), " doesn't support; English is used."));
        return scheme;
    }
    // Checked ahead of Overlay so that a missing file gets its own message, apart from a broken
    // one.
    if (!Engine::Resources::LoadText(*resource)) {
        Log::Warning(Str("No texts for ", LanguageText(language), " (", *resource, "); English is used."));
        return scheme;
    }
    // When this fails, nothing has been written over the base, so scheme is still plain English.
    if (!Overlay(*resource, *scheme, true)) Log::Warning(Str("English is used for ", LanguageText(language), "."));
    return scheme;
}

// Gives an empty name while no manager exists. A value outside the enum throws, unlike the two
// lookups below, which log a warning and return "Unknown".
std::string LanguageManager::GetPerkName(PerkType perkType) {
    const LanguageSchemePerk& perk = Data().perk;
    switch (perkType) {
    case PerkType::Gunslinger: return perk.gunslinger;
    case PerkType::Juggernaut: return perk.juggernaut;
    case PerkType::Rifleman: return perk.rifleman;
    case PerkType::Shotgunner: return perk.shotgunner;
    case PerkType::AssaultRecon: return perk.assaultRecon;
    case PerkType::MachineGunner: return perk.machineGunner;
    case PerkType::Specialist: return perk.specialist;
    case PerkType::Demolition: return perk.demolition;
    case PerkType::Marksman: return perk.marksman;
    case PerkType::CombatSniper: return perk.combatSniper;
    case PerkType::Pyromaniac: return perk.pyromaniac;
    case PerkType::Technician: return perk.Technician;
    case PerkType::Infiltrator: return perk.Infiltrator;
    case PerkType::FieldMedic: return perk.FieldMedic;
    case PerkType::Support: return perk.Support;
    }
    throw InvalidEnum("Perk Type", perkType);
}

// Values without a case, whether named in the enum or not, end in the warning and "Unknown", so a
// new mode needs its text field and a case here to be shown by name.
std::string LanguageManager::GetGameModeName(GameMode gameMode) {
    const LanguageSchemeGameMode& mode = Data().gameMode;
    switch (gameMode) {
    case GameMode::Bodycount: return mode.bodycount;
    case GameMode::GunGame: return mode.gunGame;
    case GameMode::Onslaught: return mode.onslaught;
    case GameMode::Termination: return mode.termination;
    case GameMode::ZombieInvasion: return mode.zombieInvasion;
    case GameMode::ZombieGunGame: return mode.zombieGunGame;
    case GameMode::TrainAssault: return mode.trainAssault;
    case GameMode::FrontLine: return mode.frontLine;
    case GameMode::WaveDefense: return mode.waveDefense;
    case GameMode::TrainAssaultZ: return mode.trainAssaultZ;
    case GameMode::WaveDefenseZ: return mode.waveDefenseZ;
    case GameMode::FrontLineZ: return mode.frontLineZ;
    case GameMode::PilotRescue: return mode.pilotRescue;
    case GameMode::PilotRescueZ: return mode.pilotRescueZ;
    case GameMode::ArmoredStrike: return mode.armoredStrike;
    case GameMode::Siege: return mode.Siege;
    case GameMode::SiegeZ: return mode.SiegeZ;
    case GameMode::BaseInfiltration: return mode.BaseInfiltration;
    case GameMode::Stronghold: return mode.Stronghold;
    case GameMode::TotallyRandomMess: return mode.TotallyRandomMess;
    default: break;
    }
    Log::Warning(InvalidEnumMessage("Game Mode", gameMode));
    return "Unknown";
}

// The result is a copy, so it stays valid after the language changes but keeps the old wording
// until asked for again.
std::string LanguageManager::GetDifficultyName(Difficulty difficulty) {
    const LanguageSchemeDifficulty& names = Data().difficulty;
    switch (difficulty) {
    case Difficulty::Easy: return names.easy;
    case Difficulty::Normal: return names.normal;
    case Difficulty::Hard: return names.hard;
    case Difficulty::Extreme: return names.extreme;
    case Difficulty::Nightmare: return names.nightmare;
    default: break;
    }
    Log::Warning(InvalidEnumMessage("Difficulty", difficulty));
    return "Unknown";
}

} // namespace Tarvex::I18N
