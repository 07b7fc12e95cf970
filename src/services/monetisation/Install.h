#pragma once
// Hands the adverts, purchases and analytics to the libraries below that
// need them: the inventory's role grants report their rows, and the bridge's
// advert and pay answers reach ADUtils and IAPManager. The launcher calls it
// at start.

namespace game {

void InstallServicesMonetisation();

}  // namespace game
