// The vending machine's drinks, the holder that shows one kind of can, and the
// Y button that buys one while the machine is in reach.

#include "core/props/drinks.h"
#include "core/props/prop_world.h"

namespace {

using engine::Object;
using engine::Vec3;

// A drink model that remembers its kind in its name.
engine::Template Model(int kind) {
  return {"Kind" + std::to_string(kind), Vec3{0}, engine::kIdentity, [](Object&) {}};
}

// A solid drink without gravity, so a push carries it in a straight line. The holder is a child
// and gets a model for each kind from 0 to kKinds - 1; its list is filled before anything asks it
// for a model.
engine::Template Drink() {
  return {"Drink", Vec3{0}, engine::kIdentity, [](Object& o) {
            o.AddComponent<engine::BoxCollider>().size = Vec3{0.1f};
            o.AddComponent<engine::RigidBody>().use_gravity = false;
            auto& holder = o.game().Create("Holder", &o).AddComponent<DrinkModel>();
            for (int k = 0; k < DrinkModel::kKinds; ++k) holder.ModelList.push_back(Model(k));
          }};
}

class DrinksTest : public PropWorld {
 protected:
  // A machine at the origin facing +X, with `points` spawn points along its front.
  VendingMachine& Machine(int points) {
    Object& o = game().Create("VendingMachine");
    o.SetTag("VendingMachine");
    // A quarter turn about Y takes the local front, +Z, to world +X. The trigger below is given in
    // local axes, so its depth of 3 centred at 0.5 spans world x from -1 to 2.
    o.transform().SetEuler({0, 90, 0});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = {2, 2, 3};
    box.center = {0, 1, 0.5f};
    auto& m = o.AddComponent<VendingMachine>();
    m.Obj = Drink();
    for (int i = 0; i < points; ++i) {
      Object& p = game().Create("Point");
      // The points are not children of the machine, so these are world positions. Z equals the
      // point's index, which lets a test read from a drink where it came out.
      p.transform().SetPosition({1, 0.3f, static_cast<float>(i)});
      m.trans.emplace_back(&p);
    }
    return m;
  }
  // Gives -1 for a drink with no holder or no model yet, which no real kind can equal.
  static int KindShown(const Object& drink) {
    const auto* holder = drink.GetComponentInChildren<DrinkModel>();
    return holder && holder->model ? holder->GetNo() : -1;
  }
};

TEST_F(DrinksTest, KindsComeInTurnFromOneAndSpawnPointsInTurnFromTheSecond) {
  VendingMachine& machine = Machine(3);
  const struct {
    int kind;
    float z;
  } drops[] = {{1, 1}, {2, 2}, {3, 0}, {0, 1}, {1, 2}};
  // The index rises by one before each drop; the kind is its remainder by 4 and the point its
  // remainder by 3. The third drop is thus kind 3 at point 0, and the fourth kind 0 at point 1.
  for (const auto& d : drops) {
    Object* drink = machine.AddJuice();
    ASSERT_TRUE(drink);
    EXPECT_EQ(KindShown(*drink), d.kind);
    EXPECT_FLOAT_EQ(drink->transform().position().z, d.z);
  }
  EXPECT_EQ(Played("hit"), 5);
}

TEST_F(DrinksTest, OneSpawnPointTakesEveryDrinkAndEachIsPushedOutOfTheFront) {
  VendingMachine& machine = Machine(1);
  Object* first = machine.AddJuice();
  Run(0.5f);
  // Facing +X at 3 units a second: half a second carries it 1.5 out.
  EXPECT_NEAR(first->transform().position().x, 2.5f, 0.1f);
  // Its position is compared exactly because no frame has run since the drop, so the push has not
  // moved it yet. The kinds still advance although the point stays the same.
  Object* second = machine.AddJuice();
  EXPECT_EQ(second->transform().position(), Vec3(1, 0.3f, 0));
  EXPECT_EQ(KindShown(*first), 1);
  EXPECT_EQ(KindShown(*second), 2);
}

TEST_F(DrinksTest, AMachineWithoutSpawnPointsDropsNothing) {
  // With no points to take in turn AddJuice returns null before it makes a drink or plays the
  // sound.
  EXPECT_EQ(Machine(0).AddJuice(), nullptr);
  EXPECT_EQ(Played("hit"), 0);
}

TEST_F(DrinksTest, TheHolderShowsOneModelAtATimeAndOnlyKindsItHas) {
  Object& o = game().Instantiate(Drink(), Vec3{0}, engine::kIdentity);
  auto& holder = *o.GetComponentInChildren<DrinkModel>();
  Object* first = holder.Create(2);
  Object* second = holder.Create(3);
  ASSERT_TRUE(first && second);
  // The old model is only marked here and is still readable; it leaves the holder's children once
  // frames run, which is why they are counted after the Run below.
  EXPECT_TRUE(first->destroying());
  EXPECT_EQ(second->parent(), &holder.object());
  // Valid kinds are 0 to 3. A refused call leaves the current model and its number as they were,
  // so GetNo still gives 3.
  EXPECT_EQ(holder.Create(4), nullptr);
  EXPECT_EQ(holder.Create(-1), nullptr);
  EXPECT_EQ(holder.GetNo(), 3);
  Run(0.1f);
  EXPECT_EQ(holder.object().children().size(), 1u);
}

TEST_F(DrinksTest, ADrinkSetOutShowsItsKindFromTheStart) {
  Object& o = game().Instantiate(Drink(), Vec3{0}, engine::kIdentity);
  // No is set after the component is added but before the first frame, in time for it to pick the
  // model.
  o.AddComponent<CreateDrink>().No = 2;
  Run(0.1f);
  EXPECT_EQ(KindShown(o), 2);
}

TEST_F(DrinksTest, YBuysADrinkOnlyFromAMachineInReach) {
  VendingMachine& machine = Machine(1);
  // Neither the flag nor the machine is set yet, so the press must leave the index, which counts
  // the drops, at 0.
  player().OnAisatsu_Y();
  EXPECT_EQ(machine.index, 0);
  player().VendingMachineF = true;
  player().VendingMachineObj = &machine.object();
  player().OnAisatsu_Y();
  EXPECT_EQ(machine.index, 1);
  EXPECT_EQ(Played("hit"), 1);
}

TEST_F(DrinksTest, AShotOrASwingAtTheMachineDropsADrinkAndAStrayBlowDoesNot) {
  VendingMachine& machine = Machine(1);
  player().AttackHit(&machine.object(), Vec3{0}, false);  // no attack under way
  EXPECT_EQ(machine.index, 0);
  // The last argument marks a shot, which counts without an attack under way. A swing passes false
  // and counts only while AttackFlag is set, so the two together bring the index to 2.
  player().AttackHit(&machine.object(), Vec3{0}, true);
  player().AttackFlag = true;
  player().AttackHit(&machine.object(), Vec3{0}, false);
  EXPECT_EQ(machine.index, 2);
}

}  // namespace
