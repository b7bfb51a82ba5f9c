#include "farm/data/defstream.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>
#include <unordered_map>

#include "platform/error.h"
#include "platform/object_stream.h"
#include "platform/string_list.h"

namespace tarvo::farm {

using platform::EError;

// The base declares no properties of its own: Name and Tag come from the component, and the two
// sort callbacks are events, which are neither listed nor streamed.
#define TDefinedStream_PROPS(PROP_)
TARVO_DEFINE_CLASS(TDefinedStream, platform::TComponent, TDefinedStream_PROPS)

namespace {

const char kNilChild[] = "New child can not be NIL.. Use AddNewChild";
const char kNilSource[] = "Source of a copy can not be NIL";
const char kPropertyIndex[] = "Property index out of bounds";
const char kBufferTooSmall[] = "Destination buffer too small";
const char kNoBuffer[] = "Source buffer can not be NIL";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// Linguistic order as the user's locale collates: letters compare without case first, and only
// names equal but for case put the lower-case letter first.
int CollateNames(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t k = 0; k < n; ++k) {
    const int ca = std::tolower(static_cast<unsigned char>(a[k]));
    const int cb = std::tolower(static_cast<unsigned char>(b[k]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t k = 0; k < n; ++k) {
    if (a[k] == b[k]) continue;
    return std::islower(static_cast<unsigned char>(a[k])) ? -1 : 1;
  }
  return 0;
}

// Byte order, shorter first on a common prefix.
bool ClassNameGreater(const TDefinedStream* a, const TDefinedStream* b) {
  return std::string_view(a->ClassName()) > std::string_view(b->ClassName());
}

// The node as a data-tree node, or null, without a dynamic_cast: the node's mark says it. While a
// node's own constructor has not yet run (or its destructor has), the mark is off, as a cast would
// see only the part that exists.
TDefinedStream* AsDataNode(platform::TComponent* node) {
  return node != nullptr && node->HasLayerMark() ? static_cast<TDefinedStream*>(node) : nullptr;
}

// Per-class facts are made once and freed with the library, as the class descriptions are; each
// kind is made under its own lock.
template <class T>
T* KeepForTheLibrary() {
  static std::vector<std::unique_ptr<T>> kept;
  return kept.emplace_back(std::make_unique<T>()).get();
}

// Where a property's value lies in a node: the same for every node of the class, so it is
// measured once, on the first node met, and clearing and copying then need no address calls.
struct Slot {
  ptrdiff_t offset;  // from the start of the node
  PropKind kind;
  bool hasDefault;
  int32_t defaultValue;
};
using Slots = std::vector<Slot>;

// Per-class facts of the data tree, kept beside the class's own.
struct DataClassFacts {
  std::vector<const PropInfo*> listed;  // every published property but "Name" and "Tag"
  mutable std::atomic<const Slots*> listedSlots{nullptr};
  mutable std::atomic<const Slots*> publishedSlots{nullptr};  // of every published property
  // The published slots again, one list per kind of value, for the copy: each property is set on
  // its own, so the order of setting does not matter.
  struct ByKind {
    Slots int32s, bools, doubles, singles, texts;
    Slots int32sAlways, boolsAlways;  // without a declared default: a stream always carries them
  };
  mutable std::atomic<const ByKind*> publishedByKind{nullptr};
};


const Slots& SlotsOf(std::atomic<const Slots*>& kept, const std::vector<const PropInfo*>& props,
                     platform::TComponent& sample) {
  if (const Slots* known = kept.load(std::memory_order_acquire)) return *known;
  static std::mutex guard;
  const std::lock_guard<std::mutex> lock(guard);
  if (const Slots* known = kept.load(std::memory_order_relaxed)) return *known;
  auto* slots = KeepForTheLibrary<Slots>();
  slots->reserve(props.size());
  const auto start = reinterpret_cast<uintptr_t>(&sample);
  for (const PropInfo* p : props)
    slots->push_back({static_cast<ptrdiff_t>(reinterpret_cast<uintptr_t>(p->address(&sample)) - start), p->kind,
                      p->hasDefault, p->defaultValue});
  kept.store(slots, std::memory_order_release);
  return *slots;
}

const DataClassFacts::ByKind& ByKindOf(const DataClassFacts& facts, const std::vector<const PropInfo*>& props,
                                       platform::TComponent& sample) {
  if (const DataClassFacts::ByKind* known = facts.publishedByKind.load(std::memory_order_acquire)) return *known;
  const Slots& slots = SlotsOf(facts.publishedSlots, props, sample);
  static std::mutex guard;
  const std::lock_guard<std::mutex> lock(guard);
  if (const DataClassFacts::ByKind* known = facts.publishedByKind.load(std::memory_order_relaxed)) return *known;
  auto* byKind = KeepForTheLibrary<DataClassFacts::ByKind>();
  for (const Slot& slot : slots) {
    switch (slot.kind) {
      case PropKind::Int32:
        (slot.hasDefault ? byKind->int32s : byKind->int32sAlways).push_back(slot);
        break;
      case PropKind::Bool:
        (slot.hasDefault ? byKind->bools : byKind->boolsAlways).push_back(slot);
        break;
      case PropKind::Double:
      case PropKind::DateTime:
        byKind->doubles.push_back(slot);
        break;
      case PropKind::Single:
        byKind->singles.push_back(slot);
        break;
      case PropKind::Text:
        byKind->texts.push_back(slot);
        break;
    }
  }
  facts.publishedByKind.store(byKind, std::memory_order_release);
  return *byKind;
}

template <class T>
T& ValueAt(platform::TComponent& node, ptrdiff_t offset) {
  return *std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(&node) + offset));
}

const DataClassFacts& DataFactsOf(const ClassInfo& cls) {
  const platform::ClassFacts& facts = platform::FactsOf(cls);
  if (const void* known = facts.extension.load(std::memory_order_acquire))
    return *static_cast<const DataClassFacts*>(known);
  static std::mutex guard;
  const std::lock_guard<std::mutex> lock(guard);
  if (const void* known = facts.extension.load(std::memory_order_relaxed))
    return *static_cast<const DataClassFacts*>(known);
  auto* data = KeepForTheLibrary<DataClassFacts>();
  for (const PropInfo* p : facts.properties) {
    const std::string_view name(p->name);
    if (name == "Name" || name == "Tag") continue;
    data->listed.push_back(p);
  }
  facts.extension.store(data, std::memory_order_release);
  return *data;
}

}  // namespace

