// The in-stream decay rate of each constituent's rule, by decay switch and flow.
#include <gtest/gtest.h>

#include "reaches/quorrel/reach_network.h"

namespace tarvo::reaches {
namespace {

// One call of DecayRate: the rule, switch, count and flow go in, expected is the rate that must
// come back, and what labels a failure.
struct DecayCase {
  const char* what;
  DecayRule rule;
  int16_t decaySwitch;
  int16_t count;
  float flow;
  float expected;
};

TEST(DecayRate, ByRuleSwitchAndFlow) {
  // Coefficients 0.1, 0.2, 0.3 (power law: k1 = 0.1, k2 = 0.2); thresholds 1 and 10.
  const DecayCase cases[] = {
      {"power law", DecayRule::PowerOnly, 1, 2, 32.0f, 0.2f},  // 0.1 x 32^0.2
      {"power law at zero flow takes 0.0001", DecayRule::PowerOrFlowClass, 1, 2, 0.0f, 0.015848932f},
      {"phosphorus low flow", DecayRule::PowerOrLowFlow, 2, 3, 0.99f, 0.1f},
      {"phosphorus flow of 1", DecayRule::PowerOrLowFlow, 2, 3, 1.0f, 0.0f},
      {"class below the first threshold", DecayRule::PowerOrFlowClass, 2, 3, 0.5f, 0.1f},
      {"class at the first threshold", DecayRule::PowerOrFlowClass, 2, 3, 1.0f, 0.1f},
      {"second class", DecayRule::PowerOrFlowClass, 2, 3, 5.0f, 0.2f},
      {"highest class", DecayRule::PowerOrFlowClass, 2, 3, 50.0f, 0.3f},
      {"one coefficient has no classes", DecayRule::PowerOrFlowClass, 2, 1, 50.0f, 0.1f},
      {"E. coli has no switch 2", DecayRule::PowerOnly, 2, 3, 0.5f, 0.0f},
      {"other switch", DecayRule::PowerOrLowFlow, 3, 3, 0.5f, 0.0f},
      {"sediment never decays", DecayRule::None, 1, 2, 32.0f, 0.0f},
  };
  for (const auto& c : cases) {
    // Model and network are built anew for each row, so no setting carries over; the network only
    // points to the model, which must therefore outlive it.
    ReachModel model{};
    model.decay = c.rule;
    ReachNetwork net;
    net.model = &model;
    net.params.decaySwitch = c.decaySwitch;
    net.params.decayCount = c.count;
    // All three coefficients are set whatever the count, so the row with count 1 at flow 50 must
    // give 0.1, not 0.3.
    net.params.k[0] = 0.1f, net.params.k[1] = 0.2f, net.params.k[2] = 0.3f;
    // A flow equal to a threshold stays in the lower class: 1 gives 0.1, 5 gives 0.2.
    net.params.threshold[0] = 1.0f, net.params.threshold[1] = 10.0f;
    // Compares within 4 ULPs, since a power such as 32^0.2 is rounded; a mismatch does not stop
    // later rows.
    EXPECT_FLOAT_EQ(DecayRate(net, c.flow), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace tarvo::reaches
