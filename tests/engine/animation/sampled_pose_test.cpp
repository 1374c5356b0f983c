// Poses written down from the clips and the animator as they stand, so that a
// faster way of working them out is held to the same result.

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/base_clips.h"
#include "engine/animation/body_fixture.h"
#include "engine/animation/ik.h"

namespace engine::testing {
namespace {

// Absolute, for each axis and each quaternion component: 0.02 mm for a place in metres, and about
// 0.002 degrees for a turn. Floats near 2 lie about 2.4e-7 apart, so this leaves room for rounding
// in a different order of sums, but not for a different pose.
constexpr float kTolerance = 2e-5f;

// EXPECT rather than ASSERT lets all three axes report. The text in what must name the clip or
// frame, since the failing line is the same for every caller.
void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], kTolerance) << what << " axis " << i;
}

// Compares component by component, which works only once both quaternions have the same sign. Both
// sides are indexed alike, so the component number in a failure is glm's storage index and need
// not match the order in the tables, where w comes first.
void ExpectSameTurn(Quat got, Quat want, const std::string& what) {
  // For example, (-1, 0, 0, 0) against (1, 0, 0, 0) has a dot product of -1 and would fail by 2,
  // though neither turns anything.
  if (glm::dot(got, want) < 0) got = -got;  // q and -q are one turn
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], kTolerance) << what << " component " << i;
}

// One row of kSampled. Rows are matched to the test's loops by order, six together for each clip,
// so adding or moving a clip or a fraction means moving its rows as well.
struct SampledBones {
  const char* clip;
  // In seconds. The sixth row of each clip lies past its end: idle lasts 4.7 s and is sampled at
  // 1.31 * 4.7 = 6.157.
  float time;
  Vec3 hand_r, foot_l, hips;
  // Written w first, as glm's constructor takes it, so a head that is hardly turned starts with a
  // number near 1.
  Quat head;
};

