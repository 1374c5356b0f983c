/*
 * Forwards page buttons, answers one host message by name, and times an advertisement's close
 * button.
 */
#include "screens/ads/ad_panels.h"

#include "engine/scene/object.h"
#include "screens/ads/advertising_system.h"

void AD::More() { AdvertisingSystem::ADShowMoreExciting(game()); }
void AD::YS() { AdvertisingSystem::YinSiZhengCe(game()); }

bool MobileComponent::OnMessage(std::string_view name, std::string_view argument) {
  if (name != "MobileType_CallBack") return false;
  MobileType_CallBack(argument);
  return true;
}

void guanggaocontrol::OnStart() {
  if (Closebutton) Closebutton->SetActive(false);
}

void guanggaocontrol::OnFrame(float dt) {
  if (!Closebutton || Closebutton->active_self()) return;
  timer -= dt;
  if (timer > 0) return;
  Closebutton->SetActive(true);
  // Rearmed here, so after offobj hides the button the next showing waits the full 2 seconds
  // again.
  timer = kCloseDelay;
}

void guanggaocontrol::offobj() {
  if (Closebutton) Closebutton->SetActive(false);
  object().SetActive(false);
}
