#pragma once
// Nitrification inhibitor (DCD) on one block: how much of the urine N leaching it avoids, by animal
// class and month, from up to three applications. The farm-wide form follows each application through
// the grazing rotation; the block form counts the application month only. Results go into the block
// model's tables that the caller passes; nothing is kept here.
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/science/climate.h"

namespace tarvo::farm {

struct DCDBlockInputs {
  int BlockNo = 1;                 // 1..30
  PerType<double> AnimalPresence;  // a class counts when above 0
  MonthValues Temperature{};       // deg C
  MonthValues S{};                 // water-balance series taken as S / 600
  MonthValues W{};                 // water-balance series read in the month after application
};

struct DCDEffectTables {
  BlockByTypeByMonth<double> Efficacy;  // fraction of urine N leaching avoided; only raised
  BlockByTypeByMonth<double> LongTerm;  // long-term effect term; only raised
  BlockByMonth<double> MonthEfficacy;   // written when DCDNfertTime is set
};

double DCDHalfLifeDays(double t);
double DCDDrainageTerm(double w, double s);
// A fraction 0..1.
double DCDEfficacy(double longTermPercent, double w, double s, double t);
double DCDLongTermEffect(double longTermPercent);

// Farm settings when they hold data, else the block's; count is the number of applications processed.
void CalcDCDEffect(TDCDV6& farmDCD, TDCDV6& blockDCD, const DCDBlockInputs& in, DCDEffectTables& tables,
                   int& count);
void CalcDCDRotationEffect(TDCDV6& farmDCD, int startMonth, int rotationDays, const DCDBlockInputs& in,
                           DCDEffectTables& tables);

}  // namespace tarvo::farm
