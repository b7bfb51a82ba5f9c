/*
 * Lays out the version-4 records as plain data: a property list for each class, and a class that
 * turns the list into members and passes its owner to the base. The same list goes to
 * TARVO_DEFINE_CLASS in the source file, so a change to an entry reaches both the member and the
 * registration. Crop and pastoral farms build on TFarm; the other classes derive straight from
 * TDefinedStream. Because the lists describe data that is already saved, names, kinds and order
 * should stay as they are, odd spellings included.
 */
#pragma once
// Version-4 classes, kept so that streams of that version load.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TBlock_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, Age, 0, 0) \
  PROP_(Int32, Area, 0, 0) \
  PROP_(Int32, Distance, 0, 0) \
  PROP_(Bool, HeavyTexturedSoil, 0, 0) \
  PROP_(Single, Kc, 0, 0) \
  PROP_(Single, KLeaching, 0, 0) \
  PROP_(Int32, Kres, 0, 0) \
  PROP_(Single, OlsenP, 0, 0) \
  PROP_(Single, QTK, 0, 0) \
  PROP_(Int32, Rainfall, 0, 0) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Int32, SoilGroup, 0, 0)

// The ten entries open TCropV5_PROPS too, with the same names, kinds and order, so a version-4
// crop maps one to one onto the start of a version-5 crop.
#define TCrop_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, Crop, 0, 0) \
  PROP_(Int32, CropType, 0, 0) \
  PROP_(Int32, CultMethod, 0, 0) \
  PROP_(Int32, Har, 0, 0) \
  PROP_(Int32, HarTech, 0, 0) \
  PROP_(Int32, Irr, 0, 0) \
  PROP_(Single, Product, 0, 0) \
  PROP_(Int32, Sow, 0, 0) \
  PROP_(Bool, TypicalYield, 0, 0)

// These nine texts are inherited by TCropFarm and TPastoralFarm and must not be listed again in
// their own lists.
#define TFarm_PROPS(PROP_) \
  PROP_(Text, ClientName, 0, 0) \
  PROP_(Text, PropertyName, 0, 0) \
  PROP_(Text, Address1, 0, 0) \
  PROP_(Text, Address2, 0, 0) \
  PROP_(Text, Address3, 0, 0) \
  PROP_(Text, Ref_Number, 0, 0) \
  PROP_(Text, Consultant, 0, 0) \
  PROP_(Text, Company1, 0, 0) \
  PROP_(Text, Company2, 0, 0)

// A crop farm adds nothing to what TFarm provides, but the macro has to exist because it is passed
// on by name.
#define TCropFarm_PROPS(PROP_)

#define TCropFert_PROPS(PROP_) \
  PROP_(Bool, perhafert, 0, 0)

// NType is the entry with a declared default, given by the 1 and -1. The value must match the one
// the constructor assigns; if one is changed alone, an omitted NType would read back as the other.
#define TCropFertItem_PROPS(PROP_) \
  PROP_(Int32, CropIndex, 0, 0) \
  PROP_(Single, Amount, 0, 0) \
  PROP_(Single, N, 0, 0) \
  PROP_(Single, P, 0, 0) \
  PROP_(Single, K, 0, 0) \
  PROP_(Single, S, 0, 0) \
  PROP_(Int32, NType, 1, -1) \
  PROP_(Int32, Month, 0, 0)

#define TFarmSupp_PROPS(PROP_) \
  PROP_(Bool, perhasupp, 0, 0)

// Dairy is a plain flag here, whereas TFarmSuppItemV5 has an Int32 AnimalType in its place, so
// moving an item forward means choosing a code and not copying a value.
#define TFarmSuppItem_PROPS(PROP_) \
  PROP_(Int32, SuppType, 0, 0) \
  PROP_(Single, Amount, 0, 0) \
  PROP_(Bool, DryWeight, 0, 0) \
  PROP_(Bool, Dairy, 0, 0) \
  PROP_(Bool, WinFeedPad, 0, 0)

// Shares perhafert with TCropFert and adds propNwin. The two classes are not related by
// inheritance, so code for one does not accept the other.
#define TFert_PROPS(PROP_) \
  PROP_(Bool, perhafert, 0, 0) \
  PROP_(Single, propNwin, 0, 0)

// Unlike TCropFertItem, this item has no Month and identifies itself by FertIndex instead of
// CropIndex.
#define TFertItem_PROPS(PROP_) \
  PROP_(Int32, FertIndex, 0, 0) \
  PROP_(Single, Amount, 0, 0) \
  PROP_(Single, XN, 0, 0) \
  PROP_(Single, XP, 0, 0) \
  PROP_(Single, XK, 0, 0) \
  PROP_(Single, XS, 0, 0) \
  PROP_(Int32, NType, 1, -1)

