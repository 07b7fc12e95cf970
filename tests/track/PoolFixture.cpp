/*
 * Registers FakeTile as an engine component under the name "FakeTile".
 */
#include "PoolFixture.h"

ENGINE_COMPONENT(test::FakeTile, "FakeTile") {}
