#pragma once
// The fertiliser sections of a block: one monthly fertiliser input (soluble fertiliser, nutrient
// forms, fertiliser products, lime, organic inputs), the block's fertiliser list and its lime of
// earlier years. HasData tells the caller that something was entered.
#include <string>

#include "farm/data/UDataFertiliser.h"

namespace tarvo::farm {

// Leaves the message as found (callers hand it empty); a failure names the input group. The four
// flags and the block area go to the lime rule.
bool CheckFertiliserInputs(const TMonthFertInputV6& Input, bool PreviousYears, bool CropLimeTwoYears,
                           bool CropPreviousYear, bool CropCurrentYear, double Area, bool& HasData,
                           std::string& Msg);
bool CheckFertFormInputs(const TFertFormV6& Form, bool& HasData, std::string& Msg);
bool CheckSolubleFertInputs(const TSolubleFertV6& Fert, bool& HasData, std::string& Msg);
bool CheckOtherFertInputs(const TOtherFertV6& Fert, bool& HasData, std::string& Msg);
bool CheckMonthLimeInputs(const TLimeV6& Lime, bool PreviousYears, bool CropLimeTwoYears,
                          bool CropPreviousYear, bool CropCurrentYear, double Area, bool& HasData,
                          std::string& Msg);
// The products added with the fertiliser calculator. Clears the message.
bool CheckFertiliserItem(const TFertV6& Fert, bool& HasData, std::string& Msg);
// Clears the message and HasData; sets the fertiliser pane code.
bool CheckFertiliserList(const TFertListV6& List, bool& HasData, std::string& Msg);

}  // namespace tarvo::farm
