// Component lookups remember each type's cast: the answers must stay those of dynamic_cast, whatever the
// order of the lookups, for bases, derived types, second bases at an offset, and absent types.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

struct Named {  // an interface beside Component: it sits at an offset inside the objects that carry it
  virtual ~Named() = default;
  int tag = 0;
};
struct Base : engine::Cloneable<Base> {
  int base = 1;
};
struct Derived : engine::Cloneable<Derived, Base> {
  int derived = 2;
};
struct WithName : engine::Cloneable<WithName>, Named {
  double pad[3] = {};
};
struct DerivedWithName : engine::Cloneable<DerivedWithName, Derived>, Named {};

// Many distinct types, so that the types remembered for one lookup share places.
template <int K>
struct Many : engine::Cloneable<Many<K>> {
  int k = K;
};

template <class T>
T* Direct(const engine::GameObject& o) {
  for (const auto& c : o.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void ExpectSame(const engine::GameObject& o) {
  EXPECT_EQ(o.GetComponent<T>(), Direct<T>(o)) << o.name();
}

template <int... K>
void AddMany(engine::GameObject& o, std::integer_sequence<int, K...>) {
  (o.AddComponent<Many<K>>(), ...);
}

template <int... K>
void ExpectManySame(const engine::GameObject& o, std::integer_sequence<int, K...>) {
  ((ExpectSame<Many<K>>(o), ExpectSame<Named>(o)), ...);
}

TEST(ComponentLookup, AnswersAsACastWouldWhateverWasAskedBefore) {
  engine::Runtime rt;
  engine::GameObject& plain = rt.CreateObject("plain");
  plain.AddComponent<Base>();
  engine::GameObject& derived = rt.CreateObject("derived");
  derived.AddComponent<Derived>();
  engine::GameObject& named = rt.CreateObject("named");
  named.AddComponent<Base>();
  auto& withName = named.AddComponent<WithName>();
  withName.tag = 5;
  engine::GameObject& both = rt.CreateObject("both");
  both.AddComponent<DerivedWithName>().tag = 6;
  engine::GameObject& none = rt.CreateObject("none");

  const engine::GameObject* objects[] = {&plain, &derived, &named, &both, &none};
  for (int round = 0; round < 3; ++round) {  // the first round fills what is remembered, the others read it
    for (const engine::GameObject* o : objects) {
      ExpectSame<Base>(*o);
      ExpectSame<Derived>(*o);
      ExpectSame<WithName>(*o);
      ExpectSame<DerivedWithName>(*o);
      ExpectSame<Named>(*o);
      ExpectSame<const Named>(*o);
    }
  }
  // The interface is found at its own address inside the object, not at the Component's.
  ASSERT_NE(named.GetComponent<Named>(), nullptr);
  EXPECT_EQ(named.GetComponent<Named>(), static_cast<Named*>(&withName));
  EXPECT_EQ(named.GetComponent<Named>()->tag, 5);
  EXPECT_EQ(both.GetComponent<Named>()->tag, 6);
  EXPECT_EQ(both.GetComponent<Base>()->base, 1);
  EXPECT_EQ(both.GetComponentsInChildren<Named>().size(), 1u);
}

TEST(ComponentLookup, ManyTypesSharingPlacesStillAnswerRight) {
  engine::Runtime rt;
  engine::GameObject& low = rt.CreateObject("low");
  engine::GameObject& high = rt.CreateObject("high");
  AddMany(low, std::make_integer_sequence<int, 40>{});
  high.AddComponent<WithName>();
  AddMany(high, std::integer_sequence<int, 20, 25, 30, 35, 39>{});
  for (int round = 0; round < 2; ++round) {
    ExpectManySame(low, std::make_integer_sequence<int, 40>{});
    ExpectManySame(high, std::make_integer_sequence<int, 40>{});
  }
  EXPECT_EQ(low.GetComponent<Many<17>>()->k, 17);
  EXPECT_EQ(high.GetComponent<Many<17>>(), nullptr);
}

}  // namespace