// Several names are shorter than in TBlock: Dist, Rain, Soil and Olsen stand where that list has
// Distance, Rainfall, SoilGroup and OlsenP. Rain is Single here and Rainfall is Int32 there, so
// fractions fit in one and not in the other.
#define THortBlock_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, System, 0, 0) \
  PROP_(Bool, PerHa, 0, 0) \
  PROP_(Single, Area, 0, 0) \
  PROP_(Single, Dist, 0, 0) \
  PROP_(Single, Rain, 0, 0) \
  PROP_(Single, Irr, 0, 0) \
  PROP_(Int32, Soil, 0, 0) \
  PROP_(Bool, Waterlog, 0, 0) \
  PROP_(Single, Olsen, 0, 0) \
  PROP_(Single, QTK, 0, 0) \
  PROP_(Single, Kc, 0, 0) \
  PROP_(Single, PESo, 0, 0) \
  PROP_(Single, KLeaching, 0, 0) \
  PROP_(Int32, KRes, 0, 0) \
  PROP_(Single, ProductYield, 0, 0) \
  PROP_(Single, Reject, 0, 0) \
  PROP_(Single, Last_S, 0, 0) \
  PROP_(Bool, Cult_Est, 0, 0) \
  PROP_(Int32, Age, 0, 0) \
  PROP_(Int32, Understorey, 0, 0) \
  PROP_(Int32, Prunings, 0, 0) \
  PROP_(Int32, Sprays, 0, 0)

#define THortFarm_PROPS(PROP_)

// The stock on the block is given by four separate flags, so several can be true at once. Area is
// Single here and Double in TPastoralBlockv5.
#define TPastoralBlock_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Single, Area, 0, 0) \
  PROP_(Bool, BorderDyke, 0, 0) \
  PROP_(Int32, Clover, 0, 0) \
  PROP_(Single, Coast, 0, 0) \
  PROP_(Int32, Development, 0, 0) \
  PROP_(Single, Irr, 0, 0) \
  PROP_(Single, Rain, 0, 0) \
  PROP_(Int32, Slope, 0, 0) \
  PROP_(Int32, Soil, 0, 0) \
  PROP_(Bool, HeavyTexturedSoil, 0, 0) \
  PROP_(Single, OlsenP, 0, 0) \
  PROP_(Single, QTK, 0, 0) \
  PROP_(Int32, Kres, 0, 0) \
  PROP_(Single, Kc, 0, 0) \
  PROP_(Single, PESo, 0, 0) \
  PROP_(Single, KLeaching, 0, 0) \
  PROP_(Bool, StockTypeDairy, 0, 0) \
  PROP_(Bool, StockTypeSheep, 0, 0) \
  PROP_(Bool, StockTypeBeef, 0, 0) \
  PROP_(Bool, StockTypeDeer, 0, 0) \
  PROP_(Int32, CattleProp, 0, 0) \
  PROP_(Single, InterAssess, 0, 0) \
  PROP_(Bool, Finishing, 0, 0)

// Housing and effluent settings come in dairy and nondairy pairs, but the spelling is uneven:
// monthon_dairy has an underscore while autumnharddairy has none. The num_paddeff names have a
// double d that TPastoralFarmV5 does not have, so the names cannot be reused from one list to the
// other.
#define TPastoralFarm_PROPS(PROP_) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Bool, PerHa, 0, 0) \
  PROP_(Single, MilkIn, 0, 0) \
  PROP_(Single, WoolIn, 0, 0) \
  PROP_(Single, VelvetIn, 0, 0) \
  PROP_(Bool, PerHaStock, 0, 0) \
  PROP_(Int32, CowType, 0, 0) \
  PROP_(Single, SRDairy, 0, 0) \
  PROP_(Single, SRSheep, 0, 0) \
  PROP_(Single, SRBeef, 0, 0) \
  PROP_(Single, SRDeer, 0, 0) \
  PROP_(Bool, dairygrazeron, 0, 0) \
  PROP_(Single, SRtotal, 0, 0) \
  PROP_(Single, propbeef, 0, 0) \
  PROP_(Single, propmale, 0, 0) \
  PROP_(Int32, eff_method_dairy, 0, 0) \
  PROP_(Int32, eff_method_nondairy, 0, 0) \
  PROP_(Bool, storeeffluent_dairy, 0, 0) \
  PROP_(Bool, storeeffluent_nondairy, 0, 0) \
  PROP_(Int32, winman_method_dairy, 0, 0) \
  PROP_(Int32, winman_method_nondairy, 0, 0) \
  PROP_(Single, propanimals_win_dairy, 0, 0) \
  PROP_(Single, propanimals_win_nondairy, 0, 0) \
  PROP_(Int32, monthon_dairy, 0, 0) \
  PROP_(Int32, monthon_nondairy, 0, 0) \
  PROP_(Int32, monthoff_dairy, 0, 0) \
  PROP_(Int32, monthoff_nondairy, 0, 0) \
  PROP_(Bool, autumnharddairy, 0, 0) \
  PROP_(Bool, autumnhardnondairy, 0, 0) \
  PROP_(Int32, num_paddeffdairy, 0, 0) \
  PROP_(Int32, num_paddeffnondairy, 0, 0) \
  PROP_(Int32, num_interassess, 0, 0)

