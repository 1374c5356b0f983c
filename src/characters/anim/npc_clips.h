#pragma once
// The clips of the students and the teachers, as data. Walking, running and
// standing come from the shared human set; these are the people's own: the
// seats, the chat, the greetings, the shock, the camera poses, the clubs, the
// strikes and the teachers' lesson and phone call.

#include <memory>
#include <string_view>

#include "engine/animation/clip.h"

namespace npc_clips {

using ClipPtr = std::shared_ptr<const engine::Clip>;

inline constexpr int kSits = 2;
inline constexpr int kChats = 4;
inline constexpr int kGreetings = 3;  // good morning, goodbye, follow me
inline constexpr int kCameraPoses = 7;
inline constexpr int kClubs = 12;

// Each clip is built once and shared by every controller that plays it.
ClipPtr Sit(int n);
ClipPtr Eat();  // seated at the lunch spot
ClipPtr Chat(int n);
ClipPtr Greeting(int n);
ClipPtr Shock();
ClipPtr CameraPose(int n);
ClipPtr ClubActivity(int club);
ClipPtr Strike();         // a slap: the hit comes with "AttackAnimation" "start"
ClipPtr Punch();          // the karate club's straight punch, a push
ClipPtr Tackle();         // a sliding kick at the ball: a push, "TackleAnimation"
ClipPtr Steal();          // the basketball club's swipe at the ball, a push too
ClipPtr Kick();           // a pass or a shot of the club's own ball, "KickBall" as the foot meets it
ClipPtr SparringPunch();  // a punch at a sparring partner, which hurts nobody
ClipPtr Lecture();        // a teacher before the class
ClipPtr Bow();            // a teacher's good morning
ClipPtr Wave();           // a teacher's goodbye
ClipPtr Phone();          // a teacher calls the police
ClipPtr TeacherStrike();

// The names of the clip events that a student's or a teacher's clips raise.
inline constexpr std::string_view kStudentEvents[] = {
    "TalkAnim",          "TackleAnimation", "AttackAnimation", "RelaseWeapon",
    "FollowMeAnimation", "OhayouAnimation", "ByeByeAnimation", "KickBall"};
inline constexpr std::string_view kTeacherEvents[] = {"PhoneAppearAnimation", "AnimationPhone",
                                                      "AttackAnimation",      "ByeByeAnimation",
                                                      "OhayouAnimation",      "AnimAttackStart"};

}  // namespace npc_clips