// The children as runs of one class standing together, and the answers given since the owned list
// last changed, one per class asked for. A class's children mostly stand together in the list (the
// months of a block), so an answer is mostly a stretch of the list; the index keeps a list of its
// own only for a class whose children are scattered. Children appended later join the runs and the
// answers without a new pass over the list.
struct TDefinedStream::ChildIndex {
  struct Run {
    const ClassInfo* cls;  // the children's own class
    size_t first;
    size_t count;
  };
  struct Answer {
    const ClassInfo* cls;
    size_t first;  // in the owned list, or in lists[list]
    size_t count;
    int list;  // -1: the children are the stretch [first, first + count) of the owned list
  };
  uint64_t changes = 0;  // of the owned list, when last brought up to date
  uint64_t appends = 0;
  size_t seen = 0;  // children [0, seen) are in the runs and the answers
  std::vector<Run> runs;
  std::vector<Answer> answers;
  std::vector<std::vector<platform::TComponent*>> lists;
  // Where to look first for the answer of a class: its number in `answers` plus 1 (0: none), by
  // the class's address. A node of many classes is asked for each in turn.
  static constexpr size_t kHints = 32;
  uint8_t hint[kHints] = {};
  static size_t HintOf(const ClassInfo& cls) {
    const auto at = reinterpret_cast<uintptr_t>(&cls);
    return ((at >> 4) ^ (at >> 10)) % kHints;
  }
  void Forget() {
    runs.clear();
    answers.clear();
    lists.clear();
    std::fill(std::begin(hint), std::end(hint), uint8_t{0});
    seen = 0;
  }
};

