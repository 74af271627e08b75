#pragma once

namespace content {

// Registers the shop's screen template "ShopScreen": the tab buttons, the back button and the
// panel whose tabs hold the offers (capsules and free gems, energy, heal and revive capsules).
// Safe to call more than once.
void RegisterShopTemplates();

}  // namespace content
