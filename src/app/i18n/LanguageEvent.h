#pragma once
#include "app/i18n/LanguageScheme.h"
#include "engine/core/Event.h"

namespace Tarvex::I18N {

// Raised with the texts of the language that was just loaded.
using LanguageEvent = Engine::Event<const LanguageScheme&>;

} // namespace Tarvex::I18N