namespace {

// Lists up to this long are walked anew for a class asked again after a change, rather than
// indexed: most nodes hold a few children and are asked for one class.
constexpr size_t kScanLimit = 8;

struct ClassScan {
  size_t first = 0;
  size_t count = 0;
  bool together = true;  // the children found stand next to each other
};

void AddToScan(ClassScan& scan, size_t first, size_t count) {
  if (scan.count == 0)
    scan.first = first;
  else if (scan.first + scan.count != first)
    scan.together = false;
  scan.count += count;
}

// Where the children of `cls` stand in the list.
ClassScan ScanForClass(const platform::ComponentList& list, const ClassInfo& cls) {
  ClassScan scan;
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k]->InheritsFrom(cls)) AddToScan(scan, k, 1);
  return scan;
}

}  // namespace

TDefinedStream::TDefinedStream(platform::TComponent* owner) : platform::TComponent(owner) {
  // From here to the end of the destructor's body the node is a data-tree node.
  SetLayerMark(true);
  // The owner's insertion notice ran while this object was still being built, so the link is
  // made here; nodes created by a stream read get theirs from the reader.
  if (auto* parent = AsDataNode(owner); parent != nullptr && !parent->IsDesigning())
    SetParent(parent);
  Initialize();
}

TDefinedStream::~TDefinedStream() { SetLayerMark(false); }

void TDefinedStream::Notification(platform::TComponent* component, platform::Operation operation) {
  auto* child = AsDataNode(component);
  if (child == nullptr) return;
  if (operation == platform::Operation::Insert) {
    if (!designing_ && child->Owner() == this) child->SetParent(this);
  } else if (child->Parent == this) {
    child->Parent = nullptr;
  }
}

void TDefinedStream::BuildPropertyList() { propertyList_ = &DataFactsOf(ClassType()).listed; }

void TDefinedStream::ClearProperties() {
  BuildPropertyList();
  const DataClassFacts& facts = DataFactsOf(ClassType());
  if (propertyList_ == &facts.listed) {
    for (const Slot& slot : SlotsOf(facts.listedSlots, facts.listed, *this)) {
      switch (slot.kind) {
        case PropKind::Int32:
          ValueAt<int32_t>(*this, slot.offset) = 0;
          break;
        case PropKind::Double:
        case PropKind::DateTime:
          ValueAt<double>(*this, slot.offset) = 0.0;
          break;
        case PropKind::Single:
          ValueAt<float>(*this, slot.offset) = 0.0f;
          break;
        case PropKind::Text:
          ValueAt<std::string>(*this, slot.offset).clear();
          break;
        case PropKind::Bool:
          ValueAt<bool>(*this, slot.offset) = false;
          break;
      }
    }
    return;
  }
  for (const PropInfo* p : *propertyList_) {
    void* a = p->address(this);
    switch (p->kind) {
      case PropKind::Int32:
        *static_cast<int32_t*>(a) = 0;
        break;
      case PropKind::Double:
      case PropKind::DateTime:
        *static_cast<double*>(a) = 0.0;
        break;
      case PropKind::Single:
        *static_cast<float*>(a) = 0.0f;
        break;
      case PropKind::Text:
        static_cast<std::string*>(a)->clear();
        break;
      case PropKind::Bool:
        *static_cast<bool*>(a) = false;
        break;
    }
  }
}

int TDefinedStream::PropertyCount() {
  return propertyList_ == nullptr ? 0 : static_cast<int>(propertyList_->size());
}

const PropInfo& TDefinedStream::PropertyInfo(int index) {
  if (index < 0 || index >= PropertyCount()) throw EError(kPropertyIndex);
  return *(*propertyList_)[static_cast<size_t>(index)];
}

int TDefinedStream::ChildCount() const { return ComponentCount(); }

TDefinedStream* TDefinedStream::GetChild(int index) const {
  if (index < 0 || index >= ChildCount())
    throw EError("List index out of bounds (" + std::to_string(index) + ")");
  return static_cast<TDefinedStream*>(Component(index));
}

void TDefinedStream::SortByClassName() {
  const int n = ChildCount();
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (ClassNameGreater(GetChild(i), GetChild(i + 1))) SwapChildren(GetChild(i), i + 1);
}

void TDefinedStream::QuickSortByClassName() {
  TQuickCompareItemsEvent saved = std::move(OnQuickCompareItems);
  OnQuickCompareItems = [](TDefinedStream*, TDefinedStream* a, TDefinedStream* b) {
    return CollateNames(a->ClassName(), b->ClassName());
  };
  try {
    QuickSortChildren();
  } catch (...) {
    OnQuickCompareItems = std::move(saved);
    throw;
  }
  OnQuickCompareItems = std::move(saved);
}