// clang-format off
constexpr SampledBones kSampled[] = {
{"idle", 0.0f, {0.283178449f, 0.744419396f, 0.0703530982f}, {-0.0656041652f, 0.0581915677f, -0.0123400753f}, {0.0136000011f, 0.826200068f, 0.0f}, {0.999961674f, -0.00873716548f, 0.0006088714f, 1.59438587e-05f}},
{"idle", 0.610999942f, {0.278275937f, 0.743425012f, 0.0605519712f}, {-0.0706063583f, 0.0596371293f, -0.0163987819f}, {0.00920889713f, 0.826200068f, 0.0f}, {0.999181151f, -0.0255644713f, 0.0311676897f, 0.00348536577f}},
{"idle", 2.3499999f, {0.266535282f, 0.74583143f, 0.0742667615f}, {-0.0964804292f, 0.066921562f, -0.00738199614f}, {-0.0135650747f, 0.826200068f, 0.0f}, {0.997756541f, -0.0225326866f, 0.0621913411f, 0.0103180539f}},
{"idle", 3.61899972f, {0.299216658f, 0.76270932f, 0.107394107f}, {-0.0796637163f, 0.0612221658f, 0.00224245712f}, {0.00122252386f, 0.826200068f, 0.0f}, {0.998878539f, -0.0173033029f, -0.0440731198f, -5.39334396e-05f}},
{"idle", 4.69999981f, {0.283178449f, 0.744419396f, 0.0703530982f}, {-0.0656041652f, 0.0581915677f, -0.0123400753f}, {0.0136000011f, 0.826200068f, 0.0f}, {0.999961674f, -0.00873716548f, 0.0006088714f, 1.59438587e-05f}},
{"idle", 6.15699959f, {0.278507203f, 0.748840928f, 0.0653402954f}, {-0.0859621391f, 0.063836664f, -0.012255447f}, {-0.00430219481f, 0.826200068f, 0.0f}, {0.99635911f, -0.0446035936f, 0.0721044168f, 0.00895188656f}},
{"walk", 0.0f, {0.216754854f, 0.790617883f, 0.279886693f}, {-0.0947088152f, 0.103651732f, 0.274974406f}, {0.0f, 0.812600076f, 0.0f}, {0.999971211f, 0.00728874048f, -0.00115229608f, -0.00180738769f}},
{"walk", 0.156000003f, {0.223490149f, 0.766482592f, 0.219102144f}, {-0.123330221f, 0.0816437006f, 0.093052499f}, {0.00662787864f, 0.827015638f, 0.0f}, {0.999821782f, 0.00720533356f, -0.00373289315f, -0.0170501322f}},
{"walk", 0.600000024f, {0.211938798f, 0.737288713f, -0.128186852f}, {-0.0364651233f, 0.222308531f, -0.4201352f}, {0.0f, 0.812600076f, 0.0f}, {0.999971211f, 0.00728874048f, 0.00115229608f, 0.00180738769f}},
{"walk", 0.924000025f, {0.215905026f, 0.76430881f, 0.1086386f}, {-0.0676915348f, 0.108821243f, 0.0506447032f}, {-0.010074663f, 0.839305699f, 0.0f}, {0.999614894f, 0.00894413982f, -0.00138639589f, 0.0262344126f}},
{"walk", 1.20000005f, {0.216754854f, 0.790617883f, 0.279886693f}, {-0.0947088152f, 0.103651732f, 0.274974406f}, {0.0f, 0.812600076f, 0.0f}, {0.999971211f, 0.00728874048f, -0.00115229608f, -0.00180738769f}},
{"walk", 1.57200003f, {0.224499777f, 0.730122924f, 0.00658834353f}, {-0.108811542f, 0.0887977779f, -0.13675265f}, {0.00916596688f, 0.835851908f, 0.0f}, {0.999661744f, 0.00924376305f, 0.00322369835f, -0.0240944363f}},
{"run", 0.0f, {0.184260577f, 1.08519959f, 0.422367871f}, {-0.0502149723f, 0.112985611f, 0.314527154f}, {0.0f, 0.799000084f, 0.0f}, {0.99689877f, 0.0686149746f, -0.0339908078f, -0.0181512665f}},
{"run", 0.0831999928f, {0.192175671f, 0.988200903f, 0.391535997f}, {-0.100211844f, 0.0634891987f, -0.0677681714f}, {0.0f, 0.782675087f, 0.0f}, {0.997270048f, 0.0692515373f, -0.0225953031f, -0.0120873973f}},
{"run", 0.319999993f, {0.221708223f, 0.832230389f, -0.0291625187f}, {-0.0156991929f, 0.50195086f, -0.560119808f}, {0.0f, 0.799000084f, 0.0f}, {0.99689877f, 0.0686149746f, 0.0339908078f, 0.0181512665f}},
{"run", 0.492799968f, {0.207927346f, 0.923800826f, 0.293478072f}, {-0.0962872058f, 0.31826058f, -0.165907234f}, {0.0f, 0.829021633f, 0.0f}, {0.9975546f, 0.0697400793f, -0.00407066615f, -0.00218056492f}},
{"run", 0.639999986f, {0.184260577f, 1.08519959f, 0.422367871f}, {-0.0502149723f, 0.112985611f, 0.314527154f}, {0.0f, 0.799000084f, 0.0f}, {0.99689877f, 0.0686149746f, -0.0339908078f, -0.0181512665f}},
{"run", 0.838399947f, {0.219155371f, 0.872238278f, 0.169517934f}, {-0.0758189112f, 0.177883029f, -0.360655129f}, {0.0f, 0.836264908f, 0.0f}, {0.997481167f, 0.0696139187f, 0.0120029598f, 0.00642747059f}},
{"jump", 0.0f, {0.222918093f, 0.73512727f, 0.0400088578f}, {-0.0935000032f, 0.0714578629f, -0.00698600337f}, {0.0f, 0.833000064f, 0.0f}, {0.994521916f, -0.104528464f, 0.0f, 0.0f}},
{"jump", 0.0909999982f, {0.247663543f, 0.87555027f, -0.313661903f}, {-0.0935000032f, 0.123063713f, 0.0459749401f}, {0.0f, 0.723952293f, 0.0152542442f}, {0.998841763f, 0.0481159613f, 0.0f, 0.0f}},
{"jump", 0.349999994f, {0.336626232f, 1.63680923f, 0.313203961f}, {-0.0935000032f, 0.164767325f, 0.0216393843f}, {0.0f, 0.876426816f, -0.00177309511f}, {0.998955429f, -0.0456962027f, 0.0f, 0.0f}},
{"jump", 0.538999975f, {0.380115628f, 1.08119965f, 0.442871392f}, {-0.0935000032f, 0.260103703f, 0.12426497f}, {0.0f, 0.855549634f, -0.00108429091f}, {0.998946905f, 0.0458828434f, 0.0f, 0.0f}},
{"jump", 0.699999988f, {0.413452506f, 0.931914032f, 0.335111797f}, {-0.0935000032f, 0.099188894f, 0.0799996331f}, {0.0f, 0.833000064f, 0.0f}, {0.999390841f, 0.0348994955f, 0.0f, 0.0f}},
{"jump", 0.916999936f, {0.413452506f, 0.931914032f, 0.335111797f}, {-0.0935000032f, 0.099188894f, 0.0799996331f}, {0.0f, 0.833000064f, 0.0f}, {0.999390841f, 0.0348994955f, 0.0f, 0.0f}},
{"crouch_walk", 0.0f, {0.238019243f, 0.499727577f, 0.381119549f}, {-0.120810129f, 0.0727911592f, 0.153600395f}, {0.0f, 0.49300006f, -0.050999999f}, {0.99849844f, 0.0517192483f, 0.00375370053f, -0.0176597722f}},
{"crouch_walk", 0.181999996f, {0.237956867f, 0.473451942f, 0.34745428f}, {-0.116661921f, 0.0730622709f, 0.0641568899f}, {0.0f, 0.49300006f, -0.050999999f}, {0.998571634f, 0.0520634055f, 0.00249623135f, -0.0117438445f}},
{"crouch_walk", 0.699999988f, {0.248306245f, 0.403479129f, 0.142709017f}, {-0.118236907f, 0.0722084641f, -0.204523072f}, {0.0f, 0.49300006f, -0.050999999f}, {0.99849844f, 0.0517192483f, -0.00375370029f, 0.0176597703f}},
{"crouch_walk", 1.07799995f, {0.239667177f, 0.438789725f, 0.286297888f}, {-0.105318695f, 0.176582903f, -0.050863862f}, {0.0f, 0.49300006f, -0.050999999f}, {0.998627663f, 0.0523271114f, 0.000449843035f, -0.00211634277f}},
{"crouch_walk", 1.39999998f, {0.238019243f, 0.499727577f, 0.381119549f}, {-0.120810129f, 0.0727911592f, 0.153600395f}, {0.0f, 0.49300006f, -0.050999999f}, {0.99849844f, 0.0517192483f, 0.00375370053f, -0.0176597722f}},
{"crouch_walk", 1.83399987f, {0.242660597f, 0.4176687f, 0.227977604f}, {-0.114384092f, 0.0768136382f, -0.0646318495f}, {0.0f, 0.49300006f, -0.050999999f}, {0.998613179f, 0.0522590578f, -0.00132632919f, 0.00623988407f}},
{"swim", 0.0f, {0.214123055f, 0.465674639f, -0.0379762948f}, {-0.0935000032f, 0.381845474f, -0.72112906f}, {0.0f, 0.629000068f, 0.0f}, {0.992546201f, 0.121869326f, 0.0f, 0.0f}},
{"swim", 0.207999989f, {0.453327656f, 0.384129465f, 0.424973845f}, {-0.0261724629f, 0.7467646f, -0.738738656f}, {0.0f, 0.629000068f, 0.0f}, {0.988130927f, 0.123767249f, -0.088151902f, -0.0225434676f}},
{"swim", 0.800000012f, {0.258397728f, 0.755460083f, 0.897424161f}, {-0.093500033f, 0.381845474f, -0.72112906f}, {0.0f, 0.629000068f, 0.0f}, {0.969018877f, 0.118980527f, -0.160845995f, -0.144826382f}},
{"swim", 1.23199999f, {0.285092324f, 0.30178389f, 0.612430274f}, {-0.199281842f, 0.410836607f, -0.708431602f}, {0.0f, 0.629000068f, 0.0f}, {0.989724517f, 0.122008137f, 0.0724238232f, -0.0177271217f}},
{"swim", 1.60000002f, {0.214123055f, 0.465674639f, -0.0379762948f}, {-0.0935000032f, 0.381845474f, -0.72112906f}, {0.0f, 0.629000068f, 0.0f}, {0.992546201f, 0.121869326f, 0.0f, 0.0f}},
{"swim", 2.09599996f, {0.439533383f, 0.752111137f, 0.714111567f}, {-0.00201515853f, 0.553543687f, -0.758575678f}, {0.0f, 0.629000068f, 0.0f}, {0.972289681f, 0.127907172f, -0.175093666f, -0.087377809f}},
{"sit", 0.0f, {0.227793127f, 0.609248161f, 0.342103958f}, {-0.120100297f, 0.0806924403f, 0.334016711f}, {0.0f, 0.49300006f, -0.0340000018f}, {0.999048233f, 0.0436193869f, 0.0f, 0.0f}},
{"sit", 0.415999979f, {0.227605939f, 0.614732325f, 0.343107402f}, {-0.120100297f, 0.0806924403f, 0.334016711f}, {0.0f, 0.49300006f, -0.0340000018f}, {0.999298036f, 0.0368477069f, 0.00575208757f, 0.00356604834f}},
{"sit", 1.60000002f, {0.227123618f, 0.632417321f, 0.347267151f}, {-0.120100297f, 0.0806924403f, 0.334016711f}, {0.0f, 0.49300006f, -0.0340000018f}, {0.999333382f, 0.00841690414f, 0.0345164277f, 0.00840837881f}},
{"sit", 2.46399999f, {0.228196651f, 0.612160683f, 0.344206572f}, {-0.120100297f, 0.0806924403f, 0.334016711f}, {0.0f, 0.49300006f, -0.0340000018f}, {0.99936378f, 0.0312197488f, 0.0156317968f, -0.00728024868f}},
{"sit", 3.20000005f, {0.227793127f, 0.609248161f, 0.342103958f}, {-0.120100297f, 0.0806924403f, 0.334016711f}, {0.0f, 0.49300006f, -0.0340000018f}, {0.999048233f, 0.0436193869f, 0.0f, 0.0f}},
{"sit", 4.19199991f, {0.227261484f, 0.626189113f, 0.345756054f}, {-0.120100297f, 0.0806924403f, 0.334016711f}, {0.0f, 0.49300006f, -0.0340000018f}, {0.999512672f, 0.0192575194f, 0.0233201105f, 0.00773089426f}},
{"lie_down", 0.0f, {0.275536239f, 0.168092683f, 0.00285512209f}, {-0.130792424f, 0.111064583f, 0.678292513f}, {0.0f, 0.119000077f, -0.0850000009f}, {0.814115524f, -0.58070296f, 0.0f, 0.0f}},
{"lie_down", 0.519999981f, {0.275536209f, 0.171249881f, 0.00248488784f}, {-0.130792424f, 0.111064583f, 0.678292513f}, {0.0f, 0.119000077f, -0.0850000009f}, {0.809845865f, -0.586642623f, 0.0f, 0.0f}},
{"lie_down", 2.0f, {0.275536239f, 0.186870515f, 0.000237450004f}, {-0.130792424f, 0.111064583f, 0.678292513f}, {0.0f, 0.119000077f, -0.0850000009f}, {0.788010716f, -0.615661502f, 0.0f, 0.0f}},
{"lie_down", 3.07999992f, {0.275536239f, 0.176374078f, 0.00182418525f}, {-0.130792424f, 0.111064583f, 0.678292513f}, {0.0f, 0.119000077f, -0.0850000009f}, {0.802814126f, -0.596229374f, 0.0f, 0.0f}},
{"lie_down", 4.0f, {0.275536239f, 0.168092683f, 0.00285512209f}, {-0.130792424f, 0.111064583f, 0.678292513f}, {0.0f, 0.119000077f, -0.0850000009f}, {0.814115524f, -0.58070296f, 0.0f, 0.0f}},
{"lie_down", 5.23999977f, {0.275536209f, 0.180812016f, 0.00119170547f}, {-0.130792424f, 0.111064583f, 0.678292513f}, {0.0f, 0.119000077f, -0.0850000009f}, {0.796621144f, -0.604479074f, 0.0f, 0.0f}},
};
// clang-format on

