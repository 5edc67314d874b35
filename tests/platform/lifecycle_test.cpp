/*
 * Checks that activation events are passed on only when the state really changes, and that the
 * handler list can be altered from inside a handler. Each test registers lambdas that leave a
 * trace in a local variable, raises events and compares the trace.
 */
#include "platform/lifecycle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LifecycleTest, EventsArePairedAndHandlersRunInRegistrationOrder) {
  Lifecycle life;
  std::string log;
  life.on_deactivate("zeta", [&] { log += "z"; });
  life.on_deactivate("alpha", [&] { log += "a"; });
  life.on_deactivate("zeta", [&] { log += "Z"; });  // same key: ignored
  life.on_activate("b", [&] { log += "+"; });
  life.on_network_change("n", [&] { log += "n"; });

  life.raise_activate();  // already active: nothing
  EXPECT_EQ(log, "");
  life.raise_deactivate();
  life.raise_deactivate();  // already inactive: nothing
  EXPECT_FALSE(life.active());
  life.raise_activate();
  life.raise_activate();
  life.raise_network_change();
  EXPECT_TRUE(life.active());
  EXPECT_EQ(log, "za+n");
}

TEST(LifecycleTest, HandlersMayRegisterAndClearWhileRunning) {
  Lifecycle life;
  int runs = 0;
  life.on_deactivate("first", [&] {
    ++runs;
    life.on_deactivate("late", [&] { runs += 10; });
  });
  life.on_deactivate("second", [&] { life.clear(); });
  life.on_deactivate("third", [&] { ++runs; });
  life.raise_deactivate();
  // "third" still runs although "second" cleared the handlers before it, and "late" does not join
  // the running pass: 1 + 1 = 2, not 12.
  EXPECT_EQ(runs, 2);
  life.raise_activate();
  life.raise_deactivate();
  EXPECT_EQ(runs, 2);  // cleared
}

}  // namespace
