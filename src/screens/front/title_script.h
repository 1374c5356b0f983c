#pragma once
// The title screen. Its handlers are bound to the screen's buttons; the pad's A
// starts free play, and the back key quits.

#include "engine/platform/publisher_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

class SceneLoader;

class TitleScript final : public engine::Component {
 public:
  engine::Ref<SceneLoader> loadscene;
  engine::Ref<engine::Object> AdButton;
  engine::ui::Sprite sprit1;  // sound on
  engine::ui::Sprite sprit2;  // sound off
  engine::Ref<engine::ui::Image> Soundbtn;
  engine::PublisherSettings links;

  void OnClickStart();  // free play, through the loading scene
  void OnClickStory();
  void OnClickMission();
  void OnClickintroduction();
  void OnOption();
  void OnMaleEdit();
  void OnFemaleEdit();
  void OnClickAd();
  void SetSound();
  void MoreGame();
  void OnClickExit();
  // A picture of the title, shared through the host.
  void OnClickCamera();
  void OnClickApp();
  void OnClickGoogle() { OpenSocial(links.social_link); }
  void OnClickTwitter() { OpenSocial(links.social_link); }
  void OnClickFacebook() { OpenSocial(links.social_link); }
  void OnClickYoutube() { OpenSocial(links.video_channel_link); }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void Go(const char* scene);
  void OpenSocial(const std::string& link);
};

// Opens the maker's store page; nothing when the settings name none.
void OpenStorePage(const engine::PublisherSettings& links);
