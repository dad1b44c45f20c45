#pragma once

namespace Tarvex::Art {

// The settings' scenery, standing on its pivot at the foot unless noted:
// "Scenery/RainDrop" (a streak of rain, centred), "Scenery/SkyRamp" (white fading to nothing from top to bottom, centred:
// tinted and stretched over the view for a sky's gradient), "Scenery/Glow"
// (a soft round halo, centred), "Scenery/Bush", "Scenery/Rock",
// "Scenery/Pine", "Scenery/SnowPine", "Scenery/Palm", "Scenery/Cactus",
// "Scenery/DeadTree", "Scenery/Fence", "Scenery/Wire", "Scenery/Lamp",
// "Scenery/Rubble", "Scenery/Tires", "Scenery/Pipes", "Scenery/Banner",
// "Scenery/TargetBoard", "Scenery/Tombstone" and "Scenery/Sign".
class SceneryArt {
public:
    static void Generate();
};

}  // namespace Tarvex::Art