void TDefinedStream::SortChildren() {
  if (!OnCompareItems) return;
  SortByClassName();
  const int n = ChildCount();
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i) {
      bool needSwap = false;
      OnCompareItems(this, GetChild(i), GetChild(i + 1), needSwap);
      if (needSwap) SwapChildren(GetChild(i), i + 1);
    }
}

void TDefinedStream::QuickSortChildren() {
  if (!OnQuickCompareItems || ChildCount() < 2) return;
  auto compare = [this](int a, int b) { return OnQuickCompareItems(this, GetChild(a), GetChild(b)); };
  // Hoare partition around the middle child; the pivot's position follows it through exchanges.
  auto sort = [&](auto& self, int l, int r) -> void {
    int i = l;
    do {
      i = l;
      int j = r;
      int p = (l + r) / 2;
      do {
        while (compare(i, p) < 0) ++i;
        while (compare(j, p) > 0) --j;
        if (i <= j) {
          if (i != j) SwapChildren(GetChild(i), j);
          if (p == i)
            p = j;
          else if (p == j)
            p = i;
          ++i;
          --j;
        }
      } while (i <= j);
      if (l < j) self(self, l, j);
      l = i;
    } while (i < r);
  };
  sort(sort, 0, ChildCount() - 1);
}

void TDefinedStream::ClearChildren() {
  while (ChildCount() > 0) delete Component(ChildCount() - 1);
}

void TDefinedStream::Reset() {
  ClearChildren();
  ClearProperties();
}

void TDefinedStream::Delete() { delete this; }

TDefinedStream* TDefinedStream::AddChild(TDefinedStream* node) {
  if (node == nullptr) throw EError(kNilChild);
  InsertComponent(node);
  return node;
}

TDefinedStream* TDefinedStream::AddCopy(const TDefinedStream* source) {
  if (source == nullptr) throw EError(kNilSource);
  TDefinedStream* child = AddNewChild(source->ClassType());
  child->Assign(*source);
  return child;
}

TDefinedStream* TDefinedStream::AddNewChild(const ClassInfo& cls) {
  if (cls.create == nullptr)
    throw EError(std::string("Cannot create an instance of abstract class ") + cls.name);
  platform::TComponent* made = cls.create(this);
  auto* child = AsDataNode(made);
  if (child == nullptr) {
    delete made;
    throw EError(std::string("Class ") + cls.name + " is not a data-tree class");
  }
  return child;
}

TDefinedStream* TDefinedStream::AddNewChildByName(std::string_view className) {
  return AddNewChild(platform::GetClass(className));
}

void TDefinedStream::Assign(const TDefinedStream& source) { source.AssignTo(*this); }