TEST(SampledPose, EveryClipGivesThePoseWrittenDownForItAtEachTime) {
  // The table holds for this height alone: it goes into both the sampling of the clip and the
  // solving of the skeleton.
  const Skeleton s(1.7f);
  // Must keep the order of kSampled; the name check below stops the test at the first clip out of
  // place.
  const char* clips[] = {"idle", "walk", "run", "jump", "crouch_walk", "swim", "sit", "lie_down"};
  size_t row = 0;
  for (const char* name : clips) {
    const auto clip = HumanClip(name);
    // 0 and 1 are the two ends of a clip. A loop gives the same pose at both, as the idle rows at
    // 0 and 4.7 show. 1.31 lies past the end: a loop has started over by then, while jump holds
    // its last pose, so its rows at 0.7 and 0.917 are equal.
    for (const float fraction : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f, 1.31f}) {
      const float t = fraction * clip->length();
      // A new pose for each sample, so no bone can carry a value over from the sample before.
      Pose pose;
      clip->Sample(t, s.height(), pose);
      const ModelPose m = s.Solve(pose);
      const Vec3 hand = m.position[Index(Bone::HandR)], foot = m.position[Index(Bone::FootL)];
      const Vec3 hips = m.position[Index(Bone::Hips)];
      const Quat head = m.rotation[Index(Bone::Head)];
      // Must come before the row is read: with more samples than rows the index would run past the
      // array, and an EXPECT would report that and still read on.
      ASSERT_LT(row, std::size(kSampled));
      const SampledBones& want = kSampled[row++];
      const std::string what = std::string(name) + " at " + std::to_string(t);
      // A wrong name means the rows have slipped, so the test stops here instead of reporting
      // numbers that belong to another clip. STREQ compares the letters, where == on two const
      // char* would compare addresses.
      ASSERT_STREQ(want.clip, name);
      ExpectNear(hand, want.hand_r, what + " right hand");
      ExpectNear(foot, want.foot_l, what + " left foot");
      ExpectNear(hips, want.hips, what + " hips");
      ExpectSameTurn(head, want.head, what + " head");
    }
  }
  // The other half of the bound check in the loop: 8 clips times 6 fractions must use up all 48
  // rows, so a row left behind when a clip or fraction is dropped fails too.
  EXPECT_EQ(row, std::size(kSampled));
}

