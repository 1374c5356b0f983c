/*
 * Shows the preview picked by CanvasVideo::Index each time the dialog is enabled, so Index must be
 * set beforehand, and hides the lock markers of items already unlocked when the scene starts.
 */
#include "screens/edit/canvas_video.h"

#include "engine/scene/object.h"

void CanvasVideo::HideAll() {
  for (auto& preview : HairList)
    if (preview) preview->SetActive(false);
}

void CanvasVideo::OnEnable() {
  HideAll();
  // An item beyond the list has no preview to show.
  if (Index >= 0 && static_cast<size_t>(Index) < HairList.size() && HairList[static_cast<size_t>(Index)])
    HairList[static_cast<size_t>(Index)]->SetActive(true);
}

void CanvasVideo::OnDisable() { HideAll(); }

void LockMarker::OnStart() {
  if (no_ >= 0 && no_ < SaveData::kEntries && flags_[static_cast<size_t>(no_)]) object().SetActive(false);
}
