#include "core/sound/sound_mgr.h"

void SoundMgr::chaimu(engine::Vec3) {}
