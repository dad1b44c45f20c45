#pragma once

namespace Tarvex {

// Defines the field shops' pictures ("WaveShop/..."; drawn when first shown); once.
void DefineWaveDefenseShopArt();

}  // namespace Tarvex
