#pragma once
// Hands the analytics to the libraries below that report rows: the item
// inventory's role grants. The launcher calls it at start.

namespace game {

void InstallServicesMonetisation();

}  // namespace game
