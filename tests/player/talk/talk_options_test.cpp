/*
 * Looks up all six kinds with all four option numbers and compares each result with a written-out
 * table, then tries numbers outside both ranges. The lookup takes plain integers, so a kind is
 * cast before the call and a missing option comes back as an empty optional.
 */
#include <gtest/gtest.h>

#include "player/talk/talk_options.h"

// Every kind's four options, as the talk's table has them; none where a kind lacks one.
TEST(TalkOptions, EachKindOffersItsOwnFour) {
  using E = TalkOption::Effect;
  using A = TalkAction;
  struct Expected {
    bool present;
    E effect;
    A action;
  };
  // Only the false counts; the effect and action are fillers that are never compared.
  constexpr Expected kNone{false, E::Gesture, A::Greeting};
  const struct {
    TalkKind kind;
    Expected options[kTalkOptions];
  } table[] = {
      {TalkKind::Student,
       {{true, E::Gesture, A::Greeting},
        {true, E::SidePanelFirst, A::FollowMe},
        {true, E::Gesture, A::Stop},
        {true, E::Gesture, A::Goodbye}}},
      {TalkKind::Senior,
       {{true, E::Gesture, A::Kiss},
        {true, E::Gesture, A::FollowMe},
        {true, E::Gesture, A::Stop},
        {true, E::Gesture, A::Goodbye}}},
      {TalkKind::Teacher, {{true, E::Gesture, A::Greeting}, {true, E::Gesture, A::Goodbye}, kNone, kNone}},
      {TalkKind::Resident, {{true, E::Gesture, A::Greeting}, {true, E::Gesture, A::Goodbye}, kNone, kNone}},
      {TalkKind::Police, {{true, E::Provoke, A::Greeting}, {true, E::Gesture, A::Goodbye}, kNone, kNone}},
      {TalkKind::ClubLeader,
       {{true, E::JoinClub, A::Greeting}, {true, E::Gesture, A::Goodbye}, kNone, kNone}},
  };
  for (const auto& row : table)
    for (int no = 0; no < kTalkOptions; ++no) {
      const auto found = FindTalkOption(static_cast<int>(row.kind), no);
      const Expected& want = row.options[no];
      ASSERT_EQ(found.has_value(), want.present) << static_cast<int>(row.kind) << " option " << no;
      if (!found) continue;
      EXPECT_EQ(found->effect, want.effect);
      // Provoke and JoinClub start no gesture from the table, so the Greeting in their rows is a
      // filler and is left out of the comparison.
      if (found->effect == E::Gesture || found->effect == E::SidePanelFirst) {
        EXPECT_EQ(found->action, want.action);
      }
    }
  // Kinds run from 0 to 5 and options from 0 to 3, so 6 and 4 are the first numbers past the end.
  EXPECT_FALSE(FindTalkOption(6, 0));
  EXPECT_FALSE(FindTalkOption(0, 4));
  EXPECT_FALSE(FindTalkOption(-1, 0));
}