// Turns the head toward a point in the world while the body walks by it.
class LooksAtPost final : public Component, public AnimatorIK {
 public:
  // Asks again in each inverse-kinematics pass, because a look lasts only as long as something
  // asks for it. The arguments are the overall weight, the body's share and the head's; the rest
  // keep their defaults.
  void OnAnimatorIK(Animator& animator, int) override {
    animator.SetLookAtWeight(0.8f, 0.3f, 1.0f);
    // The post stands still, so the head sweeps from right to left as the body passes. At frame 90
    // the body is at x 1.995, z 1.8 and faces 60 degrees to the right, which puts the post about
    // 60 degrees to its left; the head in the table is turned about 49 degrees that way.
    animator.SetLookAtPosition({2, 1.4f, 3});
  }
};

// One checked frame of the walk. Bones are measured from the body and the attached objects from
// the world, so an error in placing the objects can be told from an error in the pose.
struct PosedBones {
  int frame;
  Vec3 hand_r, hand_l, hair;  // model space
  Quat head, skirt;           // model space
  // The world poses of the objects that follow the right hand (on the body)
  // and the left (under another object on it).
  Vec3 right_object;
  Quat right_object_turn;
  Vec3 left_object;
  Quat left_object_turn;
};

// clang-format off
constexpr PosedBones kPosed[] = {
{15, {0.487553895f, 0.985229731f, 0.280745834f}, {-0.615292728f, 1.0115155f, 0.0832712799f}, {-0.0287172049f, 1.52572155f, -0.121545665f}, {0.990784645f, 0.0110468669f, 0.134993255f, -0.000747003127f}, {0.998454094f, 0.0401636735f, 0.000658579229f, -0.0384179503f}, {1.02370596f, 0.985229731f, 0.491817832f}, {0.7580567f, -0.44354403f, 0.075931564f, 0.472073108f}, {-0.0966772735f, 1.0115155f, 0.488850653f}, {0.943743169f, -0.0187928006f, 0.111256048f, -0.31083414f}},
{30, {0.523164272f, 1.19188845f, 0.358517975f}, {-0.594639957f, 1.08000612f, -0.165916592f}, {0.0214565489f, 1.52941871f, -0.114911869f}, {0.999570131f, 0.015989285f, 0.0215375517f, -0.0118357996f}, {0.994184494f, 0.0690296739f, 0.0128506552f, -0.0816518143f}, {1.57308507f, 1.19188845f, 0.757963896f}, {0.50874269f, -0.653115869f, 0.286043078f, 0.48249346f}, {0.343325496f, 1.08000612f, 0.647468448f}, {0.941690505f, 0.0879509822f, 0.105525225f, -0.307161182f}},
{45, {0.290908396f, 1.2526592f, 0.530602217f}, {-0.529192209f, 1.11767662f, -0.294355005f}, {0.0553474389f, 1.52956903f, -0.100593269f}, {0.994843304f, 0.0235607438f, -0.096789442f, -0.0190664846f}, {0.995803952f, 0.0710723698f, -0.024674926f, -0.0521005616f}, {1.88051271f, 1.2526592f, 1.21406078f}, {0.595498025f, -0.719304383f, 0.269665897f, 0.235082105f}, {0.757806182f, 1.11767662f, 0.909677386f}, {0.942487001f, 0.112948738f, 0.07090462f, -0.306485742f}},
{60, {0.153972641f, 1.1461364f, 0.539592743f}, {-0.455081761f, 1.12343204f, -0.407359779f}, {0.0334977843f, 1.5195055f, -0.0955545753f}, {0.978138864f, 0.0220477376f, -0.206620693f, 0.00813863147f}, {0.997053206f, 0.067428492f, -0.0361267328f, 0.0057589598f}, {2.14773536f, 1.1461364f, 1.51438046f}, {0.680571258f, -0.648087263f, 0.225071654f, 0.257193625f}, {1.07248306f, 1.12343204f, 1.18046534f}, {0.936506212f, 0.170147836f, 0.0875731111f, -0.293831229f}},
{75, {0.112549119f, 1.01619828f, 0.492490858f}, {-0.333228588f, 1.14604807f, -0.482675225f}, {0.0381422043f, 1.54330909f, -0.075935334f}, {0.948314548f, 0.030036835f, -0.315146387f, 0.0219141226f}, {0.997685671f, 0.0597431213f, 0.00671128929f, 0.0317655131f}, {2.34758449f, 1.01619828f, 1.7303493f}, {0.743229926f, -0.554418445f, 0.261014372f, 0.268516451f}, {1.31402338f, 1.14604807f, 1.44501042f}, {0.927264571f, 0.244204357f, 0.143969908f, -0.244575739f}},
{90, {0.132614046f, 0.757647812f, 0.275620699f}, {-0.171399578f, 1.14434636f, -0.515355945f}, {0.108150221f, 1.51754081f, -0.0455678627f}, {0.908496499f, 0.0398318358f, -0.415976942f, -0.00327285961f}, {0.998157382f, 0.0403815769f, 0.0426901989f, 0.0151232295f}, {2.29999161f, 0.757647812f, 1.82296324f}, {0.883054793f, -0.257641047f, 0.371349812f, 0.126233265f}, {1.46297896f, 1.14434636f, 1.69075871f}, {0.921082973f, 0.279402107f, 0.162181452f, -0.217343137f}},
};
// clang-format on