#define TSupp_PROPS(PROP_) \
  PROP_(Bool, PerHa, 0, 0)

// Dest declares -1 as its default, which the constructor also assigns; the two values have to stay
// equal.
#define TSuppItem_PROPS(PROP_) \
  PROP_(Int32, BlockIndex, 0, 0) \
  PROP_(Single, Amount, 0, 0) \
  PROP_(Bool, DryWeight, 0, 0) \
  PROP_(Int32, Dest, 1, -1)

// clang-format on

namespace tarvo::farm {

// A forward declaration is enough for a pointer but not for a base class, so TFarm still has to be
// defined above TCropFarm and TPastoralFarm.
class TBlock;
class TCrop;
class TFarm;
class TCropFarm;
class TCropFert;
class TCropFertItem;
class TFarmSupp;
class TFarmSuppItem;
class TFert;
class TFertItem;
class THortBlock;
class THortFarm;
class TPastoralBlock;
class TPastoralFarm;
class TSupp;
class TSuppItem;

class TBlock : public TDefinedStream {
  TARVO_CLASS(TBlock)
 public:
  explicit TBlock(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlock_PROPS)
};

class TCrop : public TDefinedStream {
  TARVO_CLASS(TCrop)
 public:
  explicit TCrop(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCrop_PROPS)
};

// Common part of the crop and pastoral farms. THortFarm does not derive from it, so a TFarm
// pointer cannot refer to a version-4 horticultural farm.
class TFarm : public TDefinedStream {
  TARVO_CLASS(TFarm)
 public:
  explicit TFarm(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarm_PROPS)
};

class TCropFarm : public TFarm {
  TARVO_CLASS(TCropFarm)
 public:
  explicit TCropFarm(platform::TComponent* owner) : TFarm(owner) {}

  TARVO_FIELDS(TCropFarm_PROPS)
};

class TCropFert : public TDefinedStream {
  TARVO_CLASS(TCropFert)
 public:
  explicit TCropFert(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCropFert_PROPS)
};

class TCropFertItem : public TDefinedStream {
  TARVO_CLASS(TCropFertItem)
 public:
  // Defined in the source file because it also sets NType to its declared default.
  explicit TCropFertItem(platform::TComponent* owner);

  TARVO_FIELDS(TCropFertItem_PROPS)
};

class TFarmSupp : public TDefinedStream {
  TARVO_CLASS(TFarmSupp)
 public:
  explicit TFarmSupp(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmSupp_PROPS)
};

class TFarmSuppItem : public TDefinedStream {
  TARVO_CLASS(TFarmSuppItem)
 public:
  explicit TFarmSuppItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmSuppItem_PROPS)
};

class TFert : public TDefinedStream {
  TARVO_CLASS(TFert)
 public:
  explicit TFert(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFert_PROPS)
};

class TFertItem : public TDefinedStream {
  TARVO_CLASS(TFertItem)
 public:
  explicit TFertItem(platform::TComponent* owner);

  TARVO_FIELDS(TFertItem_PROPS)
};

class THortBlock : public TDefinedStream {
  TARVO_CLASS(THortBlock)
 public:
  explicit THortBlock(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(THortBlock_PROPS)
};

// Has no properties of its own and, deriving straight from TDefinedStream, no client or address
// texts either. This changes with THortFarmV5, which derives from TFarmV5.
class THortFarm : public TDefinedStream {
  TARVO_CLASS(THortFarm)
 public:
  explicit THortFarm(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(THortFarm_PROPS)
};

class TPastoralBlock : public TDefinedStream {
  TARVO_CLASS(TPastoralBlock)
 public:
  explicit TPastoralBlock(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TPastoralBlock_PROPS)
};

class TPastoralFarm : public TFarm {
  TARVO_CLASS(TPastoralFarm)
 public:
  explicit TPastoralFarm(platform::TComponent* owner) : TFarm(owner) {}

  TARVO_FIELDS(TPastoralFarm_PROPS)
};

class TSupp : public TDefinedStream {
  TARVO_CLASS(TSupp)
 public:
  explicit TSupp(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSupp_PROPS)
};

class TSuppItem : public TDefinedStream {
  TARVO_CLASS(TSuppItem)
 public:
  // Defined in the source file because it also sets Dest to -1.
  explicit TSuppItem(platform::TComponent* owner);

  TARVO_FIELDS(TSuppItem_PROPS)
};

}  // namespace tarvo::farm
