/*
 * Builds a resident's body on start and looks up its role name in the current language. NpcNo
 * picks both the body and the name, so the two have to agree on the numbering.
 */
#include "characters/town/npc_ai.h"

#include <array>

#include "characters/body/npc_model.h"
#include "core/language/language_manager.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

struct Role {
  const char* english;
  const char* chinese;
};
// Indexed by NpcNo, so moving a row renames every resident after it; the array size is tied to
// kRoles.
constexpr std::array<Role, NpcAI::kRoles> kRoleNames = {{
    {"Librarian", "图书馆员"},
    {"Nurse", "护士"},
    {"Store Clerk", "商店职员"},
    {"Hair Stylist", "美发师"},
    {"Drag Clerk", "接待员"},
    {"Coffee Shop Clerk", "咖啡店职员"},
    {"Director", "主任"},
    {"Sukeban", "女番长"},
    {"Bancho", "番町"},
    {"Yakuza", "歹徒"},
}};

}  // namespace

void NpcAI::OnStart() {
  // A body built under an object on its way out would outlive it.
  if (object().destroying()) return;
  if (!m_NpcModel) m_NpcModel = object().GetComponentInChildren<NpcModel>();
  nav = object().GetComponent<engine::NavMeshAgent>();
  const TownBody body = BuildTownBody(object(), m_NpcModel.get(), NpcNo, look);
  TransHead = body.head;
  anim = body.anim;
}

// Numbers outside 0 to 9 give an empty name, so a wrongly numbered resident has a blank prompt
// rather than a read past the table.
std::string NpcAI::RoleName(int role, bool english) {
  if (role < 0 || role >= kRoles) return {};
  const Role& r = kRoleNames[static_cast<size_t>(role)];
  return english ? r.english : r.chinese;
}

// Anything but Chinese reads the English names.
std::string NpcAI::GetNpcName() const {
  return RoleName(NpcNo, LanguageManager::mLanguage != Language::Chinese);
}

engine::Transform* NpcAI::GetTransHead() const { return TransHead ? &TransHead->transform() : nullptr; }

// Plays the same sound as joining a club, at the resident's own position.
void NpcAI::Npc_Task() {
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->club(transform().position());
}
