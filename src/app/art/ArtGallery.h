#pragma once
#include <string>
#include <vector>

#include "app/UnitTeam.h"
#include "app/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvex::Art {

// Lays out every sprite of the game art on start, grouped by kind, with
// soldiers and a zombie assembled from their parts: a scene to look at the
// art in (and to screenshot).
class ArtGallery : public Engine::Component {
    ENGINE_COMPONENT(ArtGallery)
public:
    void Start() override;

    // Builds a figure from body parts in its rest pose, standing at `feet`,
    // holding `weapon` (none for Uncategorized). Returns its root object.
    static Engine::GameObject* BuildFigure(const std::string& partPrefix, bool helmet, Engine::Vector3 feet,
                                           bool facesLeft, WeaponType weapon, int sortingLayer = 0);

    // Shows only the sprites under these prefixes, one group each, rows
    // m_RowHeight high, without the ground and the figures (empty: all of
    // the game art).
    std::vector<std::string> m_Only;
    float m_RowHeight = 1.4f;
    float m_Left = -12.8f;
    float m_Right = 12.8f;
    float m_Top = 6.9f;
};

} // namespace Tarvex::Art