namespace {

// Whether a tree copies exactly without a stream: a reader would create every node through the
// class registered under its class name, find every property by its own name, and refuse nothing.
// A reader finds a property by its name in any letter case, so the direct copy gives the same
// result only when no two names of the class differ in case alone.
bool CopiesDirectly(const platform::TComponent& node, int depth) {
  if (depth > platform::kMaxObjectDepth) return false;
  const ClassInfo& cls = node.ClassType();
  const platform::ClassFacts& facts = platform::FactsOf(cls);
  if (depth > 0 && (cls.create == nullptr || !platform::IsRegistered(cls))) return false;
  // The stream's length byte bounds the names; a longer one makes the stream refuse the copy.
  if (node.ComponentName.size() > 255 || facts.nameLength > 255) return false;
  if (!facts.namesDistinctInAnyCase) return false;
  for (int k = 0; k < node.ComponentCount(); ++k)
    if (!CopiesDirectly(*node.Component(k), depth + 1)) return false;
  return true;
}

// The properties a stream of `source` would carry, set on `destination` of the same class. A
// stream leaves out a value at its declared default, a zero number and an empty text, so those
// keep the destination's value.
void CopyStreamedProperties(const platform::TComponent& source, platform::TComponent& destination) {
  // The slots are measured on a mutable node; the source is only read through them.
  auto& from = const_cast<platform::TComponent&>(source);
  const ClassInfo& cls = source.ClassType();
  const DataClassFacts::ByKind& slots = ByKindOf(DataFactsOf(cls), platform::PublishedProperties(cls), from);
  for (const Slot& slot : slots.int32sAlways)
    ValueAt<int32_t>(destination, slot.offset) = ValueAt<int32_t>(from, slot.offset);
  for (const Slot& slot : slots.int32s) {
    const int32_t v = ValueAt<int32_t>(from, slot.offset);
    if (v != slot.defaultValue) ValueAt<int32_t>(destination, slot.offset) = v;
  }
  for (const Slot& slot : slots.boolsAlways)
    ValueAt<bool>(destination, slot.offset) = ValueAt<bool>(from, slot.offset);
  for (const Slot& slot : slots.bools) {
    const bool v = ValueAt<bool>(from, slot.offset);
    if (static_cast<int32_t>(v) != slot.defaultValue) ValueAt<bool>(destination, slot.offset) = v;
  }
  for (const Slot& slot : slots.doubles) {
    const double v = ValueAt<double>(from, slot.offset);
    if (v != 0.0) ValueAt<double>(destination, slot.offset) = v;
  }
  for (const Slot& slot : slots.singles) {
    const float v = ValueAt<float>(from, slot.offset);
    if (v != 0.0f) ValueAt<float>(destination, slot.offset) = v;
  }
  for (const Slot& slot : slots.texts) {
    const std::string& v = ValueAt<std::string>(from, slot.offset);
    if (!v.empty()) ValueAt<std::string>(destination, slot.offset) = v;
  }
}

// The children of `source`, made anew under `destination` as a stream read makes them.
void CopyChildren(const platform::TComponent& source, platform::TComponent& destination) {
  TDefinedStream* owner = AsDataNode(&destination);
  if (source.ComponentCount() > 0) destination.ReserveComponents(destination.ComponentCount() + source.ComponentCount());
  for (int k = 0; k < source.ComponentCount(); ++k) {
    const platform::TComponent& child = *source.Component(k);
    platform::TComponent* made = child.ClassType().create(&destination);
    made->ComponentName = child.ComponentName;
    if (owner != nullptr)
      if (TDefinedStream* node = AsDataNode(made)) node->SetParent(owner);
    CopyStreamedProperties(child, *made);
    CopyChildren(child, *made);
  }
}

}  // namespace

void TDefinedStream::AssignTo(TDefinedStream& destination) const {
  // The copy is what writing this tree to a stream and reading it into the destination gives,
  // taken straight from the class's property lists; anything a stream would treat otherwise
  // (another class, an unregistered one) goes through the stream itself.
  // A copy into its own subtree or over one of its owners needs the stream's snapshot.
  const bool apart = !IsOwnedBy(&destination) && !destination.IsOwnedBy(this);
  if (apart && &destination.ClassType() == &ClassType() && CopiesDirectly(*this, 0)) {
    destination.LoadError = false;
    destination.ClearChildren();
    CopyStreamedProperties(*this, destination);
    CopyChildren(*this, destination);
    return;
  }
  std::vector<uint8_t> stream;
  platform::WriteObjectStream(stream, *this, "");
  destination.LoadFromStream(stream);
}

void TDefinedStream::SaveToStream(std::vector<uint8_t>& stream) {
  // The root's name is not part of the stream, so a tree can be read into a node of any name.
  stream.clear();
  platform::WriteObjectStream(stream, *this, "");
}

void TDefinedStream::LoadFromStream(const std::vector<uint8_t>& stream) {
  LoadError = false;
  ClearChildren();
  struct DesigningMark {
    bool& flag;
    explicit DesigningMark(bool& f) : flag(f) { flag = true; }
    ~DesigningMark() { flag = false; }
  } mark(designing_);
  platform::ObjectReader reader(stream);
  reader.SetErrorHandler([&reader](const std::string& message) {
    auto* node = AsDataNode(reader.Current());
    return node != nullptr && node->ReaderError(message);
  });
  reader.SetReadStateHook(
      [](platform::ObjectReader&, platform::TComponent* node, platform::TComponent* parent) {
        auto* self = AsDataNode(node);
        auto* owner = AsDataNode(parent);
        if (self != nullptr && owner != nullptr) self->SetParent(owner);
      });
  reader.ReadRoot(*this);
}

