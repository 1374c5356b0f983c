#pragma once
// The screens' pictures, drawn here from shapes: uniforms, hair styles and
// colours, faces, glasses, hats, back pieces, the sound switches and the
// controls. Each is a small texture made once and shared.

#include "engine/ui/graphic.h"

namespace content::icons {

enum class Wardrobe { Costume, Hair, Color, Face, Megane, Hat, Body };

// The picture of one wardrobe item for a gender (0 female, 1 male).
engine::ui::Sprite WardrobeItem(Wardrobe list, int gender, int no);
// The uniform the other students wear, by costume number.
engine::ui::Sprite StudentUniform(int gender, int no);
engine::ui::Sprite Gender(int gender);
engine::ui::Sprite Music(bool on);
engine::ui::Sprite Sound(bool on);
engine::ui::Sprite Padlock();
// A game pad seen from above, its buttons left blank for labels.
engine::ui::Sprite GamePad();
// The play screen's top buttons: pause, the settings, the phone and the camera.
enum class Hud { Pause, Settings, Phone, Camera };
engine::ui::Sprite HudButton(Hud button);
// The colour of hair colour `no`, shared with the colour swatches.
engine::Vec4 HairColour(int no);

}  // namespace content::icons
