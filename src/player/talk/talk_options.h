#pragma once
// Who can be talked to and what each of them can be told: the talk kinds (also
// the index of each kind's talk panel) and the four options of each kind.

#include <optional>

enum class TalkKind { Student = 0, ClubLeader = 1, Teacher = 2, Senior = 3, Police = 4, Resident = 5 };
inline constexpr int kTalkKinds = 6;
inline constexpr int kTalkOptions = 4;  // A, B, X and Y; the panel's buttons 0 to 3

// The player's gesture for an option, by the animation int "ActionNo".
enum class TalkAction { FollowMe = 0, Greeting = 1, Goodbye = 2, Stop = 3, Kiss = 5 };

struct TalkOption {
  enum class Effect {
    Gesture,         // the player plays the gesture; its clip event reaches the partner
    SidePanelFirst,  // the side panel slides in and an advertisement is asked for, then the gesture
    JoinClub,        // the club leader starts club time at once, with no gesture
    Provoke,         // the officer turns on the player at once, with no gesture
  };
  Effect effect = Effect::Gesture;
  TalkAction action = TalkAction::Greeting;
};

// The option `no` of a talk kind, or none when that kind has no such option.
std::optional<TalkOption> FindTalkOption(int kind, int no);