bool TDefinedStream::ReaderError(const std::string& message) {
  const std::string m = Lower(message);
  const bool handled = (Contains(m, "property") && Contains(m, "does not exist")) ||
                       Contains(m, "invalid property") ||
                       (m.starts_with("class") && Contains(m, "not found"));
  if (handled) LoadError = true;
  return handled;
}

void TDefinedStream::SaveToFile(const std::string& fileName) {
  std::vector<uint8_t> stream;
  SaveToStream(stream);
  platform::SaveFileBytes(std::string_view(reinterpret_cast<const char*>(stream.data()), stream.size()),
                          fileName);
}

void TDefinedStream::LoadFromFile(const std::string& fileName) {
  ClearChildren();
  const std::string bytes = platform::LoadFileBytes(fileName);
  LoadFromStream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void TDefinedStream::SaveToStrings(std::vector<std::string>& strings) {
  std::vector<uint8_t> stream;
  SaveToStream(stream);
  strings = platform::SplitLines(platform::ObjectBinaryToText(stream));
}

void TDefinedStream::LoadFromStrings(const std::vector<std::string>& strings) {
  ClearChildren();
  LoadFromStream(platform::ObjectTextToBinary(platform::JoinLines(strings)));
}

void TDefinedStream::SaveToTextFile(const std::string& fileName) {
  std::vector<std::string> strings;
  SaveToStrings(strings);
  platform::SaveStringsToFile(strings, fileName);
}

void TDefinedStream::LoadFromTextFile(const std::string& fileName) {
  LoadFromStrings(platform::LoadStringsFromFile(fileName));
}

size_t TDefinedStream::SaveToBuffer(void* buffer, size_t size) {
  std::vector<uint8_t> stream;
  SaveToStream(stream);
  if (buffer == nullptr || size < stream.size()) throw EError(kBufferTooSmall);
  std::memcpy(buffer, stream.data(), stream.size());
  return stream.size();
}

size_t TDefinedStream::LoadFromBuffer(const void* buffer, size_t size) {
  ClearChildren();
  if (buffer == nullptr && size > 0) throw EError(kNoBuffer);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  LoadFromStream(size == 0 ? std::vector<uint8_t>() : std::vector<uint8_t>(bytes, bytes + size));
  return size;
}

void RegisterDefstreamClasses() { platform::RegisterClass(TDefinedStream::StaticClass()); }

TDefinedStream::ChildRun TDefinedStream::IndexedChildrenOfClass(const ClassInfo& cls) const {
  // Most questions find the index up to date and their answer where its hint says: that path
  // stays short, and everything else is worked out apart.
  if (childIndex_ && childIndex_->changes == ComponentChanges()) {
    const ChildIndex& index = *childIndex_;
    if (const uint8_t at = index.hint[ChildIndex::HintOf(cls)]; at != 0 && index.answers[at - 1u].cls == &cls) {
      const ChildIndex::Answer& answer = index.answers[at - 1u];
      lastClass_ = &cls;
      lastChanges_ = ComponentChanges();
      if (answer.list >= 0)
        return lastRun_ = {index.lists[static_cast<size_t>(answer.list)].data(), answer.count};
      return lastRun_ = {Components().data() + answer.first, answer.count};
    }
  }
  return WorkOutChildrenOfClass(cls);
}

// Out of line, so that the short path above stays short.
[[gnu::noinline]] TDefinedStream::ChildRun TDefinedStream::WorkOutChildrenOfClass(const ClassInfo& cls) const {
  const platform::ComponentList& list = Components();
  const size_t n = list.size();
  // A node asked again for the class it was last asked for, after its few children changed, is
  // walked: it is seldom asked for another.
  const bool askedAgain = lastClass_ == &cls || lastClass_ == nullptr;
  lastClass_ = &cls;
  lastChanges_ = ComponentChanges();
  if (!childIndex_ && n <= kScanLimit && askedAgain) {
    const ClassScan scan = ScanForClass(list, cls);
    if (scan.together) return lastRun_ = {list.data() + scan.first, scan.count};
  }
  if (!childIndex_) {
    childIndex_ = std::make_unique<ChildIndex>();
    childIndex_->runs.reserve(kScanLimit);
    childIndex_->answers.reserve(kScanLimit);
  }
  ChildIndex& index = *childIndex_;
  if (index.changes != ComponentChanges()) {
    const bool onlyAppended =
        ComponentChanges() - index.changes == ComponentAppends() - index.appends && index.seen <= n;
    if (!onlyAppended) index.Forget();
    for (size_t k = index.seen; k < n; ++k) {
      const ClassInfo* own = &list[k]->ClassType();
      if (!index.runs.empty() && index.runs.back().cls == own)
        ++index.runs.back().count;
      else
        index.runs.push_back({own, k, 1});
      // The classes the child is of, nearest first: most classes descend from the base in two
      // steps, so an answer's class is mostly one of three.
      const ClassInfo* const base = own->parent;
      const ClassInfo* const root = base != nullptr ? base->parent : nullptr;
      const bool deeper = root != nullptr && root->parent != nullptr;
      for (ChildIndex::Answer& answer : index.answers) {
        const ClassInfo* a = answer.cls;
        if (a != own && a != base && a != root && !(deeper && root->parent->InheritsFrom(*a))) continue;
        if (answer.list < 0 && answer.count > 0 && answer.first + answer.count != k) {
          // Scattered from here on: the answer takes a list of its own.
          answer.list = static_cast<int>(index.lists.size());
          index.lists.emplace_back(list.begin() + static_cast<ptrdiff_t>(answer.first),
                                   list.begin() + static_cast<ptrdiff_t>(answer.first + answer.count));
          answer.first = 0;
        }
        if (answer.list >= 0)
          index.lists[static_cast<size_t>(answer.list)].push_back(list[k]);
        else if (answer.count == 0)
          answer.first = k;
        ++answer.count;
      }
    }
    index.seen = n;
    index.changes = ComponentChanges();
    index.appends = ComponentAppends();
  }
  auto runOf = [&](const ChildIndex::Answer& answer) -> ChildRun {
    if (answer.list >= 0) return {index.lists[static_cast<size_t>(answer.list)].data(), answer.count};
    return {list.data() + answer.first, answer.count};
  };
  const size_t hint = ChildIndex::HintOf(cls);
  if (const uint8_t at = index.hint[hint]; at != 0 && index.answers[at - 1u].cls == &cls)
    return lastRun_ = runOf(index.answers[at - 1u]);
  for (const ChildIndex::Answer& answer : index.answers)
    if (answer.cls == &cls) return lastRun_ = runOf(answer);
  ClassScan scan;
  for (const ChildIndex::Run& run : index.runs)
    if (run.cls->InheritsFrom(cls)) AddToScan(scan, run.first, run.count);
  ChildIndex::Answer answer{&cls, scan.first, scan.count, -1};
  if (!scan.together) {
    answer.first = 0;
    answer.list = static_cast<int>(index.lists.size());
    std::vector<platform::TComponent*>& own = index.lists.emplace_back();
    own.reserve(scan.count);
    for (const ChildIndex::Run& run : index.runs)
      if (run.cls->InheritsFrom(cls))
        own.insert(own.end(), list.begin() + static_cast<ptrdiff_t>(run.first),
                   list.begin() + static_cast<ptrdiff_t>(run.first + run.count));
  }
  index.answers.push_back(answer);
  if (index.answers.size() <= UINT8_MAX) index.hint[hint] = static_cast<uint8_t>(index.answers.size());
  return lastRun_ = runOf(answer);
}

void RaiseChildIndexError(const TDefinedStream* parent, const ClassInfo& cls, int index) {
  throw EError("Index out of bounds: " + parent->ComponentName + "." + cls.name + " (" + std::to_string(index) +
               ")");
}

void DeleteChildrenOfClasses(TDefinedStream* parent, std::initializer_list<const ClassInfo*> classes) {
  for (const ClassInfo* cls : classes)
    for (int k = parent->ChildCount() - 1; k >= 0; --k)
      if (parent->GetChild(k)->InheritsFrom(*cls)) parent->GetChild(k)->Delete();
}

void SwapChildren(TDefinedStream* child, int index) {
  platform::TComponent* owner = child->Owner();
  if (owner == nullptr) return;
  const int at = owner->ComponentIndex(child);
  if (at != index) owner->ExchangeComponents(at, index);
}

}  // namespace tarvo::farm
