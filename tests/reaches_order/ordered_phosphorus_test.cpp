// A reach file ordered by hydOrderS gives the phosphorus load model the same tables as the same
// reaches written in order by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/work_dir.h"
#include "tarvo/hydOrderS.h"
#include "tarvo/rQuorrelP.h"

namespace tarvo::reaches {
namespace {

using tarvo::testing::ReadFile;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

using HydOrderS = hydOrderSFunction;
using ReachLoad3 = rquorrelPFunction;

// Six reaches: 1 and 2 join in reservoir 3, tributary 4 joins below it, 5 decays, 6 is the outlet.
// Per record: seq type from to F Q T H upArea localArea concFactor | 2 sources | 1 delivery value |
// 2 attributes | 4 extra loads | 4 extra areas.
constexpr const char* kHeader = "seq,type,from,to,F,Q,T,H,...\n";
constexpr const char* kReach[] = {
    "1 1 10 12 1 1 0 0 1000000 1000000 0.0315576  1 2  3  1 10  1 0 0 0  0.5 0 0 0\n",
    "2,1,11,12,1,1,0,0,2000000,1000000,0.0315576, 1,0, 4, 2,10, 0,0,0,0, 0,0,0,0\n",
    "3 2 12 13 1 1 0 1 3000000 1000000 0.0315576\n   0 4  3  3 10  0 0 0 0  0 0 0 0\n",
    "4 1 14 13 1 1 0 0 1000000 1000000 0.0315576  0.5 0  3  4 10  0 0 0 0  0 0 0 0\n",
    "5 1 13 15 0.5 1 1 0 5000000 1000000 0.0315576  1 0  3  5 10  0 0 0 0  0 0 0 0\n",
    "6 1 15 16 1 1 0 0 6000000 2000000 0.0315576  0 0  3  6 10  0 0 0 0  0 0 0 0\n",
};
// An earlier, wrong record of reach 5: the later one replaces it.
constexpr const char* kStaleReach5 =
    "5 1 13 15 1 1 1 0 5000000 1000000 0.0315576  9 9  3  5 10  0 0 0 0  0 0 0 0\n";

constexpr const char* kParameters =
    "phosphorus parameters\nsources\nname coefficient alpha factor\n"
    "'src one' 2.0 0.6931472 1.0\n'src two' 1.0 0.0 0.5\n"
    "delivery\nlabel mean\nx1 3.0\n"
    "reservoir\nK 1.0 9.0\n"
    "decay\nswitch 1\nnk 2\nk 1.3862944 0.0\n";

constexpr int32_t kSources = 2, kDelivery = 1, kAttributes = 2;
constexpr int32_t kReals = 7 + kSources + kDelivery + kAttributes + 8;

TEST(OrderedReachFile, PhosphorusLoadsMatchTheHandOrderedFile) {
  WorkDir dir;
  auto order = tarvo::testing::LoadDeliverable("hydOrderS");
  auto load = tarvo::testing::LoadDeliverable("rQuorrelP");
  ASSERT_TRUE(order.IsLoaded());
  if (!load.IsLoaded()) GTEST_SKIP() << "librQuorrelP.so is not built";
  auto orderS = reinterpret_cast<HydOrderS>(order.EntryPoint("hydOrderS"));
  auto rquorrelP = reinterpret_cast<ReachLoad3>(load.EntryPoint("rquorrelP"));
  ASSERT_NE(orderS, nullptr);
  ASSERT_NE(rquorrelP, nullptr);

  std::string inOrder = kHeader;
  for (const char* r : kReach) inOrder += r;
  const std::string shuffled = std::string(kHeader) + kStaleReach5 + kReach[5] + kReach[2] + kReach[0] +
                               kReach[4] + kReach[3] + kReach[1];
  WriteFile("in_order.csv", inOrder);
  WriteFile("shuffled.csv", shuffled);
  WriteFile("params.txt", kParameters);

  const std::string shuffledName = "shuffled.csv", orderedName = "ordered.csv";
  ::testing::internal::CaptureStderr();
  orderS(shuffledName.data(), static_cast<int32_t>(shuffledName.size()), orderedName.data(),
         static_cast<int32_t>(orderedName.size()), &kReals);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("sequence number 5"), std::string::npos);

  auto run = [&](const std::string& reaches, const std::string& out) {
    const std::string params = "params.txt";
    rquorrelP(reaches.data(), static_cast<int32_t>(reaches.size()), params.data(),
              static_cast<int32_t>(params.size()), out.data(), static_cast<int32_t>(out.size()), &kSources,
              &kDelivery, &kAttributes);
    return ReadFile("quorrelP.dat");
  };
  const std::string handDiagnostics = run("in_order.csv", "hand_loads.csv");
  const std::string orderedDiagnostics = run("ordered.csv", "ordered_loads.csv");
  const std::string handLoads = ReadFile("hand_loads.csv");
  ASSERT_NE(handLoads.find("\n"), std::string::npos);
  EXPECT_EQ(ReadFile("ordered_loads.csv"), handLoads);
  EXPECT_EQ(orderedDiagnostics, handDiagnostics);
}

}  // namespace
}  // namespace tarvo::reaches