// A body walking on a curve that starts to walk mid-way, waves with a masked
// layer over it, looks at a post and holds its left hand to a handle: every
// step of the animator's pose in one.
using PosedBody = BodyFixture;

TEST_F(PosedBody, AWalkingWavingLookingBodyIsPosedAsWrittenDown) {
  const BaseClips& clips = HumanClips();
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("speed");
  Layer& base = c->AddLayer("Base Layer");
  base.ik_pass = true;
  base.AddState("idle", clips.idle);
  base.AddState("walk", clips.walk);
  // The engine:: is needed here: a TEST_F body is a member of a class derived from
  // ::testing::Test, so a bare Test would name that class and not the engine's comparison.
  base.AddTransition("idle", "walk").When("speed", engine::Test::Greater, 0.5f).Blend(0.3f);
  Layer& arms = c->AddLayer("Arms");
  // With the mask below, the swim clip takes 0.6 of the right arm from shoulder to hand, over what
  // the base layer gives. Bones outside the mask keep the base layer's pose.
  arms.weight = 0.6f;
  arms.mask = {Bone::ShoulderR, Bone::UpperArmR, Bone::LowerArmR, Bone::HandR};
  arms.AddState("wave", clips.swim);

  Object& mesh = game.Create("Mesh", &body);
  // Puts a shifted and turned parent between the body and the left-hand object. It must not show
  // in the result: at frame 90 the object's height is 1.14434636, exactly that of hand_l, not 0.1
  // more.
  mesh.transform().SetLocalPosition({0, 0.1f, 0});
  mesh.transform().SetLocalRotation(FromEuler(0, 20, 0));
  // Nothing in this test ties the two objects to the hands but their names and their place under
  // the body, so keep both when editing.
  Object& left = game.Create("LeftHand", &mesh);
  Object& right = game.Create("RightHand", &body);
  Object& handle = game.Create("Handle");
  handle.transform().SetPosition({-0.5f, 1.0f, 0.6f});
  Animator& anim = MakeAnimator(c, 1.7f);
  body.AddComponent<LooksAtPost>();
  FullBodyIK& ik = body.AddComponent<FullBodyIK>();
  ik.left_hand().target = &handle;
  // The handle stays put while the body walks on, so the arm is drawn back: hand_l goes from z
  // 0.083 at frame 15 to -0.515 at frame 90, measured from the body.
  ik.left_hand().position_weight = 0.7f;
  ik.left_hand().rotation_weight = 0.5f;
  // In this mode the body is posed in every frame, whatever its distance or visibility, so no row
  // can show an older pose.
  anim.culling = CullingMode::AlwaysAnimate;
  // Has to follow the creation of LeftHand and RightHand, which must already be under the body to
  // be found.
  anim.RebindAttachments();

  size_t row = 0;
  // Frames cannot be skipped or run alone: the clip clocks and the blend carry over from one to
  // the next, so a row depends on all the frames before it.
  for (int frame = 1; frame <= 90; ++frame) {
    const float t = frame / 60.0f;
    // Set before Run, so that the frame poses the body at its new place; the post and the handle
    // are world points, and the look and the reach depend on it. At frame 90, t is 1.5, which
    // gives (1.995, 0, 1.8) and a yaw of 60.
    body.transform().SetPose({std::sin(t) * 2, 0, t * 1.2f}, FromEuler(0, t * 40, 0));
    // Falls between the first two checked frames, 15 and 30, so the first row shows the idle state
    // before the switch and the others come after it.
    if (frame == 20) anim.SetFloat("speed", 1);
    Run(1);
    if (frame % 15 != 0) continue;
    const ModelPose& m = anim.model_pose();
    // Read from the matrices and not from m, so the table checks them as well. glm stores columns,
    // so [3] is the translation.
    const Vec3 hand_r = Vec3(anim.bone_matrices()[Index(Bone::HandR)][3]);
    const Vec3 hand_l = m.position[Index(Bone::HandL)], hair = m.position[Index(Bone::HairBack)];
    const Quat head = m.rotation[Index(Bone::Head)], skirt = m.rotation[Index(Bone::SkirtFront)];
    // The body's pose applied to the hand's. At frame 90 a yaw of 60 takes hand_r (0.133, 0.758,
    // 0.276) to (0.305, 0.758, 0.023), and adding the body's place gives (2.300, 0.758, 1.823).
    const Vec3 right_at = right.transform().position(), left_at = left.transform().position();
    const Quat right_turn = right.transform().rotation(), left_turn = left.transform().rotation();
    // The skinning matrices are the model pose's places and turns.
    for (int b = 0; b < kBoneCount; ++b) {
      // The turn applies first and the move second, so the last column is the bone's position
      // itself.
      const Mat4 want = glm::translate(Mat4{1}, m.position[b]) * glm::mat4_cast(m.rotation[b]);
      // The tolerance is tighter than kTolerance because both sides come from the same pose of the
      // same frame. ASSERT stops at the first wrong number instead of listing sixteen for each
      // bone.
      for (int column = 0; column < 4; ++column)
        for (int i = 0; i < 4; ++i)
          ASSERT_NEAR(anim.bone_matrices()[b][column][i], want[column][i], 1e-6f)
              << BoneName(static_cast<Bone>(b));
    }
    // Guards the read below; with the count after the loop it holds checked frames and rows to the
    // same number, six.
    ASSERT_LT(row, std::size(kPosed));
    const PosedBones& want = kPosed[row++];
    const std::string what = "frame " + std::to_string(frame);
    // Catches rows out of order, or a changed step between checks, before any bone is compared.
    ASSERT_EQ(want.frame, frame);
    ExpectNear(hand_r, want.hand_r, what + " right hand");
    ExpectNear(hand_l, want.hand_l, what + " left hand");
    ExpectNear(hair, want.hair, what + " hair");
    ExpectSameTurn(head, want.head, what + " head");
    ExpectSameTurn(skirt, want.skirt, what + " skirt");
    ExpectNear(right_at, want.right_object, what + " right hand object");
    ExpectSameTurn(right_turn, want.right_object_turn, what + " right hand object turn");
    ExpectNear(left_at, want.left_object, what + " left hand object");
    ExpectSameTurn(left_turn, want.left_object_turn, what + " left hand object turn");
  }
  EXPECT_EQ(row, std::size(kPosed));
}

