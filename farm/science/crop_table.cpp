/*
 * Holds the crop parameter tables and computes from them a crop's growth over a calendar, its dry
 * matter and its nutrient contents. Table lookups by the functions go through one bounds-checked
 * reader, which gives 0 for an unknown crop or column, so the formulas have to cope with zeros.
 * The calendar walk picks a growth curve for each month, then rescales earlier months when a crop
 * ends or is cultivated. The yield partition splits a yield into product, removed, residue and
 * root dry matter, and then hands these to the nutrient calculation. Nothing here keeps state
 * between calls: results go back as return values or through reference parameters, some of which
 * are also inputs.
 */
#include "farm/science/crop_table.h"

#include <algorithm>
#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/science/runoff_growth.h"

namespace tarvo::farm {

// Rows marked "(given)" are measured crop data; every other row holds representative values of the
// project's own, in the ranges and units of the columns (yields t/ha on the row's yield basis,
// concentrations in percent, crop ages in the units of the growth curves). Column 0 is unused.
// clang-format off
const double CropParameterTable[CropCount + 1][CropColumnCount + 1] = {
    {},
    {0, 1, 8, 0.87, 10.5, 0.143, 4e-05, 36, 7.2, 0.9, 0.5, 1.2, 0.1, 1, 66.667, 50, 60, 18, 4, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 16, 130},  // 1 Barley (spring) (given)
    {0, 2, 11, 0.86, 13, 0.3, 1e-05, 45, 9, 0.9, 0.5, 1.4, 0.1, 1.5, 66.667, 70, 100, 25, 5, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 40, 25},  // 2 Maize (short)
    {0, 3, 12, 0.86, 13, 0.3, 1e-05, 50, 10, 0.9, 0.5, 1.4, 0.1, 1.5, 66.667, 80, 110, 28, 5.5, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 42, 25},  // 3 Maize (medium)
    {0, 4, 13, 0.86, 13, 0.3, 1e-05, 55, 11, 0.9, 0.5, 1.4, 0.1, 1.6, 66.667, 90, 120, 31, 6, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 44, 25},  // 4 Maize (long)
    {0, 5, 6, 0.87, 10, 0.13, 4e-05, 38, 7.5, 0.9, 0.5, 1.7, 0.1, 1, 66.667, 52, 62, 18, 4, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 16, 110},  // 5 Oats (spring)
    {0, 6, 7, 0.87, 10, 0.13, 4e-05, 44, 8.5, 0.9, 0.5, 1.7, 0.1, 1, 66.667, 60, 72, 21, 4, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 16, 110},  // 6 Oats (autumn)
    {0, 7, 8, 0.86, 12, 0.15, 4e-05, 38, 7.5, 0.9, 0.5, 1.9, 0.1, 1, 66.667, 52, 62, 18, 4, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 16, 150},  // 7 Wheat (spring)
    {0, 8, 10, 0.86, 12, 0.15, 4e-05, 46, 9, 0.9, 0.5, 1.9, 0.1, 1, 66.667, 62, 74, 21, 4, 1, 0, 1, 0.4, 0.47, 0.17, 0.09, 0.12, 0.06, 0, 0.04, 1.4, 0.14, 0.3, 0.08, 0.05, 0, 30, 12, 21, 36, 0, 16, 150},  // 8 Wheat (autumn)
    {0, 9, 12, 0.11, 11, 0.45, 1e-05, 50, 8.33333, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 80, 100, 30, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 4},  // 9 Broccoli (winter/spring)
    {0, 10, 10, 0.11, 11, 0.45, 1e-05, 42, 7, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 67.2, 84, 25.2, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 4},  // 10 Broccoli (summer)
    {0, 11, 15, 0.15, 11, 0.45, 1e-05, 60, 10, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 96, 120, 36, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 5},  // 11 Brussel Sprouts
    {0, 12, 60, 0.08, 11, 0.45, 1e-05, 55, 9.16667, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 88, 110, 33, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 3},  // 12 Cabbage (winter/spring)
    {0, 13, 50, 0.08, 11, 0.45, 1e-05, 45, 7.5, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 72, 90, 27, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 3},  // 13 Cabbage (summer)
    {0, 14, 30, 0.08, 11, 0.45, 1e-05, 55, 9.16667, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 88, 110, 33, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 3},  // 14 Cauliflower (winter/spring)
    {0, 15, 25, 0.08, 11, 0.45, 1e-05, 45, 7.5, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 72, 90, 27, 3, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 3},  // 15 Cauliflower(summer)
    {0, 16, 40, 0.05, 11, 0.45, 1e-05, 30, 5, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 48, 60, 18, 3, 1, 0, 2, 0.015, 0.125, 0.03, 0.125, 0.01, 0.005, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 2},  // 16 Lettuce
    {0, 17, 20, 0.08, 11, 0.45, 1e-05, 28, 4.66667, 1.5, 2.5, 3.5, 0.15, 0.5, 33.3, 44.8, 56, 16.8, 3, 1, 0, 2, 0.024, 0.2, 0.048, 0.2, 0.016, 0.008, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 0, 60, 2},  // 17 Spinach
    {0, 18, 12, 0.1, 12, 0.55, 0, 45, 7.5, 2, 1.5, 3.5, 0.2, 0.7, 50, 63, 76.5, 22.5, 3, 1, 150, 1, 0.4, 1.2, 0.2, 0.15, 0.15, 0.02, 0, 0.2, 1.5, 0.2, 1.2, 0.3, 0.05, 0, 30, 12, 21, 36, 0, 30, 100},  // 18 Beans (green)
    {0, 19, 2.5, 0.88, 12, 0.4, 0, 55, 9.16667, 2, 1.5, 3.5, 0.2, 0.7, 50, 77, 93.5, 27.5, 3, 1, 120, 1, 0.4, 1.2, 0.2, 0.15, 0.15, 0.02, 0, 0.2, 1.5, 0.2, 1.2, 0.3, 0.05, 0, 30, 12, 21, 36, 0, 30, 100},  // 19 Beans (dried)
    {0, 20, 2, 0.88, 12, 0.4, 0, 50, 8.33333, 2, 1.5, 3.5, 0.2, 0.7, 50, 70, 85, 25, 3, 1, 110, 1, 0.4, 1.2, 0.2, 0.15, 0.15, 0.02, 0, 0.2, 1.5, 0.2, 1.2, 0.3, 0.05, 0, 30, 12, 21, 36, 0, 30, 60},  // 20 Lentils
    {0, 21, 8, 0.22, 12, 0.5, 0, 40, 6.66667, 2, 1.5, 3.5, 0.2, 0.7, 50, 56, 68, 20, 3, 1, 130, 1, 0.4, 1.2, 0.2, 0.15, 0.15, 0.02, 0, 0.2, 1.5, 0.2, 1.2, 0.3, 0.05, 0, 30, 12, 21, 36, 0, 30, 220},  // 21 Peas (green)
    {0, 22, 4, 0.86, 12, 0.45, 0, 45, 7.5, 2, 1.5, 3.5, 0.2, 0.7, 50, 63, 76.5, 22.5, 3, 1, 140, 1, 0.4, 1.2, 0.2, 0.15, 0.15, 0.02, 0, 0.2, 1.5, 0.2, 1.2, 0.3, 0.05, 0, 30, 12, 21, 36, 0, 30, 220},  // 22 Peas (dried)
    {0, 23, 20, 0.3, 9, 0.84, 1e-06, 50, 8.33333, 1, 2, 1.8, 0.1, 0.5, 33.3, 70, 95, 27.5, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 120, 2000},  // 23 Kumara
    {0, 24, 53, 0.226, 10.5, 0.84, 1e-06, 40, 7, 1, 2, 1.8, 0.1, 0.5, 33.3, 55, 75, 23, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 147, 100},  // 24 Potato (short) (given)
    {0, 25, 60, 0.22, 10.5, 0.84, 1e-06, 48, 8, 1, 2, 1.8, 0.1, 0.5, 33.3, 67.2, 91.2, 26.4, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 120, 2500},  // 25 Potato (medium)
    {0, 26, 70, 0.22, 10.5, 0.84, 1e-06, 55, 9.16667, 1, 2, 1.8, 0.1, 0.5, 33.3, 77, 104.5, 30.25, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 120, 2500},  // 26 Potato (long)
    {0, 27, 50, 0.14, 12, 0.84, 1e-06, 42, 7, 1, 2, 1.8, 0.1, 0.5, 33.3, 58.8, 79.8, 23.1, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 120, 8},  // 27 Beets
    {0, 28, 60, 0.12, 12, 0.84, 1e-06, 45, 7.5, 1, 2, 1.8, 0.1, 0.5, 33.3, 63, 85.5, 24.75, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 120, 4},  // 28 Carrots
    {0, 29, 30, 0.2, 12, 0.84, 1e-06, 50, 8.33333, 1, 2, 1.8, 0.1, 0.5, 33.3, 70, 95, 27.5, 2, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 120, 5},  // 29 Parsnips
    {0, 30, 0.6, 0.9, 10, 0.05, 0, 45, 9, 2.5, 2.5, 4, 0.5, 0.8, 50, 80, 95, 25, 5, 1, 150, 1, 0.4, 1.2, 0.2, 1, 0.25, 0.05, 0, 0.25, 2, 0.25, 1.2, 0.25, 0.08, 0, 30, 12, 21, 36, 1, 20, 6},  // 30 Clover seed
    {0, 31, 1.5, 0.9, 10, 0.12, 0, 40, 8, 1.2, 0.9, 2, 0.4, 0.8, 50, 70, 85, 22, 4, 1, 0, 1, 0.35, 0.6, 0.2, 0.2, 0.12, 0.05, 0, 0.15, 1.8, 0.2, 0.35, 0.15, 0.2, 0, 30, 12, 21, 36, 1, 25, 20},  // 31 Ryegrass seed
    {0, 32, 60, 0.12, 11, 0.75, 0, 60, 10, 1, 1.8, 2.2, 0.12, 0.4, 33.3, 90, 120, 33, 3, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 90, 4},  // 32 Onions
    {0, 33, 20, 0.25, 11, 0.45, 0, 45, 7.5, 1, 1.8, 2.2, 0.12, 1, 33.3, 67.5, 90, 24.75, 3, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 90, 25},  // 33 Sweetcorn
    {0, 34, 20, 0.12, 11, 0.6, 0, 45, 7.5, 1, 1.8, 2.2, 0.12, 0.8, 33.3, 67.5, 90, 24.75, 3, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 90, 5},  // 34 Squash
    {0, 35, 80, 0.06, 11, 0.6, 0, 55, 9.16667, 1, 1.8, 2.2, 0.12, 0.8, 33.3, 82.5, 110, 30.25, 3, 1, 0, 1, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 0.3, 2.17, 0.09, 0.2, 0.1, 0.09, 0, 28, 9, 9, 21, 0, 90, 1},  // 35 Tomato
    {0, 36, 5, 0.15, 11, 0, 0, 35, 7, 1.5, 2.8, 2.8, 0.25, 0.8, 50, 10000, 10000, 20, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 0, 15, 5},  // 36 Brassica
    {0, 37, 6, 0.15, 11, 0, 0, 35, 7, 1.5, 3, 3, 0.25, 0.8, 50, 10000, 10000, 20, 4, 1, 150, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 0, 15, 120},  // 37 Lupins
    {0, 38, 4, 0.15, 11, 0, 0, 35, 7, 1.5, 2.5, 2.5, 0.25, 0.8, 50, 10000, 10000, 20, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 0, 15, 8},  // 38 Mustard
    {0, 39, 6, 0.15, 11, 0, 0, 35, 7, 1.5, 2, 2, 0.25, 0.8, 50, 10000, 10000, 20, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 0, 15, 120},  // 39 Oats and rye
    {0, 40, 4, 0.15, 11, 0, 0, 35, 7, 1.5, 2.8, 2.8, 0.25, 0.8, 50, 10000, 10000, 20, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 0, 15, 10},  // 40 Phacelia
    {0, 41, 12, 0.18, 11.5, 0.85, 0, 30, 6, 0.7, 1.68, 2.8, 0.1, 1, 100, 42, 66, 18, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 25},  // 41 Annual ryegrass
    {0, 42, 8, 0.25, 11, 0.85, 0, 36, 7.2, 0.7, 1.08, 1.8, 0.1, 1, 100, 50.4, 79.2, 21.6, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 120},  // 42 Forage barley (spring)
    {0, 43, 8, 0.25, 10.5, 0.85, 0, 38, 7.6, 0.7, 1.14, 1.9, 0.1, 1, 100, 53.2, 83.6, 22.8, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 120},  // 43 Forage oats (spring)
    {0, 44, 9, 0.25, 10.5, 0.85, 0, 44, 8.8, 0.7, 1.14, 1.9, 0.1, 1, 100, 61.6, 96.8, 26.4, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 120},  // 44 Forage oats (autumn)
    {0, 45, 17.5, 0.33, 12.5, 0.95, 0, 54, 11, 0.7, 0.7, 1.4, 0.1, 1.5, 100, 75, 120, 32, 6, 0.85, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 29, 40},  // 45 Maize silage (given)
    {0, 46, 8, 0.25, 10.5, 0.85, 0, 36, 7.2, 0.7, 1.14, 1.9, 0.1, 1, 100, 50.4, 79.2, 21.6, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 110},  // 46 Rye corn (spring)
    {0, 47, 9, 0.25, 10.5, 0.85, 0, 44, 8.8, 0.7, 1.14, 1.9, 0.1, 1, 100, 61.6, 96.8, 26.4, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 110},  // 47 Rye corn (autumn)
    {0, 48, 10, 0.3, 10.8, 0.85, 0, 38, 7.6, 0.7, 1.02, 1.7, 0.1, 1.1, 100, 53.2, 83.6, 22.8, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 130},  // 48 Triticale (spring)
    {0, 49, 11, 0.3, 10.8, 0.85, 0, 46, 9.2, 0.7, 1.02, 1.7, 0.1, 1.1, 100, 64.4, 101.2, 27.6, 4, 1, 0, 1, 0.33, 0.6, 0.06, 0.18, 0.16, 0.14, 0, 0.2, 0.92, 0.1, 0.18, 0.12, 0.14, 0, 32, 8, 10, 26, 1, 20, 130},  // 49 Triticale (autumn)
    {0, 50, 0, 0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 50 Cultivated fallow
    {0, 51, 0, 0, 10.5, 0, 0, 0, 0, 1, 2.5, 0, 0.7, 0.6, 0, 0, 0, 40, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0},  // 51 Grazed pasture (given)
    {0, 52, 0, 0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 52 Arable
    {0, 53, 0, 0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 53 Crops
    {0, 54, 0, 0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 54 No crop uptake
    {0, 55, 0, 0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 55 Bare ground
    {0, 56, 0, 0, 10.5, 0, 0, 30, 10, 2.5, 3.5, 0, 0, 0.8, 46.6, 75, 90, 40, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 18},  // 56 Regrowth seed clover
    {0, 57, 0, 0, 10.5, 0, 0, 30, 10, 1.2, 2, 0, 0, 0.8, 46.6, 75, 90, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 18},  // 57 Regrowth seed ryegrass
    {0, 58, 20, 0.15, 12.5, 0.94, -3e-05, 65, 19.1176, 0.8, 1, 1.6, 0.3, 1, 10000, 10000, 10000, 30.55, 4.7, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 1, 14, 1},  // 58 Fodder beets
    {0, 59, 12, 0.16, 12, 0.94, -3e-05, 61.3, 18, 0.8, 1, 3, 0.3, 1.2, 10000, 10000, 10000, 28.9, 4.7, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 1, 14, 5},  // 59 Kale (given)
    {0, 60, 8, 0.12, 12, 0.94, -3e-05, 45, 13.2353, 0.8, 1, 3.5, 0.3, 1, 10000, 10000, 10000, 21.15, 4.7, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 1, 14, 4},  // 60 Rape
    {0, 61, 14, 0.11, 12.5, 0.94, -3e-05, 60, 17.6471, 0.8, 1, 1.8, 0.3, 1, 10000, 10000, 10000, 28.2, 4.7, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 1, 14, 1},  // 61 Swedes
    {0, 62, 10, 0.09, 12.5, 0.94, -3e-05, 48, 14.1176, 0.8, 1, 2.2, 0.3, 0.8, 10000, 10000, 10000, 22.56, 4.7, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 1, 14, 1},  // 62 Turnips bulb
    {0, 63, 7, 0.1, 12, 0.94, -3e-05, 40, 11.7647, 0.8, 1, 3.2, 0.3, 0.8, 10000, 10000, 10000, 18.8, 4.7, 1, 0, 1, 0.3, 2.5, 0.6, 2.5, 0.2, 0.1, 1.5, 0.15, 2.2, 0.4, 1, 0.2, 0.3, 1, 35, 7, 9, 17, 1, 14, 2},  // 63 Turnips leafy
    {0, 64, 0, 0, 10.5, 0, 0, 30, 10, 1, 2.5, 0, 0, 0.6, 46.6, 75, 90, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 18},  // 64 Pasture (given)
    {0, 65, 0, 0, 10.5, 0, 0, 0, 0, 1, 2.5, 0, 0, 0.6, 46.6, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0},  // 65 Pasture fallow
    {0, 66, 0, 0, 10.5, 0, 0, 30, 10, 1, 2.5, 0, 0, 0.6, 46.6, 75, 90, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0},  // 66 Cut/grazed
};

// Row order must match CropParameterTable, because a crop number indexes both. The category text
// is also a key: RootFactorGroup compares it literally, so a respelled category drops to the
// factors for every other category.
const CropNameRow CropNameTable[CropCount + 1] = {
    {"", "", ""},
    {"Barley (spring)", "Grain crops", "grain"},
    {"Maize (short)", "Grain crops", "grain"},
    {"Maize (medium)", "Grain crops", "grain"},
    {"Maize (long)", "Grain crops", "grain"},
    {"Oats (spring)", "Grain crops", "grain"},
    {"Oats (autumn)", "Grain crops", "grain"},
    {"Wheat (spring)", "Grain crops", "grain"},
    {"Wheat (autumn)", "Grain crops", "grain"},
    {"Broccoli (winter/spring)", "Vegetables: greens", "fresh weight"},
    {"Broccoli (summer)", "Vegetables: greens", "fresh weight"},
    {"Brussel Sprouts", "Vegetables: greens", "fresh weight"},
    {"Cabbage (winter/spring)", "Vegetables: greens", "fresh weight"},
    {"Cabbage (summer)", "Vegetables: greens", "fresh weight"},
    {"Cauliflower (winter/spring)", "Vegetables: greens", "fresh weight"},
    {"Cauliflower(summer)", "Vegetables: greens", "fresh weight"},
    {"Lettuce", "Vegetables: greens", "fresh weight"},
    {"Spinach", "Vegetables: greens", "fresh weight"},
    {"Beans (green)", "Vegetables: legumes", "fresh weight"},
    {"Beans (dried)", "Vegetables: legumes", "grain"},
    {"Lentils", "Vegetables: legumes", "grain"},
    {"Peas (green)", "Vegetables: legumes", "fresh weight"},
    {"Peas (dried)", "Vegetables: legumes", "grain"},
    {"Kumara", "Vegetables: root crops", "fresh weight"},
    {"Potato (short)", "Vegetables: root crops", "fresh weight"},
    {"Potato (medium)", "Vegetables: root crops", "fresh weight"},
    {"Potato (long)", "Vegetables: root crops", "fresh weight"},
    {"Beets", "Vegetables: root crops", "fresh weight"},
    {"Carrots", "Vegetables: root crops", "fresh weight"},
    {"Parsnips", "Vegetables: root crops", "fresh weight"},
    {"Clover seed", "Seed crops", "seed weight"},
    {"Ryegrass seed", "Seed crops", "seed weight"},
    {"Onions", "Vegetables: other", "fresh weight"},
    {"Sweetcorn", "Vegetables: other", "cob fresh weight"},
    {"Squash", "Vegetables: other", "export fruit"},
    {"Tomato", "Vegetables: other", "fresh weight"},
    {"Brassica", "Green manure", "dry weight"},
    {"Lupins", "Green manure", "dry weight"},
    {"Mustard", "Green manure", "dry weight"},
    {"Oats and rye", "Green manure", "dry weight"},
    {"Phacelia", "Green manure", "dry weight"},
    {"Annual ryegrass", "Forages", "dry matter"},
    {"Forage barley (spring)", "Forages", "dry matter"},
    {"Forage oats (spring)", "Forages", "dry matter"},
    {"Forage oats (autumn)", "Forages", "dry matter"},
    {"Maize silage", "Forages", "dry matter"},
    {"Rye corn (spring)", "Forages", "dry matter"},
    {"Rye corn (autumn)", "Forages", "dry matter"},
    {"Triticale (spring)", "Forages", "dry matter"},
    {"Triticale (autumn)", "Forages", "dry matter"},
    {"Cultivated fallow", "Internal", "kg DM/ha/yr"},
    {"Grazed pasture", "Internal", "kg DM/ha/yr"},
    {"Arable", "Internal", "kg DM/ha/yr"},
    {"Crops", "Internal", "kg DM/ha/yr"},
    {"No crop uptake", "Internal", "kg DM/ha/yr"},
    {"Bare ground", "Internal", "kg DM/ha/yr"},
    {"Regrowth seed clover", "Internal", "kg DM/ha/yr"},
    {"Regrowth seed ryegrass", "Internal", "kg DM/ha/yr"},
    {"Fodder beets", "Fodder crops", "dry matter"},
    {"Kale", "Fodder crops", "dry matter"},
    {"Rape", "Fodder crops", "dry matter"},
    {"Swedes", "Fodder crops", "dry matter"},
    {"Turnips bulb", "Fodder crops", "dry matter"},
    {"Turnips leafy", "Fodder crops", "dry matter"},
    {"Pasture", "Permanent pasture", "dry matter"},
    {"Pasture fallow", "Blank", "dry matter"},
    {"Cut/grazed", "Blank", "dry matter"},
};
// clang-format on

const std::string_view CropCategoryNames[CropCategoryCount + 1] = {"",
                                                                   "Fodder crops",
                                                                   "Forages",
                                                                   "Grain crops",
                                                                   "Green manure",
                                                                   "Permanent pasture",
                                                                   "Seed crops",
                                                                   "Vegetables: greens",
                                                                   "Vegetables: legumes",
                                                                   "Vegetables: root crops",
                                                                   "Vegetables: other"};

// Multipliers that turn a product or residue concentration into a root concentration.
// RootFactorGroup picks the row, so the row order is tied to its return values. Slot 1 is
// overwritten afterwards by the crop's own root nitrogen, and the 0 in slot 8 leaves the roots
// with no ionic balance.
const double RootConcentrationFactors[5][NutrientCount + 1] = {
    {0, 0.8, 0.9, 0.9, 0.8, 0.33, 0.9, 1.2, 0},  // "Grain crops"
    {0, 1.0, 1.0, 1.0, 0.8, 0.2, 0.5, 1.2, 0},   // "Vegetables: legumes"
    {0, 1.0, 0.8, 1.0, 1.0, 0.4, 0.9, 1.2, 0},   // "Vegetables: root crops"
    {0, 0.8, 0.9, 0.9, 0.8, 0.33, 0.9, 1.2, 0},  // "Seed crops"
    {0, 1.0, 0.8, 1.0, 1.0, 0.4, 0.9, 1.2, 0},   // every other category
};

// Uses the same nutrient numbering as the other arrays: slot 0 is unused, 1 is nitrogen, 2 to 7
// are P, K, S, Ca, Mg and Na, and 8 is the ionic balance.
const double BurntResidueFractions[NutrientCount + 1] = {0, 0.6, 0.2, 0.2, 0.5, 0.2, 0.2, 0.2, 0};

namespace {

// Columns read here.
constexpr int kDefaultYield = 2, kDryMatter = 3, kCropME = 4, kHarvestIndex0 = 5, kHarvestIndexSlope = 6;
// The curve passes 0.5 at the midpoint, and the scale is the age over which its exponent changes
// by 1.
constexpr int kLogisticMid = 7, kLogisticScale = 8;
// The three nitrogen columns are percentages that are divided by 100 on each crop's own basis;
// kRootShare is a plain fraction of the other dry matter.
constexpr int kRootN = 9, kResidueN = 10, kProductN = 11, kRootShare = 12;
constexpr int kDeclineStart = 15, kDeclineEnd = 16, kRiseMid = 17, kRiseScale = 18, kMaxStage = 19;
// A value of 2 here makes the nutrient columns from P to Na get divided by the dry matter share;
// other values leave them as they stand.
constexpr int kFreshBasis = 21;
constexpr int kFirstProductNutrient = 22, kProductChloride = 28;  // P, K, S, Ca, Mg, Na, then Cl
// The residue block repeats the element order of the product block, so one offset of n - 2 serves
// both.
constexpr int kFirstResidueNutrient = 29, kResidueChloride = 35;

constexpr double kMaturityCeiling = 900;  // a decline end at or above this means the crop does not mature
// The test is strict, so exactly 0.95 stays as it is.
constexpr double kFullCover = 0.95;       // a fraction above this counts as full cover
// This is a fraction despite the name: it is applied before the multiplication by 100, so the
// lowest calculated result is 30.
constexpr double kMinLinearPercent = 0.3;

bool IsSeedCrop(int crop) { return crop == CloverSeedCrop || crop == RyegrassSeedCrop; }

// Inherits the 0 for an out-of-range crop, so callers can pass crop 0 for an empty month without a
// check of their own.
double Col(int crop, int column) { return CropParameter(crop, column); }

// Column 2, doubled for the broccolis cut twice.
double DefaultYieldOf(int crop, bool flag) {
  const double yield = Col(crop, kDefaultYield);
  // Crop 9 has a default of 12 t/ha, which becomes 24 with the flag set; the flag has no effect on
  // other crops.
  return flag && (crop == 9 || crop == 10) ? 2 * yield : yield;
}

// std::exp overflows a double a little above 709, so 700 leaves a margin while e^-700 is already
// negligible.
constexpr double kLogisticCutoff = 700;

// A logistic curve; a curve without a scale steps at its midpoint.
double Logistic(double x, double mid, double scale) {
  // Also keeps the division below away from a zero scale. The step is strict, so x equal to the
  // midpoint still gives 0, while a row of zeros gives 1 at any positive age.
  if (scale <= 0) return x > mid ? 1.0 : 0.0;
  // With the barley values, midpoint 36 and scale 7.2, an age of 36 gives z = 0 and a result of
  // 0.5; an age of 43.2 gives z = -1 and about 0.73.
  const double z = -(x - mid) / scale;
  if (z > kLogisticCutoff) return 0.0;  // e^z would overflow; the curve is 0 to double precision
  return 1.0 / (1.0 + std::exp(z));
}

// Maps a crop to its row in RootConcentrationFactors by its category text; greens, forages, fodder
// crops and the internal codes share the last row.
int RootFactorGroup(int crop) {
  // The name table is indexed directly below, so the range must be checked first.
  if (crop < 1 || crop > CropCount) return 4;
  const std::string_view category = CropNameTable[crop].Category;
  if (category == "Grain crops") return 0;
  if (category == "Vegetables: legumes") return 1;
  if (category == "Vegetables: root crops") return 2;
  if (category == "Seed crops") return 3;
  return 4;
}

// Tests for 1 itself and not for kFullCover, which is why the calendar walk first lifts fractions
// above 0.95 to 1.0.
bool IsFull(double fraction) { return SameValue(fraction, 1.0); }

bool ValidMonth(int m) { return m >= 1 && m <= CropCalendarMonths; }

// Crops after which a crop is not taken to mature on its own.
bool KeepsCropGoing(int crop) {
  // The calendar passes the crop of the previous month. Maize silage, 45, is the gap in the forage
  // range, so it can mature and be followed by bare ground.
  return crop == CloverSeedCrop || crop == RyegrassSeedCrop || (crop >= 41 && crop <= 44) ||
         (crop >= 46 && crop <= 49) || crop == GrazedPastureCrop || crop == PastureCrop;
}

}  // namespace

// The crop number is the row and column numbers start at 1. Anything outside the table reads as 0
// and not as an error, so a caller that divides by a column has to test it first.
double CropParameter(int crop, int column) {
  if (crop < 1 || crop > CropCount || column < 1 || column > CropColumnCount) return 0.0;
  return CropParameterTable[crop][column];
}

double GetCropME(int crop, int climateIndex, int month) {
  // These two crops take a monthly pasture value for the climate zone, and their ME column is not
  // read. The called function takes the month first, the reverse of this signature.
  if (crop == GrazedPastureCrop || crop == AnnualRyegrassCrop) return PastureMEOfZone(month, climateIndex);
  return Col(crop, kCropME);
}

double GetCropLinearPercent(int crop, int entered, double yield) {
  // An entered value is already a percentage and is returned untouched, without the lower limit
  // applied below.
  if (entered >= 1) return entered;
  // The harvest index rises in a straight line with yield. Barley at 5000 gives 0.143 + 0.00004 *
  // 5000 = 0.343, so 34.3; at 2000 the line gives 0.223 and the floor lifts the result to 30.
  return std::max(Col(crop, kHarvestIndex0) + Col(crop, kHarvestIndexSlope) * yield, kMinLinearPercent) *
         100.0;
}

// Seed crops and pastures take fixed fractions from the stage number. Other crops follow a
// logistic rise and then a straight decline read from the table. With a positive age, the offset
// brings the decline forward; without one, the offset itself serves as the age.
double CalcCropStageFraction(int kind, int crop, double stage, double offset, double age) {
  if (crop == CloverSeedCrop || crop == RyegrassSeedCrop || crop == AnnualRyegrassCrop) {
    if (stage == 1.0) return 0.3;
    if (stage == 2.0) return 0.7;
    // Reached for any stage other than exactly 1 or 2; only here does the kind matter.
    return kind == 4 ? 0.7 : 1.0;
  }
  if (crop == GrazedPastureCrop) return 1.0;
  if (crop == PastureCrop) {
    if (stage == 1.0) return 0.3;
    if (stage == 2.0) return 0.7;
    return 1.0;
  }
  // Rows with equal decline start and end never reach the division by c16 - c15, because whatever
  // fails the first test fails the second as well. The rows holding 10000 in both stay on the
  // rising curve up to that age.
  const double c15 = Col(crop, kDeclineStart), c16 = Col(crop, kDeclineEnd);
  const double c17 = Col(crop, kRiseMid), c18 = Col(crop, kRiseScale), c19 = Col(crop, kMaxStage);
  double f = 0.0;
  if (age > 0) {
    // Barley declines from 50 to 60. With offset 20 and age 35 the rise is over, since 30 is not
    // above 35, and the decline gives 1 - (35 - 50 + 20) / 10 = 0.5. The rise here uses a quarter
    // of the usual midpoint.
    if (c15 - offset > age)
      f = c19 * Logistic(age, 0.25 * c17, c18);
    else if (c16 - offset > age)
      f = c19 - (age - c15 + offset) / (c16 - c15);
  } else {
    // Here the full midpoint applies. Barley at offset 55 gives 1 - 5 / 10 = 0.5, and from 60
    // onwards the fraction stays 0.
    if (offset < c15)
      f = c19 * Logistic(offset, c17, c18);
    else if (offset < c16)
      f = c19 - (offset - c15) / (c16 - c15);
  }
  // The decline always drops by a full 1, so a crop with a maximum below 1 crosses zero early.
  // Maize silage starts at 0.85 and declines from 75 to 120: at 115 it would be 0.85 - 40 / 45,
  // about -0.04, without this limit.
  return std::max(f, 0.0);
}

double CalcCropLogisticFraction(int crop, bool flag, double age) {
  // Tested before the flag, so a month marked active still has no cover under these codes.
  if (crop == CultivatedFallowCrop || crop == GrazedPastureCrop || crop == BareGroundCrop) return 0.0;
  // The flag stands for cover already reached, and the age is then ignored.
  if (flag) return 1.0;
  // Crop 0 and negative codes mean no crop and fall through to 0; without this test their zero
  // scale would turn the curve into a step.
  if (crop > 0) return Logistic(age, Col(crop, kLogisticMid), Col(crop, kLogisticScale));
  return 0.0;
}

// Midpoint and width are both multiplied by scale, so the curve is stretched along the age axis
// and keeps its shape. At scale 1 it reaches half cover at three quarters of the table midpoint:
// 27 for barley, against 36.
double CalcCropScaledLogisticFraction(int crop, double age, double scale) {
  // The curve has a tail at age 0, about 0.02 for barley at scale 1, which would show as cover
  // before growth starts.
  if (age <= 0) return 0.0;
  return Logistic(age, 0.75 * Col(crop, kLogisticMid) * scale, Col(crop, kLogisticScale) * scale);
}

// With the flag set, the second value is dropped altogether.
double AddOrReplace(bool flag, double first, double second) { return flag ? first : first + second; }

// Works in two passes. The backward pass takes the value of the latest active month in a run of
// equal codes to the inactive months before it, and the forward pass turns values into ratios. The
// value array is changed too: those earlier months are set to 1.
void CalcCropCalendarRatios(const CropMonthCodes& codes, const CropMonthFlags& active, CropMonthValues& value,
                            CropMonthValues& ratio, CropMonthValues& complement) {
  // Entry m - 1 holds what month m hands to the months before it, so the array needs its slot 0.
  CropMonthValues carry{};
  for (int m = CropCalendarMonths; m >= 1; --m) {
    // Only the last active month of a stretch sets the carried value; earlier active months find
    // it non-zero and pass it on unchanged.
    if (active[m] && IsZero(carry[m]))
      carry[m - 1] = value[m];
    else if (m < CropCalendarMonths)
      carry[m - 1] = carry[m];
    // A change of code after an inactive month means the active month belongs to another run, so
    // its value must not leak back. This has to come before the next test, which reads the same
    // entry.
    if (m < CropCalendarMonths && codes[m] != codes[m + 1] && !active[m]) carry[m - 1] = 0.0;
    if (!active[m] && carry[m - 1] > 0) value[m] = 1.0;
  }
  ratio.fill(0.0);
  complement.fill(0.0);
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    // Months without a value keep 0 in both outputs.
    if (value[m] <= 0) continue;
    complement[m] = 2.0 - value[m];
    // If an active month has 1.5, an earlier month of its run has value 1 and complement 1, giving
    // (2 - 1.5) / 1 = 0.5, while the active month gives 0.5 / 0.5 = 1. A value of 2 leaves a zero
    // complement, hence the guard.
    ratio[m] = IsZero(complement[m]) ? 0.0 : (2.0 - carry[m - 1]) / complement[m];
  }
}

// Rewrites a crop's months so that its cover rises to 1 at month to. The span counts the crop's
// months up to and including from. One or two months of extra growth are spread by moving
// averages; with no extension the months are scaled by the final value.
void RampCropFraction(int from, int to, int span, CropMonthValues& series) {
  const int s = from - span + 1;
  // A crop that started before slot 1 has no complete series to reshape and is left as it is.
  if (s < 1 || !ValidMonth(to) || !ValidMonth(from)) return;
  // The averages look back one or two months, so they must read the values from before this call
  // and not those just written.
  const CropMonthValues old = series;
  const int d = to - from;
  if (d == 1) {
    // From 0.2, 0.6, 1, 1 with the last month as to, the result is 0.1, 0.4, 0.8, 1. The first
    // month is averaged with an implied 0 before it.
    for (int c = s; c <= to; ++c) {
      if (c == s)
        series[c] = old[s] / 2.0;
      else if (c == to)
        series[c] = 1.0;
      else
        series[c] = (old[c] + old[c - 1]) / 2.0;
    }
  } else if (d == 2) {
    // From 0.3, 0.6, 1, 1, 1 the result is 0.1, 0.3, 0.63, 0.8, 1. The month before the last
    // averages the two months preceding it, leaving out its own value, which keeps it below 1 when
    // the earlier growth was partial.
    for (int c = s; c <= to; ++c) {
      if (c == s)
        series[c] = old[s] / 3.0;
      else if (c == s + 1)
        series[c] = (old[c] + old[c - 1]) / 3.0;
      else if (c == to - 1)
        series[c] = (old[c - 1] + old[c - 2]) / 2.0;
      else if (c == to)
        series[c] = 1.0;
      else
        series[c] = (old[c] + old[c - 1] + old[c - 2]) / 3.0;
    }
  } else if (old[to] < 1 && old[to] > 0) {
    // From 0.2, 0.4, 0.8 the result is 0.25, 0.5, 1. A final value of 0 cannot be divided by, and
    // one already at 1 needs no scaling.
    for (int c = s; c <= to; ++c) series[c] = old[c] / old[to];
  }
}

// Walks the months in order, working out cover and then correcting earlier or later months as
// codes are met. Order matters, because each month relies on the previous fraction and on active
// flags set ahead by earlier months. The monthsSown and cropCodes arrays are also outputs: months
// after a matured crop are rewritten as bare ground. Slot 0 of cropCodes must hold the crop before
// the calendar.
void CalcCropCalendarMonths(const CropMonthCodes& codes, const CropMonthValues& age,
                            const CropMonthValues& season, const CropMonthValues& scale,
                            const CropMonthFlags& normalise, CropMonthCodes& monthsSown,
                            CropMonthCodes& cropCodes, CropMonthValues& fraction, CropMonthFlags& mature,
                            CropMonthFlags& active) {
  fraction.fill(0.0);
  active.fill(false);
  mature.fill(false);
  // Active flags are set for all the months ahead, so ending a crop has to clear them forward
  // along with the cover.
  auto clearFrom = [&](int i) {
    for (int m = i; m <= CropCalendarMonths; ++m) {
      fraction[m] = 0.0;
      active[m] = false;
    }
  };
  auto isEnd = [&](int m) {
    return codes[m] == CropHarvest || codes[m] == CropEnd || codes[m] == CropEndUptake;
  };
  int skip = 0;       // months still as a ramp wrote them
  bool armed = true;  // the look-ahead for an "End uptake" ramp
  // A crop already growing when the calendar starts has no sowing month here, so its scaling
  // begins at slot 1.
  int lastSown = 1;
  for (int i = 1; i <= CropCalendarMonths; ++i) {
    const int code = codes[i];
    const int previous = i > 1 ? codes[i - 1] : CropNoManagement;
    // Sowing and cultivation clear their own month, while harvest and end clear the month after,
    // so the final month of a crop keeps its cover.
    if (code == CropSown || code == CropCultivation || previous == CropHarvest || previous == CropEnd)
      clearFrom(i);
    if (code == CropSown) lastSown = i;

    // The value written ahead by a ramp must survive this pass instead of being computed again
    // from the curve.
    if (skip > 0) {
      --skip;
    } else if (monthsSown[i] == 0) {
      // A month with nothing sown also separates crops, so the look-ahead becomes available again
      // for the next one.
      fraction[i] = 0.0;
      armed = true;
    } else {
      // A positive season age selects the stretched curve. Otherwise the ordinary curve is used,
      // where an active month gives full cover whatever its age.
      fraction[i] = season[i] > 0 ? CalcCropScaledLogisticFraction(cropCodes[i], season[i], scale[i])
                                  : CalcCropLogisticFraction(cropCodes[i], active[i], age[i]);
      // A logistic curve only approaches 1, so without this step full cover would come very late.
      // For barley on the ordinary curve, ages above about 57 pass 0.95 and count as full.
      if (fraction[i] > kFullCover) fraction[i] = 1.0;
    }

    if (normalise[i] && fraction[i] > 0 && fraction[i] < 1) {
      const double f = fraction[i];
      // Scales the months since the last sowing so that this one becomes 1: 0.3 and 0.6 turn into
      // 0.5 and 1.
      for (int m = lastSown; m <= i; ++m) fraction[m] /= f;
    }

    // A crop that ends with partial cover is taken as complete in its last month, and its earlier
    // months are raised in proportion.
    if ((code == CropEnd || code == CropEndUptake) && fraction[i] > 0)
      RampCropFraction(i, i, monthsSown[i], fraction);
    // Cultivation has already cleared this month, so the finished crop is scaled up to the month
    // before, using that month's count of months sown.
    if (code == CropCultivation && i > 1 && fraction[i - 1] > 0)
      RampCropFraction(i - 1, i - 1, monthsSown[i - 1], fraction);

    // Two full months in a row mean that cover is established. If uptake is about to end, full
    // cover is delayed to the end month; otherwise it is held for the months that follow.
    if (i > 1 && IsFull(fraction[i - 1]) && IsFull(fraction[i]) && skip == 0) {
      // The two-month case is tried before the one-month case, and the index limit keeps i + 2
      // inside the calendar.
      if (armed && i <= CropCalendarMonths - 3 && codes[i + 2] == CropEndUptake) {
        RampCropFraction(i, i + 2, monthsSown[i], fraction);
        // Month i + 1 now holds a value from the ramp and must be passed over once; the end month
        // after it is computed again.
        skip = 1;
        // Stops the same crop from being reshaped a second time.
        armed = false;
      } else if (armed && i < CropCalendarMonths - 1 && codes[i + 1] == CropEndUptake) {
        RampCropFraction(i, i + 1, monthsSown[i], fraction);
        // The next month is the end month itself, which the ramp sets to 1, so no month has to be
        // held.
        skip = 0;
        armed = false;
      } else {
        // From here the ordinary curve returns full cover regardless of age, until clearFrom drops
        // the flags.
        for (int m = i; m <= CropCalendarMonths; ++m) active[m] = true;
      }
    }

    const double c16 = Col(cropCodes[i], kDeclineEnd);
    // A decline end of 0 marks codes without a maturity age, and the 10000 entries lie above the
    // ceiling. Barley qualifies once its age passes 60 with established full cover, provided the
    // previous month's crop is not one that keeps going.
    if (!KeepsCropGoing(cropCodes[i - 1]) && c16 > 0 && c16 < kMaturityCeiling && IsFull(fraction[i]) &&
        age[i] > c16 && active[i]) {
      // A crop that a later month harvests or ends is not mature yet and does not turn to bare ground.
      bool endsLater = false;
      for (int m = i + 1; m <= CropCalendarMonths; ++m) endsLater = endsLater || isEnd(m);
      if (!endsLater) {
        mature[i] = true;
        // Stops at the first month with any management code. The later passes of the main loop see
        // these changes: zero months sown gives no cover, and bare ground has no decline end, so
        // maturity is not triggered again.
        for (int m = i + 1; m <= CropCalendarMonths && codes[m] == CropNoManagement; ++m) {
          cropCodes[m] = BareGroundCrop;
          monthsSown[m] = 0;
          active[m] = true;
        }
      }
    }
  }
}

// Turns dry matter into nutrient amounts by first building concentrations as fractions of dry
// matter and then multiplying. The amounts come out in the units of the dry matter passed in.
// Slots 1 to 8 are filled and the earlier contents of the four arrays are discarded.
void CalcCropNutrientContents(int type, int crop, NutrientValues& removed, NutrientValues& roots,
                              NutrientValues& residue, NutrientValues& product, double productDM,
                              double residueDM, double rootDM, double removedDM) {
  removed.fill(0.0);
  roots.fill(0.0);
  residue.fill(0.0);
  product.fill(0.0);
  const double dm = Col(crop, kDryMatter);
  // Converts percent to a fraction, and from fresh weight to dry matter for basis 2. Lettuce has
  // 0.05 dry matter, so r is 0.2 and its 0.015 percent P becomes 0.003 per unit of dry matter. A
  // zero dry matter share falls back to plain percent.
  const double r = Col(crop, kFreshBasis) == 2 && IsNonZero(dm) ? 0.01 / dm : 0.01;
  // With type 4 the entire plant stays as residue at product concentrations; the two seed crops
  // are excepted and keep their residue figures.
  const bool wholeCrop = type == 4 && !IsSeedCrop(crop);

  NutrientValues productConc{}, residueConc{};
  // Nitrogen does not go through r, so the basis column has no effect on it.
  productConc[1] = Col(crop, kProductN) / 100.0;
  residueConc[1] = (wholeCrop ? Col(crop, kProductN) : Col(crop, kResidueN)) / 100.0;
  // Nutrient 2 reads the first column of each block and nutrient 7 the sixth; chloride, the
  // seventh, is used only for the ionic balance.
  for (int n = 2; n <= 7; ++n) {
    productConc[n] = Col(crop, kFirstProductNutrient + n - 2) * r;
    residueConc[n] = Col(crop, kFirstResidueNutrient + n - 2) * r;
  }
  auto ionic = [&](int first, int chloride) {
    // Takes the table percentages directly, without r. The arguments after chloride run backwards
    // from nutrient 7 to 2.
    const auto pct = [&](int n) { return Col(crop, first + n - 2); };
    return IonicBalance(Col(crop, chloride), pct(7), pct(6), pct(5), pct(4), pct(3), pct(2)) / 1000.0;
  };
  productConc[8] = ionic(kFirstProductNutrient, kProductChloride);
  residueConc[8] = ionic(kFirstResidueNutrient, kResidueChloride);
  // Must follow the ionic balance lines so that the copy also carries slot 8.
  if (wholeCrop) residueConc = productConc;

  const int group = RootFactorGroup(crop);
  for (int n = 1; n <= NutrientCount; ++n) {
    product[n] = productConc[n] * productDM;
    residue[n] = residueConc[n] * residueDM;
    removed[n] = productConc[n] * removedDM;
    // Root concentrations follow the product when dry matter is removed and the residue otherwise,
    // so the choice depends on how the crop is used.
    roots[n] =
        RootConcentrationFactors[group][n] * (removedDM > 0 ? productConc[n] : residueConc[n]) * rootDM;
  }
  // Has to come after the loop, as it replaces the factor-based nitrogen with the crop's own
  // percentage: 1000 kg of barley roots at 0.9 percent hold 9 kg.
  roots[1] = rootDM * Col(crop, kRootN) / 100.0;
}

// Types differ in where the dry matter goes: 4 leaves the whole crop as residue, 2 counts the
// yield as removed, and the rest count it as product. Type 3 alone reads the yield as fresh
// weight. Residues are derived from the harvest index, and roots from everything above ground.
void CalcCropYieldPartition(int crop, int type, bool flag, CropYieldParts& parts, double enteredYield,
                            double scale, double divisor) {
  parts = CropYieldParts{};
  const double rootShare = Col(crop, kRootShare);
  if (type == 4) {
    // An entered yield, the scale and the flag play no part for this type. Lupins at 6 t/ha give
    // 6000 kg of residue and, with a root share of 0.25, 1500 kg of roots.
    parts.ResidueDM = DefaultYieldOf(crop, false) * 1000.0;
    parts.RootDM = parts.ResidueDM * rootShare;
  } else {
    const bool entered = IsNonZero(enteredYield);
    // An entered yield of 0 means none was given, so the default applies. Both are in t/ha.
    const double yield = (entered ? enteredYield : DefaultYieldOf(crop, flag)) * 1000.0;  // kg/ha
    const double dmShare = Col(crop, kDryMatter);
    double dm = yield;
    if (type == 3) {
      parts.FreshYield = yield;
      // Barley at 8 t/ha gives 8000 * 0.87 = 6960 kg dry matter, an index of 0.143 + 0.00004 *
      // 6960 = 0.42 and so about 9560 kg of residue.
      dm = yield * dmShare;
    } else {
      // Other types state the yield as dry matter, and the fresh weight is worked back from it;
      // crops with no dry matter share keep the same figure.
      parts.FreshYield = IsNonZero(dmShare) ? yield / dmShare : yield;
    }
    // Type 1 keeps this fixed index, so 950 kg taken leaves 50 kg behind.
    double index = 0.95;
    if (type != 1) {
      index = Col(crop, kHarvestIndex0) + Col(crop, kHarvestIndexSlope) * dm;
      // The flag doubled the default yield of these two crops, so their index is doubled as well;
      // the limit below then stops it from exceeding 1.
      if (flag && (crop == 9 || crop == 10)) index *= 2.0;
      // An index above 1 would make the residue negative. Fodder crops have a falling line, 0.94 -
      // 0.00003 * dm, which drops below 0 at yields over about 31300 kg.
      index = std::clamp(index, 0.0, 1.0);
    }
    if (type == 2)
      parts.RemovedDM = dm;
    else
      parts.ProductDM = dm;
    // A crop without a harvest-index line leaves no residues rather than dividing by 0.
    parts.ResidueDM = index > 0 ? dm / index - dm : 0.0;
    // An entered yield scales every part above ground, whereas a default yield only has its
    // residue divided. A scale of 0 or less turns both adjustments off.
    if (scale > 0) {
      if (entered) {
        parts.RemovedDM *= scale;
        parts.ResidueDM *= scale;
        parts.ProductDM *= scale;
      } else if (IsNonZero(divisor)) {
        parts.ResidueDM /= divisor;
      }
    }
    // Computed after the scaling so that the roots follow the adjusted amounts.
    parts.RootDM = (parts.RemovedDM + parts.ProductDM + parts.ResidueDM) * rootShare;
  }
  // Comes last because it reads the finished dry matter figures; the type 4 branch needs it too.
  CalcCropNutrientContents(type, crop, parts.Removed, parts.Roots, parts.Residue, parts.Product,
                           parts.ProductDM, parts.ResidueDM, parts.RootDM, parts.RemovedDM);
}

// Flags the months in which a seed crop is harvested, first for one carried over from before the
// calendar and then for those sown within it. It converts slots to calendar months by counting on
// from startMonth and returns the month after the last slot, where a following calendar would
// begin.
int MarkCropCalendarMonths(int startMonth, const CropMonthCodes& codes, const CropMonthCodes& cropCodes,
                           CropMonthFlags& flags, const CropMonthCodes& seedHarvestMonth,
                           int priorSeedHarvestMonth) {
  flags.fill(false);
  auto next = [](int month) { return month >= 12 ? 1 : month + 1; };
  auto byRule = [](int crop, int month) {
    // Used only when no harvest month is given: December for ryegrass seed and January for clover
    // seed.
    return (crop == RyegrassSeedCrop && month == 12) || (crop == CloverSeedCrop && month == 1);
  };
  // Slot 0 holds the crop in the ground before the calendar starts. This pass assigns flags
  // outright while the next only sets them, so it has to run first.
  if (IsSeedCrop(cropCodes[0])) {
    int month = startMonth;
    for (int i = 1; i <= CropCalendarMonths; ++i) {
      // The carried-over crop is gone from here on, and any later seed crop is left to the second
      // pass.
      if (codes[i] == CropSown || codes[i] == CropCultivation || codes[i] == CropEnd) break;
      flags[i] = priorSeedHarvestMonth > 0 ? month == priorSeedHarvestMonth : byRule(cropCodes[i], month);
      month = next(month);
    }
  }
  // Counting starts again from the first month, since the pass above used its own counter.
  int month = startMonth;
  bool inRun = false;
  int harvestMonth = 0;
  for (int i = 1; i <= CropCalendarMonths; ++i) {
    // The harvest month is read from the sowing slot and kept for the whole run. A harvest code
    // does not end the run, so the same month is flagged again if the crop stands long enough.
    if (codes[i] == CropSown && IsSeedCrop(cropCodes[i])) {
      inRun = true;
      harvestMonth = seedHarvestMonth[i];
    } else if (codes[i] == CropCultivation || codes[i] == CropEnd || !IsSeedCrop(cropCodes[i])) {
      inRun = false;
    }
    // With a start in July and no harvest month given, ryegrass seed sown in slot 2 is flagged in
    // slot 6, which is December.
    if (inRun && (harvestMonth > 0 ? month == harvestMonth : byRule(cropCodes[i], month))) flags[i] = true;
    month = next(month);
  }
  return month;
}

}  // namespace tarvo::farm
