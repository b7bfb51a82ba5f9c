#pragma once
// Small footprint calculators: the race aggregate and seed rows, the share of an animal type's
// emissions that falls on each product, the milk allocation fraction of dairy and the share of
// intake kept by the breeding stock. None of them fails or reports.
#include <cstdint>

#include "farm/data/model_state.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

// The four outputs of SplitProductEmissions, 1..4.
using ProductSplit = Table<double, 5>;

// Emission and energy rows of race aggregate and seed. Shares are [block][category] rows; areas
// and seed rates (kg/ha) are per block 1..BlockCount; PastoralTypeArea is per animal type (ha).
// Both rows are cleared first.
void CalcRaceAndSeedEnergy(int32_t RaceAggre, int32_t SeedWeight, int BlockCount,
                           const BlockGHGRows& BlockGHGShares, const GHGRow& FarmMeanShares,
                           const PerBlock<double>& BlockArea, const PerType<double>& PastoralTypeArea,
                           const PerBlock<double>& BlockSeedRate, GHGRow& Emission, GHGRow& Energy);

// Share of dairy emissions that goes to milk: the entered percent when there is one, else the
// fraction from milk solids against meat sold, kept within 0.5..0.95.
double CalcMilkAllocationFactor(double FatPercent, double ProteinPercent, double MilkMass, double Meat1,
                                double Meat2, int32_t EnteredAllocation);

// Share of intake of N head kept as breeding stock of weight X with replacements of weight Y at
// rate P percent.
double CalcShareOfIntake(int32_t N, double X, double Y, double P);

// Share of deer emissions that goes to velvet and antler (the rest to venison).
double CalcDeerProductShare(bool PriceUse, double Venison, double Antler, double Velvet, double PriceVenison,
                            double PriceVelvet, int32_t EnteredAllocation);

// Share of sheep emissions that goes to wool (the rest to meat).
double CalcSheepProductShare(bool PriceUse, double LambMeat, double OtherMeat, double WoolQ1, double WoolQ2,
                             double WoolF1, double WoolF2, double WoolF3, double PriceMeatOther,
                             double PriceMeatLamb, double PriceWoolOther, double PriceWoolLamb,
                             int32_t EnteredAllocation);

// Splits the totals E and F of an animal type between four products; M of O sets the first
// group's share. When O is not positive the outputs keep what the caller had in them.
void SplitProductEmissions(double E, double F, double G, double H, double L, double M, double O,
                           ProductSplit& EOut, ProductSplit& FOut);

}  // namespace tarvo::farm
