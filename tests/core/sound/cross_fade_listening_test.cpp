// The music player's cross-fade as heard: each tune is first heard alone, then
// the change from one to the other is compared with the two.

#include <cmath>

#include "listening.h"

namespace {

using listening::At;
using listening::Listening;
using listening::Rms;
using listening::Samples;
using listening::Yard;

constexpr const char* kOld = "CR2_First_Date_FULL_Loop";
constexpr const char* kNew = "CR2_Missing_You_FULL_Loop";
constexpr float kChange = 2.5f;  // seconds: the old tune has long faded in
constexpr float kFade = 2;       // the player's fade time

// How much of `reference` is in `heard` over the same stretch: 1 when it is all
// there is, 0 when it is absent.
double Share(const Samples& heard, size_t heard_from, const Samples& reference, size_t reference_from,
             size_t frames) {
  double cross = 0, h = 0, r = 0;
  for (size_t i = 0; i < 2 * frames; ++i) {
    const double a = heard[2 * heard_from + i], b = reference[2 * reference_from + i];
    cross += a * b;
    h += a * a;
    r += b * b;
  }
  return h > 0 && r > 0 ? cross / std::sqrt(h * r) : 0;
}

Samples Alone(const char* tune, float seconds) {
  Yard yard;
  yard.music->Play(tune);
  return yard.Run(seconds);
}

TEST_F(Listening, ACrossFadeOverlapsTheOldTuneWithTheNewAndEndsOnTheNew) {
  const float total = kChange + kFade + 1;
  const Samples old_tune = Alone(kOld, total);
  const Samples new_tune = Alone(kNew, total - kChange);
  Samples heard;
  {
    Yard yard;
    yard.music->Play(kOld);
    heard = yard.Run(kChange);
    yard.music->Play(kNew);
    const Samples rest = yard.Run(total - kChange);
    heard.insert(heard.end(), rest.begin(), rest.end());
  }
  ASSERT_EQ(heard.size(), old_tune.size());
  const size_t change = At(kChange);
  const size_t window = At(0.1);

  // Until the change only the old tune plays, exactly as it does alone.
  EXPECT_GT(Share(heard, change - 2 * window, old_tune, change - 2 * window, 2 * window), 0.999);

  // Through the fade the music never drops away: every tenth of a second is
  // at least a third as loud as the louder tune alone would be.
  for (size_t at = change; at + window <= change + At(kFade); at += window) {
    const double louder = std::max(Rms(old_tune, at, at + window).both(),
                                   Rms(new_tune, at - change, at - change + window).both());
    EXPECT_GT(Rms(heard, at, at + window).both(), louder / 3)
        << "at " << at / double(listening::kRate) << " s";
  }

  // Half way, both tunes are in what is heard.
  const size_t middle = change + At(kFade / 2 - 0.25f);
  EXPECT_GT(Share(heard, middle, old_tune, middle, At(0.5)), 0.3);
  EXPECT_GT(Share(heard, middle, new_tune, middle - change, At(0.5)), 0.3);

  // Once the fade is over, the new tune alone.
  const size_t after = change + At(kFade + 0.2f);
  const size_t rest = heard.size() / 2 - after;
  EXPECT_LT(std::abs(Share(heard, after, old_tune, after, rest)), 0.05);
  EXPECT_GT(Share(heard, after, new_tune, after - change, rest), 0.999);
}

}  // namespace
