/*
 * Holds the fixed table of what each talk kind can be told and looks an option up by kind and
 * button.
 */
#include "player/talk/talk_options.h"

#include <array>

namespace {

using Effect = TalkOption::Effect;
using Row = std::array<std::optional<TalkOption>, kTalkOptions>;

// Shorthand for the plain case, where the choice does nothing beyond playing the gesture.
constexpr TalkOption Gesture(TalkAction a) { return {Effect::Gesture, a}; }

// Rows follow the TalkKind values and columns the buttons, so a new kind needs its row at the
// matching place. Kind 1 with button 0 gives JoinClub; with button 2 it gives none.
const std::array<Row, kTalkKinds> kOptions = {{
    // A student or the cat.
    {Gesture(TalkAction::Greeting), TalkOption{Effect::SidePanelFirst, TalkAction::FollowMe},
     Gesture(TalkAction::Stop), Gesture(TalkAction::Goodbye)},
    // A club leader.
    {TalkOption{Effect::JoinClub, TalkAction::Greeting}, Gesture(TalkAction::Goodbye), std::nullopt,
     std::nullopt},
    // A teacher.
    {Gesture(TalkAction::Greeting), Gesture(TalkAction::Goodbye), std::nullopt, std::nullopt},
    // The senior.
    {Gesture(TalkAction::Kiss), Gesture(TalkAction::FollowMe), Gesture(TalkAction::Stop),
     Gesture(TalkAction::Goodbye)},
    // A police officer.
    {TalkOption{Effect::Provoke, TalkAction::Greeting}, Gesture(TalkAction::Goodbye), std::nullopt,
     std::nullopt},
    // A town resident.
    {Gesture(TalkAction::Greeting), Gesture(TalkAction::Goodbye), std::nullopt, std::nullopt},
}};

}  // namespace

std::optional<TalkOption> FindTalkOption(int kind, int no) {
  // Both numbers are checked before the casts, as a negative one would turn into a huge index.
  if (kind < 0 || kind >= kTalkKinds || no < 0 || no >= kTalkOptions) return std::nullopt;
  return kOptions[static_cast<size_t>(kind)][static_cast<size_t>(no)];
}
