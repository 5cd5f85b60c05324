#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "fixture.h"
#include "soak_driver.h"

// A bounded soak on every change; GD_SOAK_KEYS and GD_SOAK_SEED widen it.
TEST(Soak, RandomKeysBreakNoPromise) {
  const char* keys_env = std::getenv("GD_SOAK_KEYS");
  const char* seed_env = std::getenv("GD_SOAK_SEED");
  const uint64_t keys = keys_env ? std::strtoull(keys_env, nullptr, 10) : 100000;
  const uint32_t seed = seed_env ? static_cast<uint32_t>(std::strtoul(seed_env, nullptr, 10)) : 20261221;
  std::printf("soak seed %u, %llu keys\n", seed, static_cast<unsigned long long>(keys));
  const SoakReport r = RunSoak(seed, keys);
  EXPECT_EQ(r.failure, "") << "seed " << seed;
  EXPECT_EQ(r.keys, keys);
  EXPECT_GT(r.runs, 0u) << "the soak never finished a run";
  EXPECT_GT(r.tunnels, 0u) << "the soak never entered a tunnel";
}

// The checks themselves must catch a broken promise.
TEST_F(GameTest, SoakChecksCatchBrokenState) {
  EXPECT_EQ(CheckInvariants(), "");
  STATMENUOPEN = 1;
  EXPECT_NE(CheckInvariants(), "");
  STATMENUOPEN = FALSE;
  GAMESTATE = CELLAR;
  PX = 5;
  PY = 5;  // a wall-filled (zeroed) map: not walkable
  EXPECT_EQ(CheckInvariants(), "the player on a cell that is not walkable");
  MAPGRID(5, 5).WALKABLE = TRUE;
  EXPECT_EQ(CheckInvariants(), "");
  HP = std::nanf("");
  EXPECT_EQ(CheckInvariants(), "a pool is not finite");
}