// The skinning matrices are those of the pose last published, however late
// they are asked for.
TEST_F(PosedBody, TheSkinningMatricesAreThoseOfThePoseLastPublished) {
  // The walk clip takes the place of idle, the state the body starts in, so the hand moves without
  // any parameter being set.
  Animator& anim = MakeAnimator(SmallController(HumanClips().walk), 1.7f);
  Run(3);
  // A copy and not a reference, because the next line changes the place it is read from.
  const Vec3 published = anim.model_pose().position[Index(Bone::HandL)];
  // Lifts the hand by 1 in the pose itself, after publishing and before this test first asks for
  // the matrices. Matrices built from the pose as it now stands would show the hand 1 too high.
  anim.model_pose().position[Index(Bone::HandL)] += Vec3{0, 1, 0};
  EXPECT_EQ(Vec3(anim.bone_matrices()[Index(Bone::HandL)][3]), published);
  Run(1);
  // The next frame publishes a new pose over the edited one, and the matrices must follow it.
  EXPECT_EQ(Vec3(anim.bone_matrices()[Index(Bone::HandL)][3]),
            anim.model_pose().position[Index(Bone::HandL)]);
  // Without this, the check above would also pass if the pose and the matrices had both stood
  // still.
  EXPECT_NE(Vec3(anim.bone_matrices()[Index(Bone::HandL)][3]), published);
}

}  // namespace
}  // namespace engine::testing
