#pragma once
#include "engine/core/Component.h"

namespace Tarvex {

// The boot scene's object: lives for the whole run and loads the first
// scene ("Start", or the one named by --scene). When it goes, the run ends.
class SceneBoot : public Engine::Component {
    ENGINE_COMPONENT(SceneBoot)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string m_FirstScene = "Start";
};

} // namespace Tarvex
