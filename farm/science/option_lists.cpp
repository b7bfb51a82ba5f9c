/*
 * Stores the wording of the farm model's choice lists as compile-time arrays and looks captions up
 * by list number and position. The arrays are gathered in one table whose slot equals the list
 * number. The region, soil and texture names are further views of the same arrays, while two
 * region tables stand outside the numbering. Lookups go through a single bounds-checked function
 * that answers an unknown list or position with an empty view. Nothing here is built or changed at
 * run time, and captions point at string literals, so a returned view stays valid for the whole
 * program.
 */
#include "farm/science/option_lists.h"

namespace tarvo::farm {

namespace {

// The lime products of list 44 (after "Dolomite") and of list 45 are named after their suppliers; the
// names here are the project's own.
// clang-format off
constexpr std::string_view kList1[] = {"N", "P", "K", "S", "Ca", "Mg", "Na", "H"};
// Holds the same eight animal types in the same order as list 3, here worded for use inside a
// sentence. One index reads both, e.g. 5 is "dairy goat" here and "Dairy goats" there, so an
// insertion or reorder has to be made in both.
constexpr std::string_view kList2[] = {"dairy", "dairy replacements", "sheep", "beef", "deer", "dairy goat", "outdoor pigs", "other non-dairy"};
constexpr std::string_view kList3[] = {"Dairy", "Dairy replacements", "Sheep", "Beef", "Deer", "Dairy goats", "Outdoor pigs", "Other non-dairy"};
constexpr std::string_view kList4[] = {"Goats", "Horses", "Alpaca/Llamas", "User-defined stock"};
constexpr std::string_view kList5[] = {"n/a", "Low", "Medium", "High", "Extreme"};
// The entry at position 0 makes the index equal the calendar month: OptionCaption(6, 3) is
// "March". OptionCodeCaption subtracts one first, so it would need 4 for the same month.
constexpr std::string_view kList6[] = {"", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
constexpr std::string_view kList7[] = {"CO2 equivalents (kg/ha)", "Petrol equivalents (l/ha)", "% of total"};
constexpr std::string_view kList8[] = {"Default", "Typical dairy farm", "Typical sheep/beef farm"};
constexpr std::string_view kList9[] = {"Full range (default)", "Only show dairy data", "Only show non-dairy data", "Fruit crop blocks only", "Crop blocks only ", "No animals", "Lysimeter experiment"};
// Order matters beyond this list: kCalvingDates and kPLossRiskMonths have one entry for each of
// these 17 regions, at the same index. A region added or moved here has to be added or moved there
// too.
constexpr std::string_view kList10[] = {"Northland", "Auckland", "Waikato/Coromandel", "Coastal Bay of Plenty", "Central Plateau", "King Country/Taihape", "Taranaki", "Manawatu/Wanganui", "Wellington", "East Coast North Island", "West Coast South Island", "Nelson", "Marlborough", "Canterbury", "Otago", "Southland", "High Country (> 300 m)"};
// Towns, not regions, although some names occur in both lists. Their positions differ:
// "Wellington" is 8 in list 10 and 13 here, so an index of one list can't be used in the other.
constexpr std::string_view kList11[] = {"Kaitaia", "Whangarei", "Auckland", "Tauranga", "Hamilton", "Rotorua", "Gisborne", "Taupo", "New Plymouth", "Napier", "Whanganui", "Palmerston North", "Masterton", "Wellington", "Nelson", "Blenheim", "Westport", "Kaikoura", "Hokitika", "Christchurch", "Mount Cook", "Lake Tekapo", "Timaru", "Te Anau", "Queenstown", "Alexandra", "Manapouri", "Dunedin", "Invercargill", "Chatham Islands"};
constexpr std::string_view kList12[] = {"Pastoral", "Fodder crop", "Cut and carry", "Fruit crop", "Crop", "Outdoor pigs", "Trees and scrub", "Riparian", "Wetlands", "House", "Lysimeter"};
constexpr std::string_view kList13[] = {"No difference between blocks", "Relative yield (from soil, nutrient inputs)", "Relative yield", "Grazing days", "Pasture assessment", "Animal assessment"};
constexpr std::string_view kList14[] = {"Permanent pasture", "Fodder crop rotates through this block"};
constexpr std::string_view kList15[] = {"Sedimentary", "Volcanic", "Pumice", "Podzol", "Sand (High P loss)", "Peat", "Recent/YGE/BGE"};
constexpr std::string_view kList16[] = {"Unknown", "Allophanic", "Brown", "Gley", "Granular", "Melanic", "Organic", "Oxidic", "Pallic", "Podzol", "Pumice", "Raw", "Recent", "Semiarid", "Ultic"};
constexpr std::string_view kList17[] = {"Unknown", "Clay", "Clay loam", "Loam", "Loamy peat", "Loamy sand", "Peat", "Peaty loam", "Peaty sand", "Peaty sandy loam", "Peaty silt loam", "Sand", "Sandy clay", "Sandy clay loam", "Sandy loam", "Sandy silt", "Silt", "Silt loam", "Silty clay", "Silty clay loam", "Silty peat", "Silty sand"};
constexpr std::string_view kList18[] = {"", "Sandy", "Stony", "Stony matrix"};
constexpr std::string_view kList19[] = {"Light", "Medium", "Heavy"};
constexpr std::string_view kList20[] = {"0.1 - 0.2 m", "0.2 - 0.4 m", "0.4 - 0.6 m", "0.6 - 0.8 m", "0.8 - 1.0 m", "1.0 - 1.3 m", "> 1.3 m"};
constexpr std::string_view kList21[] = {"Total C)", "Total C", "Hot water C"};
// The micro sign is not ASCII. In UTF-8 it takes two bytes, so the size() of "µg/g soil" is 10 for
// 9 visible characters; code that pads or cuts captions by size() has to allow for that.
constexpr std::string_view kList22[] = {"kg/kg soil", "%", "µg/g soil"};
constexpr std::string_view kList23[] = {"Ryegrass/white clover", "Browntop", "Unimproved/tussock grasslands", "Summer C4 (paspalum) pastures", "C4 (Kikuyu) pastures", "Lucerne", "Grass only"};
constexpr std::string_view kList24[] = {"Flat", "Rolling", "Easy hill", "Steep hill"};
constexpr std::string_view kList25[] = {"Very low", "Low", "Medium", "High", "Very high"};
// Runs downwards from "High" after the default, whereas list 25 runs upwards. "Medium" is 2 in
// both, but "High" is 1 here and 3 there, so a rating can't be carried from one to the other by
// index.
constexpr std::string_view kList26[] = {"Use default", "High", "Medium", "Low", "Very low", "Extremely low"};
constexpr std::string_view kList27[] = {"Low application method", "Irrigator - fast (< 12 mm)", "Irrigator - medium (12-24 mm)", "Irrigator - slow (> 24 mm)"};
constexpr std::string_view kList28[] = {"Use default", "Well", "Moderately well", "Imperfect", "Poor", "Very Poor"};
constexpr std::string_view kList29[] = {"None", "Magnesium oxide", "Epsom salts (Mg sulphate)", "Magnesium chloride"};
// Shares captions with list 39 but not positions: "Spray from sump" is 0 here and 1 there, "2 pond
// + discharge" is 1 here and 0 there, and "All exported" is 3 here and 5 there.
constexpr std::string_view kList30[] = {"Spray from sump", "2 pond + discharge", "Holding pond", "All exported"};
constexpr std::string_view kList31[] = {"Spread on selected blocks", "Other (exported)"};
constexpr std::string_view kList32[] = {"Spray regularly", "Stir & spray regularly", "Spray infrequently", "Liquid exported"};
// Same two captions as list 31, kept as a list of its own so that each number has its own entry
// and either can change without the other.
constexpr std::string_view kList33[] = {"Spread on selected blocks", "Other (exported)"};
constexpr std::string_view kList34[] = {"Untreated slurry", "Screened", "Screened + ponds"};
constexpr std::string_view kList35[] = {"Flushing with water", "Scraping (no water)"};
constexpr std::string_view kList36[] = {"Pad/shelter only", "Pad/shelter + grazing"};
constexpr std::string_view kList37[] = {"Covered wintering pad or animal shelter", "Uncovered wintering pad"};
constexpr std::string_view kList38[] = {"No lining material", "Carbon rich (sawdust, bark, woodchips)", "Soil"};
// Folds the holding pond choice and its spraying regime into one list. Positions 2, 3 and 4 follow
// the order of positions 0, 1 and 2 of list 32, so the regime there is this index less two.
constexpr std::string_view kList39[] = {"2 pond + discharge", "Spray from sump", "Holding pond - Spray regularly", "Holding pond - Stir & spray regularly", "Holding pond - Spraying infrequently", "All exported"};
// "Carbon rich" comes first here but second in list 38, where position 0 means no lining at all.
constexpr std::string_view kList40[] = {"Carbon rich (sawdust, bark, woodchips)", "Inert (lime, rockmix)"};
constexpr std::string_view kList41[] = {"No Storage", "Covered (from rain)", "Open (to rain)"};
// The default sits in the middle, at index 2, not at 0 as in the other lists with a "Use default"
// entry. An index left at zero therefore selects "Large decrease".
constexpr std::string_view kList42[] = {"Large decrease", "Small decrease", "Use default", "Small increase", "Large increase"};
constexpr std::string_view kList43[] = {"Standard", "Higher", "None"};
// The user-defined choice closes the list, at index 23, and in list 45 at index 8. Adding a
// product before it shifts that position, so code or stored data that holds the old number would
// then name a product instead.
constexpr std::string_view kList44[] = {"None", "Lime (good quality)", "Dolomite", "Awatere lime", "Broadlands lime", "Clearwater lime", "Dunmore lime", "Eastfield lime", "Fernhill lime", "Glenroy lime", "Harwood lime", "Inchbonnie lime", "Kereru lime", "Longridge lime", "Mataura Lime Plus P", "Mataura Lime Plus K", "Mataura Lime Plus S", "Mataura Lime Plus Mg", "Mataura Lime Plus PK", "Mataura Lime Plus PS", "Norvale fine lime", "Norvale granular lime", "Norvale dolomitic lime", "User-defined"};
constexpr std::string_view kList45[] = {"None", "Mataura fortified lime", "Corvane super", "Corvane cropping", "Corvane other", "Hillmeadow super", "Hillmeadow cropping", "Hillmeadow other", "User-defined"};
constexpr std::string_view kList46[] = {"tonnes/yr", "kg/yr", "kg/ha/yr"};
constexpr std::string_view kList47[] = {"None", "Urea", "DAP", "Other NH4", "NO3", "Mixed"};
constexpr std::string_view kList48[] = {"None", "Super/MAP", "DAP/DCP", "RPR", "Other"};
constexpr std::string_view kList49[] = {"None", "Serpentine", "Mg Oxide", "Dolomite", "Other"};
constexpr std::string_view kList50[] = {"Compost/Mulches", "Dairy factory", "Piggery effluent", "Imported dairy effluent", "Other organic material"};
constexpr std::string_view kList51[] = {"Slurry/liquid", "Solids"};
constexpr std::string_view kList52[] = {"Untreated", "Liquid after separation", "Solids (from separator or ponds)"};
constexpr std::string_view kList53[] = {"None", "Lactic acid whey", "Sulphuric acid whey", "Cheese whey", "User-defined"};
constexpr std::string_view kList54[] = {"Farvelin default (fixed)", "Computer default", "Block specific", "Border dyke outwash", "Recycled border dyke outwash"};
// "g/m³" ends in a non-ASCII character, two bytes in UTF-8. List 139 spells the same unit "g/m3",
// so comparing captions of the two lists as text doesn't match them.
constexpr std::string_view kList55[] = {"mg/l", "ug/ml", "g/m³", "ppm"};
constexpr std::string_view kList56[] = {"None", "Linear and centre pivot", "Travelling irrigator", "Spraylines", "Micro-irrigation (drip and sprinkler)", "Solid set", "Controlled flood", "Border dyke"};
constexpr std::string_view kList57[] = {"Fixed depth and return period", "Visual assessment/dig a hole", "Soil water budget", "Soil moisture sensors: Probes", "Soil moisture sensors: tapes"};
constexpr std::string_view kList58[] = {"Trigger point; fixed depth applied", "Depth applied to achieve target; fixed return period", "Trigger point and depth applied to achieve target"};
constexpr std::string_view kList59[] = {"Outwash occurrs", "No outwash"};
constexpr std::string_view kList60[] = {"None", "Hay", "Silages", "Straws", "Grains/Pulses", "Greenfeeds", "Veges/hort products", "Process byproducts", "User defined"};
constexpr std::string_view kList61[] = {"Hay", "Balage", "Silage"};
// Extends list 61 at its end, so positions 0 to 2 mean the same in both; only 3, "Direct feeding",
// has no counterpart there.
constexpr std::string_view kList62[] = {"Hay", "Balage", "Silage", "Direct feeding"};
constexpr std::string_view kList63[] = {"Square bales", "Round bales"};
constexpr std::string_view kList64[] = {"Use dry weight", "Estimate weight from volume of material", "Estimate weight based on bale size", "Estimate weight from number of cuts"};
constexpr std::string_view kList65[] = {"Hay/Silage", "Maize/cereal silage", "Concentrates", "Whole grain", "Other"};
// "No storage" at the front moves the ratings one place on from list 67: "Average" is 2 here and 1
// there.
constexpr std::string_view kList66[] = {"No storage", "Excellent", "Average", "Poor"};
constexpr std::string_view kList67[] = {"Excellent", "Average", "Poor"};
constexpr std::string_view kList68[] = {"Very good", "Poor"};
constexpr std::string_view kList69[] = {"Paddocks", "Wintering pad", "Feed pad", "Milking shed"};
constexpr std::string_view kList70[] = {"Evenly across all pastoral blocks or in no fixed pattern", "Select specific blocks", "All other pastoral blocks except this block (Not this block)", "This block only"};
// The first four places repeat list 69 in the same order, so an index of that list can be used
// here. The two added destinations, 4 and 5, are out of range in list 69.
constexpr std::string_view kList71[] = {"Paddocks", "Wintering pad", "Feed pad", "Milking shed", "Off farm", "To storage"};
// After the default, five depth bands each take three consecutive entries, one per class, so the
// index is 1 + 3 * band + class with both counted from 0. Band 2 with class 2 gives 1 + 6 + 2 = 9,
// "1450-2900mm, Moderate". A new class would change the step of 3 for every band.
constexpr std::string_view kList72[] = {"Default", "< 730 mm, None to weak", "< 730 mm, Low", "< 730 mm, Moderate", "731-1450 mm, None to weak", "731-1450 mm, Low", "731-1450 mm, Moderate", "1450-2900mm, None to weak", "1450-2900mm, Low", "1450-2900mm, Moderate", "2900-5850mm, None to weak", "2900-5850mm, Low", "2900-5850mm, Moderate", "> 5850mm, None to weak", "> 5850mm, Low", "> 5850mm, Moderate"};
constexpr std::string_view kList73[] = {"Use default", "Low", "Moderate", "High"};
// "None to weak" pushes the later classes one place on from list 73: "Low" is 2 here and 1 there,
// "Moderate" 3 here and 2 there.
constexpr std::string_view kList74[] = {"Use default", "None to weak", "Low", "Moderate", "Winter drier"};
constexpr std::string_view kList75[] = {"Use default", "< 500 mm/yr", "500-650 mm/yr", "651-800 mm/yr", "801-950 mm/yr", "> 950 mm/yr"};
constexpr std::string_view kList76[] = {"Use default", "Never", "Occasionally", "Frequently"};
constexpr std::string_view kList77[] = {"None", "Mole/tile system", "Other"};
constexpr std::string_view kList78[] = {"Rare", "Occasional", "Winter", "Winter or rain"};
constexpr std::string_view kList79[] = {"Pines", "Native"};
constexpr std::string_view kList80[] = {"", "High convergence", "Moderate convergence", "Some convergence", "Little convergence", "No convergence flow"};
// Lists 81 to 83 offer the same three artificial types at different positions: 6 to 8 here, 2 to 4
// in list 82 and 1 to 3 in list 83. An index has a meaning only together with its list number.
constexpr std::string_view kList81[] = {"", "Class 1", "Class 2", "Class 3", "Class 4", "Class 5", "Artificial type 1", "Artificial type 2", "Artificial type 3"};
constexpr std::string_view kList82[] = {"", "Natural", "Artificial type 1", "Artificial type 2", "Artificial type 3"};
constexpr std::string_view kList83[] = {"", "Artificial type 1", "Artificial type 2", "Artificial type 3"};
constexpr std::string_view kList84[] = {"Use default", "Type A", "Type B", "Type C", "Type D"};
constexpr std::string_view kList85[] = {"Use default", "0-1 m", "1-2 m", "2-3 m", "3-5 m", ">5 m"};
constexpr std::string_view kList86[] = {"", "Similar to farm", "Intensive dairy", "Average dairy", "Sheep/beef", "Bush/forest"};
constexpr std::string_view kList87[] = {"Dense, healthy grass", "Rank, fragile or clumpy grass", "Trees/shrubs/flax", "Grass then trees, shrubs, flax"};
constexpr std::string_view kList88[] = {"None", "A bit", "Half", "Most", "All"};
constexpr std::string_view kList89[] = {"On hillside", "Bottom of hill", "Bottom of hill, flat entry"};
constexpr std::string_view kList90[] = {"Bucks and does to 1 yr", "Angora does", "Feral does", "Feral wethers and bucks"};
constexpr std::string_view kList91[] = {"Pony in light work or turned out", "Pony broodmare and foal", "Small hack (up to 15.2 hands) in light work", "Small hack broodmare and foal", "Large (500-600 kg) hack in light work", "Yearling thoroughbred", "Large hack broodmare and foal"};
constexpr std::string_view kList92[] = {"Alpacas", "Llamas"};
constexpr std::string_view kList93[] = {"Conventional septic tank", "Reticulation or compost", "On-site septic tank package"};
constexpr std::string_view kList94[] = {"Never", "All season", "During calving", "During drying off", "During calving and drying off", "Half of season"};
constexpr std::string_view kList95[] = {"Off-farm from weaning", "Off-farm from 9 months", "On-farm permanently", "Off-farm at birth"};
// Five climate topics, each as a pair with the North Island first. An even index is the North
// Island, an odd one the South Island, and index / 2 is the topic: 7 gives topic 3, potential
// evapotranspiration, for the South Island.
constexpr std::string_view kList96[] = {"Annual rainfall: North Island", "Annual rainfall: South Island", "Mean annual temperature: North Island", "Mean annual temperature: South Island", "Seasonal variation in rainfall: North Island", "Seasonal variation in rainfall: South Island", "Annual potential evapotranspiration (PET): North Island", "Annual potential evapotranspiration (PET): South Island", "Seasonal variation in PET: North Island", "Seasonal variation in PET: South Island"};
// The first pair of list 96, at the same positions.
constexpr std::string_view kList97[] = {"Annual rainfall: North Island", "Annual rainfall: South Island"};
constexpr std::string_view kList98[] = {"Friesian", "F x J cross", "Jersey", "Ayrshire"};
// Covers dairy breeds as well, but alphabetically and apart from the order of list 98: "Friesian"
// is 0 there and 7 here, "Jersey" 2 there and 10 here.
constexpr std::string_view kList99[] = {"Angus", "Ayshire", "Beef Type", "Blonde", "Charolais", "Chianina", "Dairy-beef cross", "Friesian", "Friesian X jersey", "Hereford", "Jersey", "Limousin", "Maine Anjou", "Simmental", "South Devon"};
constexpr std::string_view kList100[] = {"Border Leicester", "Cheviot", "Coopworth", "Corriedale", "Dorset Down", "East Friesian", "Finn", "Merino", "Oxford", "Perendale", "Poll Dorset", "Romney", "Southdown", "Suffolk", "Texel"};
constexpr std::string_view kList101[] = {"Fallow", "Red", "Hybrid", "Elk"};
constexpr std::string_view kList102[] = {"Alpine", "Nubian", "Saanen", "Toggenburg", "Other"};
// Lists 103 to 107 give the stock classes of one animal type each and all start with "None", so
// index 0 means no class in any of them. The other positions don't line up: "Breeding bulls (mixed
// age)" is 5 here and 4 in list 105.
constexpr std::string_view kList103[] = {"None", "Milking herd 1", "Milking herd 2", "Milking herd 3", "Replacements", "Breeding bulls (mixed age)", "Calves"};
constexpr std::string_view kList104[] = {"None", "Breeding ewes (Mixed age)", "Breeding ewes", "Breeding replacements", "Breeding rams (mixed age)", "Lambs", "Ewes and Hoggets", "Wethers", "Rams"};
constexpr std::string_view kList105[] = {"None", "Breeding cows (mixed age)", "Breeding cows", "Breeding replacements", "Breeding bulls (mixed age)", "Weaners", "Heifers and cows", "Steers", "Bulls", "Dairy grazing (milking cows)", "Dairy grazing (replacements)"};
constexpr std::string_view kList106[] = {"None", "Breeding hinds (mixed age)", "Breeding hinds", "Breeding replacements", "Breeding stags", "Weaners", "Hinds", "Stags (Mixed age)", "Stags"};
constexpr std::string_view kList107[] = {"None", "Does milking", "Does milking all year", "Replacements", "Breeding Bucks"};
constexpr std::string_view kList108[] = {"No hogget mating   ", "Hoggets mated"};
constexpr std::string_view kList109[] = {"No heifer mating   ", "Heifers mated"};
// Position 0 is a prompt and not a choice; the real answers are 1 to 3.
constexpr std::string_view kList110[] = {"Select", "Mixed sex", "Female", "Male"};
constexpr std::string_view kList111[] = {"Using grid", "Monthly reconciliation"};
constexpr std::string_view kList112[] = {"", "Brought", "On-farm", "Weaned"};
// List 112 without its last entry, so "Brought" and "On-farm" keep the positions 1 and 2 in both.
constexpr std::string_view kList113[] = {"", "Brought", "On-farm"};
constexpr std::string_view kList114[] = {"", "Sold store/removed", "Sold works", "Remain on-farm"};
constexpr std::string_view kList115[] = {"Pond solids/sludge *", "Holding pond separated solids", "Pond solids/sludge - wintering pad", "Solids from wintering pad", "Solids from feed pad", "Solids from loafing pad", "Imported dairy effluent solid", "Imported piggery solids - screened", "Imported piggery solids - pond", "Outdoor pig straw composts", "Pig village or barn pond slurry"};
constexpr std::string_view kList116[] = {"Grazed pasture", "Fallow (no crop growth)", "Grain crop", "Crop", "First year of seed crop", "Second year of seed crop", "Outdoor pig block"};
// Positions equal the values of CropManagementCode, with 0 for CropNoManagement, so the enum value
// is passed to OptionCaption unchanged: CropHarvest is 2 and gives "Crop harvest".
// OptionCodeCaption would shift it by one and give "Crop sown". A new management code needs its
// caption at the matching position.
constexpr std::string_view kList117[] = {"", "Crop sown", "Crop harvest", "Cultivation", "Defoliation", "End crop", "End uptake"};
constexpr std::string_view kList118[] = {"Farm stock numbers pane", "Generalised animal type"};
constexpr std::string_view kList119[] = {"Female cattle", "Male cattle", "Sheep and/or deer"};
constexpr std::string_view kList120[] = {"Retained", "Grazed", "Burnt", "Removed"};
constexpr std::string_view kList121[] = {"Minimum till or spray first", "Direct drilled", "Conventional"};
constexpr std::string_view kList122[] = {"None", "Surface applied", "Incorporated"};
constexpr std::string_view kList123[] = {"Cut and carry", "Grazed in-situ"};
// Names some of the places of list 69 in another order: "Milking shed" is 0 here and 3 there,
// "Feed pad" 1 here and 2 there.
constexpr std::string_view kList124[] = {"Milking shed", "Feed pad", "Wintering pad/barn", "On pastoral blocks", "Exported", "Multiple places", "Stored then fed out"};
constexpr std::string_view kList125[] = {"Grazing only", "Cut/carry only", "Grazing and cutting", "Pasture fallow", "Specify Defoliation"};
constexpr std::string_view kList126[] = {"Kiwifruit", "Apples", "Grapes", "Avocados", "Peaches"};
constexpr std::string_view kList127[] = {"No pasture", "Herbicide strip", "Full pasture"};
constexpr std::string_view kList128[] = {"Mulched", "Removed"};
constexpr std::string_view kList129[] = {"Baconers", "Boars", "Dry sows", "Gilts", "Lactating sows and litters", "Porkers", "Weaners"};
constexpr std::string_view kList130[] = {"None", "Mitigation options", "Production options", "Compare file", "User-defined"};
constexpr std::string_view kList131[] = {"Ploughing", "Cultivating", "Discing", "30 cm Rip", "50 cm Rip", "Disc ripper", "Striptilling", "Minimum till", "Subsoil", "Chisel plough", "Rotary hoe", "Striptill headlands", "Rotor Spike", "Rolling", "Power harrowing", "Light harrowing", "Conventional drill", "Direct drill", "Spraying", "Mulch", "Soil finisher", "Planting", "Bedform"};
constexpr std::string_view kList132[] = {"Pea harvester", "Potato planting", "Potato ridging", "Potato harvesting", "Potato field collection", "Potato loading (field)", "Potato loading (shed)", "Carrot planting", "Carrot topping", "Carrot lifting"};
constexpr std::string_view kList133[] = {"", "Ground", "Aerial"};
constexpr std::string_view kList134[] = {"Pastoral blocks", "Wintering pad/barn"};
constexpr std::string_view kList135[] = {"Added to effluent system", "Composted", "Fed to animals", "Exported"};
constexpr std::string_view kList136[] = {"IPCC global warming potentials", "NZ national Inventory global warming potentials"};
constexpr std::string_view kList137[] = {"", "Powder/dry", "Average", "Wet/heavy"};
constexpr std::string_view kList138[] = {"Farm dairy", "Wintering pad", "Import dairy", "Import pig", "Solid", "Defined"};
constexpr std::string_view kList139[] = {"Percent %", "ug/ml, g/m3 or ppm"};
constexpr std::string_view kList140[] = {"On ground", "On a feed pad", "Trough on pad", "Trough on paddock", "Ad lib feeder", "Liquid feeder", "Electronic sow feeder", "Feeding bails"};
constexpr std::string_view kList141[] = {"Burnt", "Left in situ", "Spread on selected blocks", "Exported"};
constexpr std::string_view kList142[] = {"Creeps", "Weaners", "Growers", "Finishers", "Gilt developers", "Sows mating and dry, boars", "Sow early gestation", "Sow mid gestation", "Sow late gestation", "Lactating sow"};
// A shorter form of list 142 in which "Sows general" stands in place of its three entries at 5 to
// 7. Positions 0 to 4 agree; after that "Sow late gestation" is 6 here and 8 there, and "Lactating
// sow" 7 here and 9 there.
constexpr std::string_view kList143[] = {"Creeps", "Weaners", "Growers", "Finishers", "Gilt developers", "Sows general", "Sow late gestation", "Lactating sow"};
// Another grouping of pigs than list 129, with positions of its own: "Weaners" is 4 here and 6
// there.
constexpr std::string_view kList144[] = {"Sows mating", "Sows gestating", "Sows lactating", "Gilts", "Weaners"};

// Slot n has to hold list n; the empty slot 0 takes up the unused number so that lookups need no
// subtraction. The entries are matched by position only: swapping two still compiles and exchanges
// their captions, and leaving one out moves every later list down a number and leaves the last
// slot empty. Only an entry too many is rejected by the compiler. Each slot is a view of its
// array, not a copy, and the arrays have static storage, so the views can't dangle.
constexpr OptionList kLists[OptionListCount + 1] = {
    OptionList{},
    kList1,
    kList2,
    kList3,
    kList4,
    kList5,
    kList6,
    kList7,
    kList8,
    kList9,
    kList10,
    kList11,
    kList12,
    kList13,
    kList14,
    kList15,
    kList16,
    kList17,
    kList18,
    kList19,
    kList20,
    kList21,
    kList22,
    kList23,
    kList24,
    kList25,
    kList26,
    kList27,
    kList28,
    kList29,
    kList30,
    kList31,
    kList32,
    kList33,
    kList34,
    kList35,
    kList36,
    kList37,
    kList38,
    kList39,
    kList40,
    kList41,
    kList42,
    kList43,
    kList44,
    kList45,
    kList46,
    kList47,
    kList48,
    kList49,
    kList50,
    kList51,
    kList52,
    kList53,
    kList54,
    kList55,
    kList56,
    kList57,
    kList58,
    kList59,
    kList60,
    kList61,
    kList62,
    kList63,
    kList64,
    kList65,
    kList66,
    kList67,
    kList68,
    kList69,
    kList70,
    kList71,
    kList72,
    kList73,
    kList74,
    kList75,
    kList76,
    kList77,
    kList78,
    kList79,
    kList80,
    kList81,
    kList82,
    kList83,
    kList84,
    kList85,
    kList86,
    kList87,
    kList88,
    kList89,
    kList90,
    kList91,
    kList92,
    kList93,
    kList94,
    kList95,
    kList96,
    kList97,
    kList98,
    kList99,
    kList100,
    kList101,
    kList102,
    kList103,
    kList104,
    kList105,
    kList106,
    kList107,
    kList108,
    kList109,
    kList110,
    kList111,
    kList112,
    kList113,
    kList114,
    kList115,
    kList116,
    kList117,
    kList118,
    kList119,
    kList120,
    kList121,
    kList122,
    kList123,
    kList124,
    kList125,
    kList126,
    kList127,
    kList128,
    kList129,
    kList130,
    kList131,
    kList132,
    kList133,
    kList134,
    kList135,
    kList136,
    kList137,
    kList138,
    kList139,
    kList140,
    kList141,
    kList142,
    kList143,
    kList144,
};
// One date per region of list 10, by the same 0-based index: 0, Northland, has "14th July" and 6,
// Taranaki, "26th July". Neighbouring regions that share a date still need their own entry, since
// a merged one would shift all regions after it. It has no list number, so OptionCaption can't
// reach it.
constexpr std::string_view kCalvingDates[] = {"14th July", "20th July", "20th July", "20th July", "20th July", "20th July", "26th July", "28th July", "28th July", "28th July", "6th August", "6th August", "6th August", "6th August", "6th August", "6th August", "6th August"};
// Runs parallel to list 10 like the dates above: index 10, West Coast South Island, reads "(All
// months)". The parentheses are part of the text, so a caller can put it behind a region name as
// it is.
constexpr std::string_view kPLossRiskMonths[] = {"(Typically Mar-Oct)", "(Typically Jun-Sept)", "(Typically May-Oct)", "(Typically Apr-Oct)", "(Typically Jun-Oct)", "(Typically May-Oct)", "(Typically Apr-Dec)", "(Typically Jun-Sept)", "(Typically May-Sept)", "(Typically Feb, Mar, May-Sept)", "(All months)", "(Typically May-Oct)", "(Usually no risk months)", "(Typically Jul, Aug)", "(Typically Aug)", "(Typically May-Sept)", "(Usually no risk months)"};
// clang-format on

}  // namespace

// Gives other code the whole table, whose own name is local to this file. The empty slot 0 is
// included, so OptionLists[n] is list n, the size is OptionListCount + 1, and a loop over the real
// lists starts at 1. Indexing the span doesn't give the range check that OptionCaption makes.
const std::span<const OptionList> OptionLists{kLists};

// Views the same array as slot 10 of the table, so the two can't drift apart. The index is 0-based
// and unchecked: RegionCode[0] is "Northland", which OptionCodeCaption(10, 1) returns as well.
const OptionList RegionCode{kList10};
const OptionList SoilGroupNames{kList15};
const OptionList SoilOrderCode{kList16};
const OptionList TopsoilTextureNames{kList17};
// Read with the same index as RegionCode, not with a 1-based region code: index 13 is Canterbury
// in RegionCode, "6th August" here and "(Typically Jul, Aug)" in RegionPLossRiskMonths.
const OptionList RegionDefaultCalvingDate{kCalvingDates};
const OptionList RegionPLossRiskMonths{kPLossRiskMonths};

// Takes the list number from 1 and the position in it from 0. A bad argument gives an empty view
// and no error, so callers can pass unchecked input but have to treat an empty caption as a
// possible miss.
std::string_view OptionCaption(int list, int index) {
  // Has to come before the table is read. List 0 is turned away here too, although its slot
  // exists; the upper bound is inclusive because the table has one slot more than there are lists.
  if (list < 1 || list > OptionListCount) return {};
  // Copies the view only, not the captions, so the returned text still refers to the static
  // literals after this local is gone.
  const OptionList captions = kLists[list];
  // The sign is tested before the cast, so the comparison with size() is made between unsigned
  // values that both mean what they say. With the 13 entries of list 6, index 12 passes and 13
  // gives the empty view.
  if (index < 0 || static_cast<std::size_t>(index) >= captions.size()) return {};
  return captions[index];
}

// For values counted from 1: code 6 of list 15 becomes index 5, "Peat". Code 0 becomes index -1,
// which OptionCaption turns into an empty view, so an unset code needs no test of its own. Lists
// whose position already equals the code, such as 6 and 117, belong with OptionCaption instead.
std::string_view OptionCodeCaption(int list, int code) { return OptionCaption(list, code - 1); }

// Counts every entry, including one that only fills position 0: list 6 gives 13, not 12. Valid
// positions for OptionCaption run from 0 to the length less one, valid codes for OptionCodeCaption
// from 1 to the length.
int OptionListLength(int list) {
  // Same range test as in OptionCaption, so an unknown list has length 0 and a loop over its
  // captions does nothing.
  if (list < 1 || list > OptionListCount) return 0;
  return static_cast<int>(kLists[list].size());
}

}  // namespace tarvo::farm
