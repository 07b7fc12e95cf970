/*
 * Checks that each type used with the singleton template gets one instance of its own, reached at
 * the same address on each call, and that a class deriving from its own singleton shares the
 * instance the template hands out.
 */
#include <gtest/gtest.h>

#include "framework/Singleton.h"

using namespace game;

namespace {
struct Counter {
    int value = 0;
};
struct Other {
    int value = 0;
};
// The one shape in which a class derives from its own singleton.
struct Derived : Singleton<Derived> {
    int value = 7;
};
}  // namespace

TEST(SingletonTest, OneInstancePerType) {
    Counter& a = Singleton<Counter>::GetSingleton();
    a.value = 5;
    EXPECT_EQ(&a, &Singleton<Counter>::GetSingleton());
    EXPECT_EQ(Singleton<Counter>::GetSingleton().value, 5);
    EXPECT_NE(static_cast<void*>(&Singleton<Other>::GetSingleton()), static_cast<void*>(&a));
    EXPECT_EQ(&Derived::GetSingleton(), &Singleton<Derived>::GetSingleton());
    EXPECT_EQ(Derived::GetSingleton().value, 7);
}
