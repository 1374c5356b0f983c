/*
 * Gives the police dispatcher the marker from the position manager and appends one officer
 * template per costume, 0 and 1.
 */
#include "content/world/police.h"

#include "characters/police/police_mgr.h"
#include "characters/position_mgr.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace content {

namespace {

constexpr int kOfficerLooks = 2;

}  // namespace

void BuildPolice(engine::Game& game, PoliceMgr& police, const PositionMgr& spots) {
  (void)game;
  police.PositionObj = spots.GetPoliceObj();
  // Appended without clearing, so a second call would double the list.
  for (int look = 0; look < kOfficerLooks; ++look) police.PoliceObjList.push_back(OfficerTemplate(look));
}

}  // namespace content
