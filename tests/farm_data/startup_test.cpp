// Start-up and shut-down of the farm data model.
#include "farm/data/startup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "farm/data/UDatabaseCustom.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

TEST(StartupTest, RegistersEveryClassButTheAbstractFarmBase) {
  ASSERT_TRUE(FarmLibraryStartup());
  const auto classes = StartupClasses();
  ASSERT_EQ(classes.size(), 93u);
  std::set<std::string> names;
  for (const platform::ClassInfo* cls : classes) {
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(platform::FindClass(cls->name), cls) << cls->name;
    names.insert(cls->name);
  }
  EXPECT_EQ(names.size(), classes.size());
  EXPECT_STREQ(classes.front()->name, "TDefinedStream");
  EXPECT_STREQ(classes[1]->name, "TOtherFertV6");
  EXPECT_STREQ(classes[46]->name, "TFarmDataV6");
  EXPECT_STREQ(classes.back()->name, "TSuppItem");
  EXPECT_EQ(platform::FindClass("TFarmV6"), nullptr);
}

TEST(StartupTest, StartUpObjectsLiveUntilShutDown) {
  ASSERT_TRUE(FarmLibraryStartup());
  ASSERT_TRUE(FarmLibraryStartup());  // a second start-up does nothing
  TFarmDataV6* farm = StartupFarm();
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->ChildCount(), 0);  // created empty, without new-farm defaults
  EXPECT_EQ(farm->FarmType, 0);
  ASSERT_NE(StartupCustomDatabase(), nullptr);
  EXPECT_EQ(StartupCustomDatabase()->ChildCount(), 0);
  ReportStringTables.BlockComments(1, 0) = "a farm note";
  ModelWorkingArrays.ModelRunNote = "a run note";

  FarmLibraryShutdown();
  EXPECT_FALSE(FarmLibraryStarted());
  EXPECT_EQ(StartupFarm(), nullptr);
  EXPECT_EQ(StartupCustomDatabase(), nullptr);
  // The model state's strings are released with the rest.
  EXPECT_EQ(ReportStringTables.BlockComments(1, 0), "");
  EXPECT_EQ(ModelWorkingArrays.ModelRunNote, "");
  EXPECT_NE(platform::FindClass("TBlockV6"), nullptr);  // registrations stay
  FarmLibraryShutdown();                                // nothing more to free
}

}  // namespace
}  // namespace tarvo::farm
